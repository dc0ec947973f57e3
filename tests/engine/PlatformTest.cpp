/*
 * Checks the engine's platform services: scripted and seeded random numbers, a clock that can be
 * set, log and vibration events, and the lookup of asset files. Most tests use the platform of the
 * fixture's engine, while the seeding tests also build Platform objects of their own to compare
 * streams with. The two asset tests start the engine again, because the asset directories are
 * handed over in the config given to Engine::start.
 */
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/Platform.h"
#include "tests/engine/FileHelpers.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Source = Platform::Source;

class PlatformTest : public EngineTest {
 protected:
  Platform& platform() { return eng().platform(); }
};

TEST_F(PlatformTest, ScriptedValuesComeFirstThenTheSeededStream) {
  // Same seed but no script, so its first draws are the values the scripted platform must reach
  // once its script is used up.
  Platform reference;
  reference.seed(42);
  const uint32_t arc4First = reference.arc4random();
  const int randFirst = reference.rand();

  platform().seed(42);
  platform().script(Source::Arc4, {7, 0xFFFFFFFFu});
  // Adds to the script rather than replacing it: 2 + 1 values are left, and 9 comes out third.
  platform().script(Source::Arc4, {9});
  platform().script(Source::Rand, {3});
  EXPECT_EQ(platform().scriptedLeft(Source::Arc4), 3u);
  // Each source keeps its own script and its own stream.
  EXPECT_EQ(platform().rand(), 3);
  // Taking the scripted 3 used up nothing of the stream, so this is still the seed's first value.
  EXPECT_EQ(platform().rand(), randFirst);
  EXPECT_EQ(platform().arc4random(), 7u);
  EXPECT_EQ(platform().arc4random(), 0xFFFFFFFFu);
  EXPECT_EQ(platform().arc4random(), 9u);
  EXPECT_EQ(platform().scriptedLeft(Source::Arc4), 0u);
  EXPECT_EQ(platform().arc4random(), arc4First);
}

TEST_F(PlatformTest, SeededSourcesReplayAndDifferFromEachOther) {
  Platform a, b;
  a.seed(5);
  b.seed(5);
  std::vector<uint32_t> arc4, rands;
  for (int i = 0; i < 20; ++i) {
    uint32_t v = a.arc4random();
    EXPECT_EQ(v, b.arc4random());
    arc4.push_back(v);
    int r = a.rand();
    EXPECT_EQ(r, b.rand());
    EXPECT_GE(r, 0);
    EXPECT_LE(r, RAND_MAX);
    rands.push_back(static_cast<uint32_t>(r));
  }
  EXPECT_NE(arc4, rands);
}

TEST_F(PlatformTest, FixedTimeReadsAsUtc) {
  platform().setTime(1700000000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(platform().time(), 1700000000);
  struct tm t {};
  ASSERT_TRUE(platform().localtime(platform().time(), &t));
  // tm_year counts from 1900 and tm_mon from 0, so November 2023 reads 123 and 10.
  EXPECT_EQ(t.tm_year, 123);
  EXPECT_EQ(t.tm_mon, 10);
  EXPECT_EQ(t.tm_mday, 14);
  EXPECT_EQ(t.tm_hour, 22);
  EXPECT_EQ(t.tm_min, 13);
}

TEST_F(PlatformTest, ATimeBeyondTheCalendarIsNotRead) {
  struct tm t {};
  // A mark that must survive, as a refused time leaves the struct as it was.
  t.tm_hour = 7;
  // With a 64-bit time_t this moment's year is far too large for the int tm_year.
  EXPECT_FALSE(platform().localtime(std::numeric_limits<time_t>::max(), &t));
  EXPECT_EQ(t.tm_hour, 7);
}

TEST_F(PlatformTest, LogGoesToStandardErrorAndTheEventLog) {
  platform().setLogToStderr(true);
  testing::internal::CaptureStderr();
  platform().log('D', "main", "playroom started");
  // The capture is still running, so the text compared below also proves that the second message
  // stayed off standard error.
  platform().setLogToStderr(false);
  platform().log('W', "engine", "quiet");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/main: playroom started\n");
  platform().vibrate(0.5f);
  EXPECT_EQ(lines(), (std::vector<std::string>{"t=0.000 log D main playroom started",
                                               "t=0.000 log W engine quiet", "t=0.000 vibrate 0.5"}));
}

TEST_F(PlatformTest, AssetsAreFoundInTheirDirectoriesAndNowhereElse) {
  const std::string second = writableDir + "/more";
  std::filesystem::create_directories(second);
  addAsset("a.png", "first");
  addAsset("sub/b.png", "b");
  writeBytes(second + "/a.png", "second");
  writeBytes(second + "/c.png", "c");
  // Real files just outside the asset directory, which a crafted name could reach.
  writeBytes(assetDir + "/../outside.png", "x");
  EngineConfig config;
  config.assetDirs = {assetDir, second};
  config.writableDir = writableDir;
  Engine::start(config);

  EXPECT_EQ(Engine::get().platform().findAsset("a.png"), assetDir + "/a.png");
  EXPECT_EQ(Engine::get().platform().findAsset("sub/b.png"), assetDir + "/sub/b.png");
  EXPECT_EQ(Engine::get().platform().findAsset("c.png"), second + "/c.png");
  // A directory is not an asset, and "sub/../a.png" is refused although it leads to a real one, as
  // is the full path of an existing asset.
  const std::vector<std::string> refused{"",
                                         "none.png",
                                         "sub",
                                         "../outside.png",
                                         "sub/../../outside.png",
                                         "sub/../a.png",
                                         "..",
                                         "/etc/passwd",
                                         assetDir + "/a.png"};
  for (const std::string& name : refused) EXPECT_EQ(Engine::get().platform().findAsset(name), "") << name;
  // The length 11 keeps the bytes after the NUL. Read as a C string the name would be "a.png",
  // which exists.
  EXPECT_EQ(Engine::get().platform().findAsset(std::string("a.png\0/../x", 11)), "");
}

TEST_F(PlatformTest, AMissingOrUnusableAssetsDirectoryIsLoggedOnce) {
  writeBytes(writableDir + "/plain-file", "not a directory");
  EngineConfig config;
  config.assetDirs = {assetDir, writableDir + "/gone", writableDir + "/plain-file"};
  config.writableDir = writableDir;
  Engine::start(config).platform().setLogToStderr(false);
  EXPECT_EQ(events("log"),
            (std::vector<std::string>{"W engine missing assets directory " + writableDir + "/gone",
                                      "W engine unusable assets directory " + writableDir + "/plain-file"}));
}

}  // namespace
