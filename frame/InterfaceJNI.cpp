#include "frame/InterfaceJNI.h"

#include "engine/Engine.h"
#include "engine/JniSupport.h"
#include "frame/NativeCallback.h"

namespace {

using Outcome = engine::JniSupport::Outcome;

// The JNI class path of the app's host activity, a build setting.
constexpr const char* hostActivityClassName = PLAYROOM_HOST_ACTIVITY_CLASS;

// Every bridge function is this one call with its Java method's name. A host class that
// lacks the method is said once, so a dead button on the phone has a trace in its log.
Outcome callJavaStaticVoid(const char* method) {
  Outcome outcome = engine::JniSupport::callStaticVoidMethod(hostActivityClassName, method);
  engine::Platform& platform = engine::Engine::get().platform();
  const std::string where = std::string(method) + " of " + hostActivityClassName;
  if (outcome == Outcome::ClassMissing)
    platform.warnOnce("InterfaceJNI", "Java class missing: " + where + " not called");
  else if (outcome == Outcome::MethodMissing)
    platform.warnOnce("InterfaceJNI", "Java method missing: " + where);
  else if (outcome == Outcome::Threw)
    platform.warnOnce("InterfaceJNI", "Java method threw: " + where);
  return outcome;
}

}  // namespace

void InterfaceJNI::IntertialCall() { callJavaStaticVoid("IntertialCall"); }
void InterfaceJNI::GoBack() {
  Outcome outcome = callJavaStaticVoid("GoBack");
  // No answer can come: the way back is taken here, at the next frame, as the answer would
  // take it, so no child is left on a screen without a way out.
  if (outcome == Outcome::ClassMissing || outcome == Outcome::MethodMissing || outcome == Outcome::Threw)
    engine::director().performOnEngineThread(runMyCppFunction);
}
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
