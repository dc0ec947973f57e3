/*
 * Starts one real JVM for the process and calls static methods of a Java recorder class through
 * JniSupport, checking the outcome returned, the thread's attachment and that no exception stays
 * pending. The recorder notes on the Java side what ran, and takeCalls reads and empties it, so a
 * test can compare both ends of a call. The tests share the VM and the recorder: the fixture
 * empties the recorder before each test, and a test that takes the VM away from JniSupport must
 * put it back.
 */
#include <gtest/gtest.h>
#include <jni.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/JniSupport.h"

using engine::JniSupport;

namespace {

using Outcome = JniSupport::Outcome;

const char kRecorder[] = "org/playroom/jnitest/Recorder";

JavaVM* vm = nullptr;

// HotSpot allows one VM per process: every test shares this one.
class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The option below holds a bare pointer into this string, so the string must outlive
    // JNI_CreateJavaVM.
    std::string classPath = std::string("-Djava.class.path=") + JNI_TEST_JAR;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    // Makes the VM check the JNI calls it gets, such as one made while an exception is pending.
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 2;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    // The creating thread stays attached, which is why the tests can use env() on it directly.
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    JniSupport::setJavaVM(vm);
  }
};

::testing::Environment* const jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// GetEnv only looks and does not attach, so a test can read JNI_EDETACHED without changing the
// thread's state.
jint envStatus() {
  JNIEnv* env = nullptr;
  return vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
}

// Null on a thread that is not attached, and valid only on the thread that asked.
JNIEnv* env() {
  JNIEnv* e = nullptr;
  vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
  return e;
}

// What the Java side recorded since the last look.
std::string takeCalls() {
  JNIEnv* e = env();
  jclass cls = e->FindClass(kRecorder);
  jmethodID take = e->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, take));
  // Freed by hand: no Java call returns here to free this thread's local references.
  e->DeleteLocalRef(cls);
  if (e->ExceptionCheck() || !text) {
    // Prints the exception and also clears it, so it does not stay pending into the next test.
    e->ExceptionDescribe();
    ADD_FAILURE() << "takeCalls failed";
    return "";
  }
  const char* chars = e->GetStringUTFChars(text, nullptr);
  std::string out = chars;
  e->ReleaseStringUTFChars(text, chars);
  e->DeleteLocalRef(text);
  return out;
}

class JniSupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(vm, nullptr);
    takeCalls();
  }
};

TEST_F(JniSupportTest, CallsAStaticVoidMethodOnTheEngineThread) {
  EXPECT_EQ(JniSupport::callStaticVoidMethod(kRecorder, "hello"), Outcome::Called);
  EXPECT_EQ(takeCalls(), "hello");
  // The thread had its environment before and keeps it.
  EXPECT_EQ(envStatus(), JNI_OK);
  EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JniSupportTest, ANewThreadIsAttachedForTheCallAndDetachedAfter) {
  // Each starts at a value its check refuses, so a result the thread never wrote fails.
  jint before = JNI_OK, after = JNI_OK, afterMissing = JNI_OK;
  Outcome called = Outcome::NoVM, missing = Outcome::Called;
  std::thread([&] {
    before = envStatus();
    called = JniSupport::callStaticVoidMethod(kRecorder, "hello");
    after = envStatus();
    missing = JniSupport::callStaticVoidMethod("org/playroom/jnitest/Nope", "hello");
    afterMissing = envStatus();
  }).join();
  EXPECT_EQ(before, JNI_EDETACHED);
  EXPECT_EQ(called, Outcome::Called);
  EXPECT_EQ(after, JNI_EDETACHED);
  EXPECT_EQ(missing, Outcome::ClassMissing);
  EXPECT_EQ(afterMissing, JNI_EDETACHED);
  EXPECT_EQ(takeCalls(), "hello");
}

TEST_F(JniSupportTest, AThreadThatAttachedItselfStaysAttached) {
  jint after = JNI_EDETACHED;
  Outcome called = Outcome::NoVM;
  std::thread([&] {
    JNIEnv* e = nullptr;
    // A failed attach leaves after at JNI_EDETACHED and called at NoVM, so the checks below fail.
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return;
    called = JniSupport::callStaticVoidMethod(kRecorder, "hello");
    after = envStatus();
    vm->DetachCurrentThread();
  }).join();
  EXPECT_EQ(called, Outcome::Called);
  EXPECT_EQ(after, JNI_OK);
  EXPECT_EQ(takeCalls(), "hello");
}

TEST_F(JniSupportTest, MissingClassesAndMethodsAreNotCalledAndLeaveNoException) {
  struct Case {
    std::string cls, method;
    Outcome outcome;
  };
  const std::vector<Case> missing{
      {"org/playroom/jnitest/Nope", "hello", Outcome::ClassMissing},
      {kRecorder, "nope", Outcome::MethodMissing},
      {kRecorder, "answer", Outcome::MethodMissing},  // exists, but is not "()V"
      {"org/playroom/jnitest/Broken", "hello", Outcome::ClassMissing},
  };
  for (const Case& c : missing) {
    SCOPED_TRACE(c.cls + "." + c.method);
    EXPECT_EQ(JniSupport::callStaticVoidMethod(c.cls, c.method), c.outcome);
    EXPECT_FALSE(env()->ExceptionCheck());
  }
  EXPECT_EQ(takeCalls(), "");
  EXPECT_EQ(JniSupport::callStaticVoidMethod(kRecorder, "hello"), Outcome::Called);
  EXPECT_EQ(takeCalls(), "hello");
}

TEST_F(JniSupportTest, AMethodThatThrowsLeavesNoPendingException) {
  EXPECT_EQ(JniSupport::callStaticVoidMethod(kRecorder, "boom"), Outcome::Threw);
  EXPECT_FALSE(env()->ExceptionCheck());
  EXPECT_EQ(JniSupport::callStaticVoidMethod(kRecorder, "hello"), Outcome::Called);
  // boom recorded itself before it threw: Threw means the method ran, unlike the two missing
  // outcomes.
  EXPECT_EQ(takeCalls(), "boom hello");
}

TEST_F(JniSupportTest, CallsGoIntoTheEventLogWhileAnEngineRuns) {
  // mkdtemp writes the final name over the X's, so this must be an array and not a pointer to a
  // literal.
  char dir[] = "/tmp/playroom-jni-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  engine::EngineConfig config;
  config.writableDir = dir;
  engine::Engine::start(config);
  JniSupport::callStaticVoidMethod(kRecorder, "hello");
  JniSupport::callStaticVoidMethod(kRecorder, "nope");
  std::thread([] { JniSupport::callStaticVoidMethod(kRecorder, "boom"); }).join();
  // nope is absent since there was no method to call; boom is there although it threw, and on
  // another thread.
  EXPECT_EQ(engine::eventLog().texts("java"), (std::vector<std::string>{"hello", "boom"}));
  engine::Engine::shutdown();
  std::filesystem::remove_all(dir);
}

TEST_F(JniSupportTest, NothingIsCalledWithoutAVm) {
  JniSupport::setJavaVM(nullptr);
  // Expected, not asserted: a failed ASSERT would return before the VM is put back, and later
  // tests would get NoVM.
  EXPECT_EQ(JniSupport::callStaticVoidMethod(kRecorder, "hello"), Outcome::NoVM);
  JniSupport::setJavaVM(vm);
  EXPECT_EQ(takeCalls(), "");
}

}  // namespace
