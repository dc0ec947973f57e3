/*
 * Runs the bridge between the native side and the Java host in both directions on a live JVM.
 * Outgoing calls are read back twice, from the list JavaHost records and from the "java" events in
 * the engine's log. The way back is read from the depth of the scene stack and from the music and
 * scene events. An answer takes effect at a frame, so the tests look once before frame() and once
 * after it. The fixture's base clears the Java side before a test and checks the VM's output for
 * warnings after it.
 */
#include <dlfcn.h>

#include <algorithm>
#include <thread>

#include "engine/JniSupport.h"
#include "frame/InterfaceJNI.h"
#include "frame/NativeCallback.h"
#include "host/JavaHost.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/support/EngineTest.h"

namespace {

using host::JavaHost;
using Strings = std::vector<std::string>;

struct Bridge {
  void (*function)();
  const char* javaMethod;
};

// The pairs are written out because a function and its Java method need not share a name:
// Saveimage calls ImageAddInJava.
const Bridge kBridges[] = {
    {&InterfaceJNI::IntertialCall, "IntertialCall"},
    {&InterfaceJNI::GoBack, "GoBack"},
    {&InterfaceJNI::ImagePermission, "ImagePermission"},
    {&InterfaceJNI::Saveimage, "ImageAddInJava"},
    {&InterfaceJNI::MoreGame, "MoreGame"},
    {&InterfaceJNI::Share, "Share"},
    {&InterfaceJNI::RateGame, "RateGame"},
    {&InterfaceJNI::TextToSpeech, "TextToSpeech"},
    {&InterfaceJNI::IntertialCall_Video, "IntertialCall_Video"},
    {&InterfaceJNI::ExitApp, "ExitApp"},
    {&InterfaceJNI::BannerShow_Header, "BannerShow_Header"},
    {&InterfaceJNI::BannerHide, "BannerHide"},
    {&InterfaceJNI::BannerShow_Footer, "BannerShow_Footer"},
    {&InterfaceJNI::TakeCamera, "TakeCamera"},
    {&InterfaceJNI::deleteiumage, "deleteiumage"},
    {&InterfaceJNI::PostOnFaceBook, "PostOnFaceBook"},
    {&InterfaceJNI::PostOnTwitter, "PostOnTwitter"},
    {&InterfaceJNI::PostOnEmail, "PostOnEmail"},
};

class BridgeTest : public WithJava<EngineTest> {
 protected:
  // A root and two activities above it, running.
  void stackOfThree() {
    engine::Director& director = eng().director();
    if (depth() == 0) director.runWithScene(engine::Scene::create());
    // Starting at 1 at the least counts the root whether or not it is on the stack before the next
    // frame. An empty stack and one with only a root both get two pushes, for i = 1 and 2, so the
    // helper can be called again after a pop to the root.
    for (size_t i = std::max<size_t>(depth(), 1); i < 3; ++i) director.pushScene(engine::Scene::create());
    frame();
    ASSERT_EQ(depth(), 3u);
  }
  size_t depth() const { return eng().director().getStackDepth(); }

