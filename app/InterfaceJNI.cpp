/*
 * Forwards native calls to static Java methods of the host activity class, passing only a method
 * name. Nothing comes back to the caller through these functions, so an answer from Java has to
 * arrive by another route.
 */
#include "app/InterfaceJNI.h"

#include "engine/JniSupport.h"

namespace {

// Every bridge function is this one call with its Java method's name.
void callJava(const char* method) {
  // The method is named by a string, which the C++ compiler cannot check: a rename on the Java
  // side needs the same change in the strings below.
  engine::JniSupport::callStaticVoidMethod(PLAYROOM_HOST_ACTIVITY_CLASS, method);
}

}  // namespace

void InterfaceJNI::IntertialCall() { callJava("IntertialCall"); }
void InterfaceJNI::GoBack() { callJava("GoBack"); }
void InterfaceJNI::ImagePermission() { callJava("ImagePermission"); }
// The one bridge whose Java method has a different name from its own.
void InterfaceJNI::Saveimage() { callJava("ImageAddInJava"); }
void InterfaceJNI::MoreGame() { callJava("MoreGame"); }
void InterfaceJNI::Share() { callJava("Share"); }
void InterfaceJNI::RateGame() { callJava("RateGame"); }
void InterfaceJNI::TextToSpeech() { callJava("TextToSpeech"); }
void InterfaceJNI::IntertialCall_Video() { callJava("IntertialCall_Video"); }
void InterfaceJNI::ExitApp() { callJava("ExitApp"); }
void InterfaceJNI::BannerShow_Header() { callJava("BannerShow_Header"); }
void InterfaceJNI::BannerHide() { callJava("BannerHide"); }
void InterfaceJNI::BannerShow_Footer() { callJava("BannerShow_Footer"); }
void InterfaceJNI::TakeCamera() { callJava("TakeCamera"); }
void InterfaceJNI::deleteiumage() { callJava("deleteiumage"); }
void InterfaceJNI::PostOnFaceBook() { callJava("PostOnFaceBook"); }
void InterfaceJNI::PostOnTwitter() { callJava("PostOnTwitter"); }
void InterfaceJNI::PostOnEmail() { callJava("PostOnEmail"); }
