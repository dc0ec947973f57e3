#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/JavaHost.h"

// The process's one JVM, started with JNI checking on. What the VM prints is kept, so a test
// can prove its JNI use clean: the checks warn of leaked local references and of calls made
// with an exception pending.
class JvmEnvironment : public ::testing::Environment {
 public:
  explicit JvmEnvironment(std::string classPath, std::vector<std::string> vmOptions = {},
                          host::JavaHost::Binding binding = host::JavaHost::Binding::Registered)
      : classPath_(std::move(classPath)), vmOptions_(std::move(vmOptions)), binding_(binding) {}
  void SetUp() override;
  void TearDown() override;

  static std::string vmOutput();
  static void clearVmOutput();

 private:
  std::string classPath_;
  std::vector<std::string> vmOptions_;
  host::JavaHost::Binding binding_;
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
