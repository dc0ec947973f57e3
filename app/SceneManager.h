#pragma once

// The one place where activities are opened and left.
class SceneManager {
 public:
  SceneManager() = delete;

  static void OnPlayArea();
  static void OnAnimal_Sound_Learn();
  static void OnVehicleLearn();
  static void OnShapeScreenLearing();
  static void OnColoring_Fruit();
  static void OnMemory_Screen();
  static void OnSorted_By_Size();
  static void OnJointPicture();
  static void OnChat_Screen();
  static void OnMoleHoleScreen();
  static void OnTwinckle_LittleStar();
  static void OnCnt_ChooseBunch();
  static void OnParashoot();
  static void OnPuzzle_4_6_Screen();
  static void OnShape_Screen();
  static void OnSort_By_Color();
  static void OnJoney_Joney();
  static void OnOldmacDonal();

  // Starts the way back: asks the Java side, which answers with myCppFunction.
  static void GoBack();
};