  // GetEnv only reports on the calling thread and does not attach it, so asking leaves the answer
  // unchanged.
  static bool attached() {
    JNIEnv* env = nullptr;
    return JavaHost::vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
  }
};

TEST_F(BridgeTest, EveryFunctionCallsItsJavaMethod) {
  for (const Bridge& b : kBridges) {
    SCOPED_TRACE(b.javaMethod);
    // Both records are emptied in each round, so the comparison with a single name also catches a
    // call made twice or a call to some other method.
    JavaHost::clearCalls();
    clearLog();
    b.function();
    EXPECT_EQ(JavaHost::calls(), Strings{b.javaMethod});
    EXPECT_EQ(events("java"), Strings{b.javaMethod});
  }
}

TEST_F(BridgeTest, AThreadWithoutAnEnvironmentIsAttachedForTheCallOnly) {
  // Both start as true, the value the test refuses, so a thread that never reached its checks
  // would fail the test.
  bool before = true, after = true;
  std::thread([&] {
    before = attached();
    InterfaceJNI::Share();
    after = attached();
  }).join();
  EXPECT_FALSE(before);
  EXPECT_FALSE(after);
  EXPECT_EQ(JavaHost::calls(), Strings{"Share"});
  EXPECT_EQ(events("java"), Strings{"Share"});
}

TEST_F(BridgeTest, AThreadThatWasAttachedStaysAttached) {
  bool after = false;
  std::thread([&] {
    JNIEnv* env = nullptr;
    // A failed ASSERT leaves only the lambda; after then stays false and the expectation below the
    // join reports it as well.
    ASSERT_EQ(JavaHost::vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    InterfaceJNI::RateGame();
    after = attached();
    // The bridge found this thread attached and leaves it so, which makes the detach the test's
    // own duty before the thread ends.
    JavaHost::vm()->DetachCurrentThread();
  }).join();
  EXPECT_TRUE(after);
  EXPECT_EQ(JavaHost::calls(), Strings{"RateGame"});
}

// The engine thread stays attached for good, so a reference left behind by each call would
// pile up; the VM's checks warn past 32 of them.
TEST_F(BridgeTest, CallsOnTheEngineThreadLeaveNoLocalReferences) {
  for (int i = 0; i < 100; ++i) InterfaceJNI::MoreGame();
  EXPECT_EQ(JavaHost::calls().size(), 100u);
  expectQuietVm();
}

TEST_F(BridgeTest, AClassThatIsNotFoundIsNotSearchedAndLeavesNoException) {
  // GoBack is a method the bridge does call on the host class, so only the class name can account
  // for the outcome.
  EXPECT_EQ(engine::JniSupport::callStaticVoidMethod("org/playroom/host/NoSuchActivity", "GoBack"),
            engine::JniSupport::Outcome::ClassMissing);
  EXPECT_TRUE(events("java").empty());
  // The next call would be refused by the VM's checks if the lookup's exception were pending.
  InterfaceJNI::Share();
  EXPECT_EQ(JavaHost::calls(), Strings{"Share"});
}

TEST_F(BridgeTest, GoBackIsAnsweredAtTheNextFrameWithAPopToTheRoot) {
  struct Case {
    const char* name;
    int bgSound;  // -1: absent
    Strings music;
  };
  const Case cases[] = {
      {"music on", 1, {"stop", "play BGSound_Drizzet.mp3 loop"}},
      {"music off", 0, {}},
      {"setting absent", -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartEngine(window);
    JavaHost::clearCalls();
    // With -1 nothing is stored, so the code that answers has to cope with a setting that has no
    // value.
    if (c.bgSound >= 0) settings().setBool("BG_Sound", c.bgSound == 1);
    stackOfThree();
    // Building the stack logs scene events of its own; dropping them here lets the pop be expected
    // as the only one.
    clearLog();

    InterfaceJNI::GoBack();
    EXPECT_EQ(JavaHost::calls(), Strings{"GoBack"});
    // Nothing happens inside the caller.
    EXPECT_EQ(depth(), 3u);
    EXPECT_TRUE(events("music").empty());

    frame();
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(events("music"), c.music);
    EXPECT_EQ(events("scene"), Strings{"pop-to-root [Scene]"});
  }
}

TEST_F(BridgeTest, HeldAnswersComeAtTheFrameAfterTheRelease) {
  settings().setBool("BG_Sound", true);
  stackOfThree();
  JavaHost::holdAnswers();
  InterfaceJNI::GoBack();
  InterfaceJNI::GoBack();
  // Two seconds of frames pass with the answers held, which shows that frames alone do not let
  // them through.
  advance(2.0);
  EXPECT_EQ(depth(), 3u);
  EXPECT_EQ(JavaHost::heldAnswers(), 2);
  clearLog();

  // The release only makes the answers due: the depth is still 3 here and falls to 1 in the frame
  // that follows.
  JavaHost::releaseAnswers();
  EXPECT_EQ(depth(), 3u);
  frame();
  EXPECT_EQ(depth(), 1u);
  // Each answer restarts the main track; the second finds the root running already.
  EXPECT_EQ(events("music"),
            (Strings{"stop", "play BGSound_Drizzet.mp3 loop", "stop", "play BGSound_Drizzet.mp3 loop"}));
  EXPECT_EQ(events("scene").size(), 1u);

  // Once released, answers come at the next frame again.
  stackOfThree();
  InterfaceJNI::GoBack();
  frame();
  EXPECT_EQ(depth(), 1u);
}

// What the JVM does to bind a native method: the JNI name of the class path and method.
std::string jniName(const std::string& classPath, const std::string& method) {
  // A slash becomes "_" and an underscore "_1", so the two stay distinct: class path "a/b_c" with
  // method "run" gives "Java_a_b_1c_run". The method is appended as it is, so it must not contain
  // an underscore.
  std::string name = "Java_";
  for (char c : classPath) name += c == '/' ? "_" : c == '_' ? "_1" : std::string(1, c);
  return name + "_" + method;
}

TEST_F(BridgeTest, MyCppFunctionIsExportedUnderTheJniNameOfTheClassSetting) {
  EXPECT_EQ(PLAYROOM_MY_CPP_FUNCTION_NAME, jniName(PLAYROOM_HOST_ACTIVITY_CLASS, "myCppFunction"));
  // dlsym sees only symbols in the dynamic symbol table, so this fails if the function is linked
  // in but not exported, even though its address can be taken here.
  EXPECT_EQ(dlsym(RTLD_DEFAULT, PLAYROOM_MY_CPP_FUNCTION_NAME),
            reinterpret_cast<void*>(&PLAYROOM_MY_CPP_FUNCTION));
}

TEST_F(BridgeTest, TheJavaNativeMethodRunsMyCppFunction) {
  settings().setBool("BG_Sound", true);
  stackOfThree();
  clearLog();
  JNIEnv* env = JavaHost::env();
  ASSERT_NE(env, nullptr);
  jclass cls = env->FindClass(PLAYROOM_HOST_ACTIVITY_CLASS);
  ASSERT_NE(cls, nullptr);
  jmethodID method = env->GetStaticMethodID(cls, "myCppFunction", "()V");
  ASSERT_NE(method, nullptr);
  env->CallStaticVoidMethod(cls, method);
  EXPECT_FALSE(env->ExceptionCheck());
  // The engine thread stays attached, so no return to Java would free this reference.
  env->DeleteLocalRef(cls);

  // Called straight from Java, the function restarts the music before any frame has run; only the
  // pop to the root waits for the frame.
  EXPECT_EQ(events("music"), (Strings{"stop", "play BGSound_Drizzet.mp3 loop"}));
  frame();
  EXPECT_EQ(depth(), 1u);
}

}  // namespace
