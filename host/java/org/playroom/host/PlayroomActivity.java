package org.playroom.host;

import java.util.ArrayList;
import java.util.List;

/**
 * The desktop stand-in for the app's Java activity. Each method the library calls records
 * the call (the library's side logs it); "GoBack" is answered with myCppFunction on the
 * engine thread at the next frame, as the Android glue's queue would.
 */
public final class PlayroomActivity {
  private static final List<String> calls = new ArrayList<>();

  static {
    // The phone's activity loads the library as it starts; here a program that holds the
    // library as a shared object names it, and the JVM binds myCppFunction in it by name.
    String library = System.getProperty("playroom.library");
    if (library != null) System.load(library);
  }

  private PlayroomActivity() {}

  /** The library's way back; bound by the JVM under the name formed from this class. */
  public static native void myCppFunction();

  /** Queues a call of myCppFunction for the engine thread's next frame (the host registers it). */
  private static native void queueAnswer();

  /** The methods called so far, in order. */
  public static synchronized String[] calls() {
    return calls.toArray(new String[0]);
  }

  public static synchronized void clearCalls() {
    calls.clear();
  }

  private static synchronized void record(String method) {
    calls.add(method);
  }

  public static void IntertialCall() { record("IntertialCall"); }
  public static void GoBack() { record("GoBack"); queueAnswer(); }
  public static void ImagePermission() { record("ImagePermission"); }
  public static void ImageAddInJava() { record("ImageAddInJava"); }
  public static void MoreGame() { record("MoreGame"); }
  public static void Share() { record("Share"); }
  public static void RateGame() { record("RateGame"); }
  public static void TextToSpeech() { record("TextToSpeech"); }
  public static void IntertialCall_Video() { record("IntertialCall_Video"); }
  public static void ExitApp() { record("ExitApp"); }
  public static void BannerShow_Header() { record("BannerShow_Header"); }
  public static void BannerHide() { record("BannerHide"); }
  public static void BannerShow_Footer() { record("BannerShow_Footer"); }
  public static void TakeCamera() { record("TakeCamera"); }
  public static void deleteiumage() { record("deleteiumage"); }
  public static void PostOnFaceBook() { record("PostOnFaceBook"); }
  public static void PostOnTwitter() { record("PostOnTwitter"); }
  public static void PostOnEmail() { record("PostOnEmail"); }
}
