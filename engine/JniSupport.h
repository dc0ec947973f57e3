#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Holds the Java VM that the glue (or the desktop host) hands over. The engine never
// links the JVM itself.
class JniSupport {
 public:
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();

  // Calls a static void method without arguments ("()V") of a class (a JNI class path).
  // A thread without an environment is attached for the call and detached after; a class
  // or method that is not found is not called; a pending Java exception is cleared.
  // Yields whether the method was called.
  static bool callStaticVoidMethod(const std::string& className, const std::string& method);
};

}  // namespace engine
