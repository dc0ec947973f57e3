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

  // How a call went: Called and Threw reached the method; the others did not.
  enum class Outcome { Called, Threw, NoVM, NoEnvironment, ClassMissing, MethodMissing };

  // Calls a static void method without arguments ("()V") of a class (a JNI class path).
  // A thread without an environment is attached for the call and detached after; a class
  // or method that is not found is not called; a pending Java exception is cleared.
  static Outcome callStaticVoidMethod(const std::string& className, const std::string& method);
};

}  // namespace engine
