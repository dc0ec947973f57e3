/*
 * Starts and stops the JVM around the test run and gathers what it prints into one string. Tests
 * empty that string before they begin and search it for warnings when they end.
 */
#include "tests/host/JvmEnvironment.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "host/JavaHost.h"

namespace {

// The VM can print from threads of its own while a test reads or clears the text, so each access
// to output takes this lock.
std::mutex outputMutex;
std::string output;

jint JNICALL keepVmOutput(FILE*, const char* format, va_list args) {
  // A longer message is cut to 4095 characters, while n still gives its full length.
  char text[4096];
  int n = std::vsnprintf(text, sizeof text, format, args);
  std::lock_guard<std::mutex> lock(outputMutex);
  output += text;
  return n;
}

}  // namespace

void JvmEnvironment::SetUp() {
  std::string error;
  std::vector<std::string> options{"-Xcheck:jni", "-Xmx64m"};
  options.insert(options.end(), vmOptions_.begin(), vmOptions_.end());
  ASSERT_TRUE(host::JavaHost::start(classPath_, options, &keepVmOutput, &error, binding_)) << error;
}

void JvmEnvironment::TearDown() { host::JavaHost::stop(); }

std::string JvmEnvironment::vmOutput() {
  std::lock_guard<std::mutex> lock(outputMutex);
  return output;
}

void JvmEnvironment::clearVmOutput() {
  std::lock_guard<std::mutex> lock(outputMutex);
  output.clear();
}

void resetJavaSide() {
  host::JavaHost::resetAnswers();
  host::JavaHost::clearCalls();
  JvmEnvironment::clearVmOutput();
}

void expectQuietVm() {
  // This is a copy made under the lock, so the search and the failure message show the same text.
  std::string printed = JvmEnvironment::vmOutput();
  EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
}
