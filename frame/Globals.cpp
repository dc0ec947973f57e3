/*
 * Gives the shared scene state its single definition: the numbers start at 0, the histories empty.
 */
#include "frame/Globals.h"

int Level_Index = 0;
int Level_Index_Pic_Fruit = 0;
int Color_Index = 0;
int LevelScreen_Status = 0;
int Memory_Level = 0;
int Next_Index_XMas = 0;
int Puzzle_Index = 0;
int Puzzle_4_6_Back = 0;

std::vector<int> arr_Load;
std::vector<int> arr_Pos_M_4;
std::vector<int> arr_Pos_M_6;
std::vector<int> arr_Pos_M_8;
