#pragma once

// The only way to the Java host activity: each function calls its static void "()V" method.
class InterfaceJNI {
 public:
  InterfaceJNI() = delete;

  static void IntertialCall();
  static void GoBack();
  static void ImagePermission();
  // Calls "ImageAddInJava": the saved "screeshot.png" goes to the gallery.
  static void Saveimage();
  static void MoreGame();
  static void Share();
  static void RateGame();
  static void TextToSpeech();
  static void IntertialCall_Video();
  static void ExitApp();
  static void BannerShow_Header();
  static void BannerHide();
  static void BannerShow_Footer();
  static void TakeCamera();
  static void deleteiumage();
  static void PostOnFaceBook();
  static void PostOnTwitter();
  static void PostOnEmail();
};
