#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace host {

// The Java side of the desktop host: the process's one JVM with the host activity class on
// its class path, handed to the engine's JNI support. The class answers "GoBack" through the
// native queueAnswer, which queues a call of its native myCppFunction for the engine thread's
// next frame unless answers are held.
class JavaHost {
 public:
  JavaHost() = delete;

  // Who binds myCppFunction: the host, for a program that holds the library in itself; or the
  // JVM, by its exported name, in the shared library the class loads (its "playroom.library"
  // property, one of the VM options).
  enum class Binding { Registered, ByName };

  // Starts the JVM (once per process) with the class path and extra VM options, and binds
  // the host class's native methods. A hook, when given, receives everything the VM prints.
  // False, with the reason in *error, when the VM or the host class cannot be had.
  using PrintHook = jint(JNICALL*)(FILE* stream, const char* format, va_list args);
  static bool start(const std::string& classPath, const std::vector<std::string>& vmOptions,
                    PrintHook printHook, std::string* error, Binding binding = Binding::Registered);
  // Destroys the JVM; the process cannot start another.
  static void stop();
  static JavaVM* vm();
  // The environment of the calling thread, which must be attached.
  static JNIEnv* env();

  // Answers to "GoBack" are kept back until released; released ones run at the next frame.
  static void holdAnswers();
  static void releaseAnswers();
  static bool answersHeld();
  static int heldAnswers();
  // Forgets held answers and lets answers through again.
  static void resetAnswers();

  // The Java methods the host class recorded, in call order.
  static std::vector<std::string> calls();
  static void clearCalls();
};

}  // namespace host
