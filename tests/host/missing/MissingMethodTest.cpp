#include "frame/InterfaceJNI.h"
#include "host/JavaHost.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/support/EngineTest.h"

// This program's host class lacks "Share".
namespace {

using host::JavaHost;
using Strings = std::vector<std::string>;

class MissingMethodTest : public WithJava<EngineTest> {};

TEST_F(MissingMethodTest, TheMissingMethodIsNotCalledAndTheOthersKeepWorking) {
  InterfaceJNI::Share();
  EXPECT_TRUE(JavaHost::calls().empty());
  EXPECT_TRUE(events("java").empty());

  // The failed lookup leaves no exception behind: the VM's checks would refuse these calls.
  InterfaceJNI::RateGame();
  InterfaceJNI::Share();
  InterfaceJNI::Saveimage();
  InterfaceJNI::MoreGame();
  Strings expected{"RateGame", "ImageAddInJava", "MoreGame"};
  EXPECT_EQ(JavaHost::calls(), expected);
  EXPECT_EQ(events("java"), expected);
  // Said once, the first time it is called.
  EXPECT_EQ(events("log"), Strings{std::string("W InterfaceJNI Java method missing: Share of ") +
                                   PLAYROOM_HOST_ACTIVITY_CLASS});
}

}  // namespace
