#pragma once

#include <vector>

// Process-wide state that carries a choice from one scene to the next.
extern int Level_Index;
extern int Level_Index_Pic_Fruit;
extern int Color_Index;
extern int LevelScreen_Status;
extern int Memory_Level;
extern int Next_Index_XMas;
extern int Puzzle_Index;
extern int Puzzle_4_6_Back;

// The memory game's no-repeat histories, kept across its visits.
extern std::vector<int> arr_Load;
extern std::vector<int> arr_Pos_M_4;
extern std::vector<int> arr_Pos_M_6;
extern std::vector<int> arr_Pos_M_8;
