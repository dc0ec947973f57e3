#pragma once

#include <gtest/gtest.h>

#include <string>

// The process's one JVM, started with JNI checking on. What the VM prints is kept, so a test
// can prove its JNI use clean: the checks warn of leaked local references and of calls made
// with an exception pending.
class JvmEnvironment : public ::testing::Environment {
 public:
  explicit JvmEnvironment(std::string classPath) : classPath_(std::move(classPath)) {}
  void SetUp() override;
  void TearDown() override;

  static std::string vmOutput();
  static void clearVmOutput();

 private:
  std::string classPath_;
};

// A test base that starts from a clean Java side (no recorded calls, no held answers, no VM
// output) and fails when the VM warned during the test.
template <class Base>
class WithJava : public Base {
 protected:
  void SetUp() override;
  void TearDown() override;
};

void resetJavaSide();
void expectQuietVm();

template <class Base>
void WithJava<Base>::SetUp() {
  Base::SetUp();
  resetJavaSide();
}

template <class Base>
void WithJava<Base>::TearDown() {
  expectQuietVm();
  Base::TearDown();
}
