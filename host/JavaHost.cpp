/*
 * Runs the desktop's JVM and carries the host class's answers to the engine thread. A successful
 * start comes first: it creates the VM, binds the natives and then hands the VM to the engine's
 * JNI support. When Java calls queueAnswer, the answer is counted while answers are held, or else
 * queued as callMyCppFunction, which goes back through Java to reach the native method. One mutex
 * guards the hold flag and the count; javaVM has no lock.
 */
#include "host/JavaHost.h"

#include <mutex>

#include "engine/Engine.h"
#include "engine/JniSupport.h"
#include "frame/NativeCallback.h"

namespace host {

namespace {

JavaVM* javaVM = nullptr;

// queueAnswer runs on whatever thread called "GoBack"; the hold state is shared with the
// engine thread.
std::mutex answersMutex;
bool answersAreHeld = false;
// Answers that came in while held. They carry no data, so a count is enough to replay them.
int heldCount = 0;

// The host class, or null (the failed lookup's exception cleared).
jclass findHostClass(JNIEnv* env) {
  jclass cls = env->FindClass(PLAYROOM_HOST_ACTIVITY_CLASS);
  if (!cls) env->ExceptionClear();
  return cls;
}

// The answer runs as Java runs it on the phone: the class's native method, on the engine
// thread, so the binding of myCppFunction is the one the JVM made.
void callMyCppFunction() {
  JNIEnv* env = JavaHost::env();
  jclass cls = env ? findHostClass(env) : nullptr;
  if (!cls) return;
  jmethodID method = env->GetStaticMethodID(cls, "myCppFunction", "()V");
  if (method) env->CallStaticVoidMethod(cls, method);
  // Covers a failed method lookup as well as a throw from the call: either leaves an exception
  // pending, and most JNI calls must not be made until it is cleared.
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  env->DeleteLocalRef(cls);
}

void queueMyCppFunction() {
  // An answer that arrives when no engine exists is dropped.
  if (engine::Engine::exists()) engine::director().performOnEngineThread(&callMyCppFunction);
}

void JNICALL queueAnswer(JNIEnv*, jclass) {
  std::lock_guard<std::mutex> lock(answersMutex);
  if (answersAreHeld) {
    ++heldCount;
    return;
  }
  queueMyCppFunction();
}

bool registerNatives(JNIEnv* env, JavaHost::Binding binding, std::string* error) {
  jclass cls = findHostClass(env);
  if (!cls) {
    *error = "the host class " PLAYROOM_HOST_ACTIVITY_CLASS " is not on the class path";
    return false;
  }
  JNINativeMethod natives[] = {
      {const_cast<char*>("queueAnswer"), const_cast<char*>("()V"), reinterpret_cast<void*>(&queueAnswer)},
      {const_cast<char*>("myCppFunction"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&PLAYROOM_MY_CPP_FUNCTION)},
  };
  // The order of the table matters: a count of 1 binds queueAnswer alone and leaves myCppFunction
  // for the JVM to find by its exported name.
  jint count = binding == JavaHost::Binding::Registered ? 2 : 1;
  bool ok = env->RegisterNatives(cls, natives, count) == JNI_OK;
  if (!ok) {
    env->ExceptionClear();
    *error = "the host class " PLAYROOM_HOST_ACTIVITY_CLASS " lacks its native methods";
  }
  env->DeleteLocalRef(cls);
  return ok;
}

}  // namespace

bool JavaHost::start(const std::string& classPath, const std::vector<std::string>& vmOptions,
                     PrintHook printHook, std::string* error, Binding binding) {
  if (javaVM) {
    *error = "the JVM is already running";
    return false;
  }
  std::vector<std::string> texts{"-Djava.class.path=" + classPath};
  texts.insert(texts.end(), vmOptions.begin(), vmOptions.end());
  std::vector<JavaVMOption> options;
  // The options point into the strings of texts, so texts must be complete before this loop and
  // stay unchanged until the VM is created; growing it later could move the strings.
  for (const std::string& t : texts) options.push_back({const_cast<char*>(t.c_str()), nullptr});
  if (printHook) options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(printHook)});
  JavaVMInitArgs args;
  args.version = JNI_VERSION_1_6;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // An option the VM does not know makes the start fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;

  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&javaVM, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    javaVM = nullptr;
    *error = "the JVM did not start";
    return false;
  }
  if (!registerNatives(env, binding, error)) {
    // The VM already runs at this point, so a failed binding has to destroy it again.
    stop();
    return false;
  }
  engine::JniSupport::setJavaVM(javaVM);
  return true;
}

void JavaHost::stop() {
  if (!javaVM) return;
  // The engine's JNI support lets go of the VM before it is destroyed, so it keeps no dangling
  // pointer.
  engine::JniSupport::setJavaVM(nullptr);
  javaVM->DestroyJavaVM();
  javaVM = nullptr;
}

JavaVM* JavaHost::vm() { return javaVM; }

JNIEnv* JavaHost::env() {
  JNIEnv* env = nullptr;
  // GetEnv does not attach a thread; on an unattached one it fails and the caller gets null.
  if (!javaVM || javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return env;
}

void JavaHost::holdAnswers() {
  std::lock_guard<std::mutex> lock(answersMutex);
  answersAreHeld = true;
}

void JavaHost::releaseAnswers() {
  std::lock_guard<std::mutex> lock(answersMutex);
  answersAreHeld = false;
  // With 3 answers held, three calls are queued and the count ends at 0. The lock is kept
  // throughout, so an answer arriving meanwhile is queued after them.
  for (; heldCount > 0; --heldCount) queueMyCppFunction();
}

bool JavaHost::answersHeld() {
  std::lock_guard<std::mutex> lock(answersMutex);
  return answersAreHeld;
}

int JavaHost::heldAnswers() {
  std::lock_guard<std::mutex> lock(answersMutex);
  return heldCount;
}

void JavaHost::resetAnswers() {
  std::lock_guard<std::mutex> lock(answersMutex);
  answersAreHeld = false;
  heldCount = 0;
}

std::vector<std::string> JavaHost::calls() {
  std::vector<std::string> result;
  JNIEnv* e = env();
  if (!e) return result;
  jclass cls = findHostClass(e);
  if (!cls) return result;
  jmethodID method = e->GetStaticMethodID(cls, "calls", "()[Ljava/lang/String;");
  auto array = method ? static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, method)) : nullptr;
  // After a failed lookup or a throw there is no usable array, and the result stays empty.
  if (e->ExceptionCheck()) e->ExceptionClear();
  for (jsize i = 0, n = array ? e->GetArrayLength(array) : 0; i < n; ++i) {
    auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
    const char* chars = e->GetStringUTFChars(text, nullptr);
    result.emplace_back(chars);
    e->ReleaseStringUTFChars(text, chars);
    // Freed on each pass, so the number of live local references does not grow with the length of
    // the list.
    e->DeleteLocalRef(text);
  }
  if (array) e->DeleteLocalRef(array);
  e->DeleteLocalRef(cls);
  return result;
}

void JavaHost::clearCalls() {
  JNIEnv* e = env();
  if (!e) return;
  jclass cls = findHostClass(e);
  if (!cls) return;
  jmethodID method = e->GetStaticMethodID(cls, "clearCalls", "()V");
  if (method) e->CallStaticVoidMethod(cls, method);
  if (e->ExceptionCheck()) e->ExceptionClear();
  e->DeleteLocalRef(cls);
}

}  // namespace host
