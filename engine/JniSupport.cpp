/*
 * Calls static Java methods from native code through the one VM pointer kept here. The public call
 * picks up the VM, gets an environment for the current thread, attaching it if needed, and leaves
 * lookup and call to a helper. Every failure comes back as an outcome, and no Java exception stays
 * pending.
 */
#include "engine/JniSupport.h"

#include <atomic>

#include "engine/EventLog.h"

namespace engine {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};

void clearException(JNIEnv* env) {
  if (env->ExceptionCheck()) env->ExceptionClear();
}

// Calls the method on a thread that has an environment.
JniSupport::Outcome callWith(JNIEnv* env, const std::string& className, const std::string& method) {
  using Outcome = JniSupport::Outcome;
  jclass cls = env->FindClass(className.c_str());
  if (!cls) {
    clearException(env);
    return Outcome::ClassMissing;
  }
  jmethodID id = env->GetStaticMethodID(cls, method.c_str(), "()V");
  Outcome outcome = Outcome::MethodMissing;
  if (!id) {
    clearException(env);
  } else {
    logEvent("java", method);
    env->CallStaticVoidMethod(cls, id);
    // What the method threw ends here: nothing on our side can handle it.
    outcome = env->ExceptionCheck() ? Outcome::Threw : Outcome::Called;
    clearException(env);
  }
  env->DeleteLocalRef(cls);
  return outcome;
}

}  // namespace

void JniSupport::setJavaVM(JavaVM* vm) { javaVM = vm; }

JavaVM* JniSupport::getJavaVM() { return javaVM; }

JniSupport::Outcome JniSupport::callStaticVoidMethod(const std::string& className,
                                                     const std::string& method) {
  // Read once, so the null check and the calls below use the same pointer even if another thread
  // sets a new one.
  JavaVM* vm = javaVM;
  if (!vm) return Outcome::NoVM;
  JNIEnv* env = nullptr;
  bool attached = false;
  jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_EDETACHED) {
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env)
      return Outcome::NoEnvironment;
    attached = true;
  } else if (status != JNI_OK || !env) {
    return Outcome::NoEnvironment;
  }
  Outcome outcome = callWith(env, className, method);
  // Only an attachment made here is undone; a thread that already had its environment keeps it.
  if (attached) vm->DetachCurrentThread();
  return outcome;
}

}  // namespace engine
