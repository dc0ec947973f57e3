#include "frame/InterfaceJNI.h"

#include "engine/JniSupport.h"

namespace {

// The JNI class path of the app's host activity, a build setting.
constexpr const char* hostActivityClassName = PLAYROOM_HOST_ACTIVITY_CLASS;

// Every bridge function is this one call with its Java method's name.
void callJavaStaticVoid(const char* method) {
  engine::JniSupport::callStaticVoidMethod(hostActivityClassName, method);
}

}  // namespace

void InterfaceJNI::IntertialCall() { callJavaStaticVoid("IntertialCall"); }
void InterfaceJNI::GoBack() { callJavaStaticVoid("GoBack"); }
void InterfaceJNI::ImagePermission() { callJavaStaticVoid("ImagePermission"); }
void InterfaceJNI::Saveimage() { callJavaStaticVoid("ImageAddInJava"); }
void InterfaceJNI::MoreGame() { callJavaStaticVoid("MoreGame"); }
void InterfaceJNI::Share() { callJavaStaticVoid("Share"); }
void InterfaceJNI::RateGame() { callJavaStaticVoid("RateGame"); }
void InterfaceJNI::TextToSpeech() { callJavaStaticVoid("TextToSpeech"); }
void InterfaceJNI::IntertialCall_Video() { callJavaStaticVoid("IntertialCall_Video"); }
void InterfaceJNI::ExitApp() { callJavaStaticVoid("ExitApp"); }
void InterfaceJNI::BannerShow_Header() { callJavaStaticVoid("BannerShow_Header"); }
void InterfaceJNI::BannerHide() { callJavaStaticVoid("BannerHide"); }
void InterfaceJNI::BannerShow_Footer() { callJavaStaticVoid("BannerShow_Footer"); }
void InterfaceJNI::TakeCamera() { callJavaStaticVoid("TakeCamera"); }
void InterfaceJNI::deleteiumage() { callJavaStaticVoid("deleteiumage"); }
void InterfaceJNI::PostOnFaceBook() { callJavaStaticVoid("PostOnFaceBook"); }
void InterfaceJNI::PostOnTwitter() { callJavaStaticVoid("PostOnTwitter"); }
void InterfaceJNI::PostOnEmail() { callJavaStaticVoid("PostOnEmail"); }
