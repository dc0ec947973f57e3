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
bool callWith(JNIEnv* env, const std::string& className, const std::string& method) {
  jclass cls = env->FindClass(className.c_str());
  if (!cls) {
    clearException(env);
    return false;
  }
  jmethodID id = env->GetStaticMethodID(cls, method.c_str(), "()V");
  bool called = false;
  if (!id) {
    clearException(env);
  } else {
    logEvent("java", method);
    env->CallStaticVoidMethod(cls, id);
    // What the method threw ends here: nothing on our side can handle it.
    clearException(env);
    called = true;
  }
  env->DeleteLocalRef(cls);
  return called;
}

}  // namespace

void JniSupport::setJavaVM(JavaVM* vm) { javaVM = vm; }

JavaVM* JniSupport::getJavaVM() { return javaVM; }

bool JniSupport::callStaticVoidMethod(const std::string& className, const std::string& method) {
  JavaVM* vm = javaVM;
  if (!vm) return false;
  JNIEnv* env = nullptr;
  bool attached = false;
  jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_EDETACHED) {
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) return false;
    attached = true;
  } else if (status != JNI_OK || !env) {
    return false;
  }
  bool called = callWith(env, className, method);
  if (attached) vm->DetachCurrentThread();
  return called;
}

}  // namespace engine
