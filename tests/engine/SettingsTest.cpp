#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/Settings.h"
#include "tests/engine/FileHelpers.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SettingsTest : public EngineTest {
 protected:
  std::string storePath() const { return writableDir + "/UserDefault.store"; }
  // A new process reading the same directory.
  void reopen() { restartEngine(window); }
  void seedThree() {
    settings().setInt("Level_Index", 3);
    settings().setBool("BG_Sound", true);
    settings().setString("name", "Playroom");
  }
};

TEST_F(SettingsTest, ValuesOfEveryTypeSurviveAReopen) {
  const char raw[] = "nul\0byte \xff\xfe %41 100% \n\r\t end";
  const std::string bytes(raw, sizeof raw - 1);
  const std::vector<int> ints{0, 1, -1, INT_MAX, INT_MIN};
  const std::vector<float> floats{0.f, 0.1f, -3.5e-7f, 1e30f, 123456.789f};
  const std::vector<std::string> strings{"", "plain", "with  spaces ", "100%", "%41", "line\nbreak", bytes};
  for (size_t i = 0; i < ints.size(); ++i) settings().setInt("int" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) settings().setFloat("float" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < strings.size(); ++i) settings().setString("string" + std::to_string(i), strings[i]);
  settings().setBool("yes", true);
  settings().setBool("no", false);
  settings().setInt("key with spaces % and\nnewline", 7);

  reopen();
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(settings().getInt("int" + std::to_string(i)), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(settings().getFloat("float" + std::to_string(i)), floats[i]);
  for (size_t i = 0; i < strings.size(); ++i)
    EXPECT_EQ(settings().getString("string" + std::to_string(i)), strings[i]) << i;
  EXPECT_TRUE(settings().getBool("yes"));
  EXPECT_TRUE(settings().has("no"));
  EXPECT_FALSE(settings().getBool("no", true));
  EXPECT_EQ(settings().getInt("key with spaces % and\nnewline"), 7);
}

TEST_F(SettingsTest, AbsentKeysAndOtherTypesGiveTheFallback) {
  EXPECT_EQ(settings().getInt("none"), 0);
  EXPECT_FALSE(settings().getBool("none"));
  EXPECT_EQ(settings().getFloat("none"), 0.f);
  EXPECT_EQ(settings().getString("none"), "");
  EXPECT_EQ(settings().getInt("none", 5), 5);

  settings().setInt("n", 3);
  settings().setBool("b", true);
  EXPECT_TRUE(settings().getBool("n", true));
  EXPECT_FALSE(settings().getBool("n", false));
  EXPECT_EQ(settings().getFloat("n", 2.5f), 2.5f);
  EXPECT_EQ(settings().getString("n", "d"), "d");
  EXPECT_EQ(settings().getInt("b", 9), 9);
}

TEST_F(SettingsTest, EverySetAndFlushIsLogged) {
  settings().setBool("BG_Sound", true);
  settings().setBool("BG_Sound", false);
  settings().setInt("Level_Index", -2);
  settings().setFloat("volume", 0.1f);
  settings().setString("who", "a b\nc");
  settings().flush();
  EXPECT_EQ(events("setting"),
            (std::vector<std::string>{"BG_Sound = true", "BG_Sound = false", "Level_Index = -2",
                                      "volume = 0.1", "who = a b%0Ac", "flush"}));
  EXPECT_EQ(settings().dump(), "BG_Sound = false\nLevel_Index = -2\nvolume = 0.1\nwho = a b%0Ac\n");
}

TEST_F(SettingsTest, EraseReachesTheFile) {
  seedThree();
  settings().erase("BG_Sound");
  reopen();
  EXPECT_FALSE(settings().has("BG_Sound"));
  EXPECT_EQ(settings().getInt("Level_Index"), 3);
}

// Every flipped byte and every cut of the store is read from the previous copy: the values
// written before the last good write survive, and one line says what happened.
TEST_F(SettingsTest, ADamagedStoreIsReadFromItsPreviousCopy) {
  seedThree();
  settings().setInt("Level_Index", 4);
  const std::string good = readBytes(storePath());
  const std::string previous = readBytes(storePath() + ".previous");
  const std::string before = "BG_Sound = true\nLevel_Index = 3\nname = Playroom\n";
  std::vector<std::pair<std::string, std::string>> damaged;
  for (size_t i = 0; i < good.size(); ++i) {
    std::string flipped = good;
    flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
    damaged.emplace_back("byte " + std::to_string(i) + " flipped", flipped);
  }
  for (size_t length = 0; length < good.size(); ++length)
    damaged.emplace_back("cut to " + std::to_string(length), good.substr(0, length));
  damaged.emplace_back("junk appended", good + "i extra 1\n");
  damaged.emplace_back("other program's file",
                       "<?xml version=\"1.0\"?>\n<map><int name=\"Level_Index\" value=\"3\"/></map>\n");
  damaged.emplace_back("binary noise", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    writeBytes(storePath(), bytes);
    reopen();
    ASSERT_EQ(settings().dump(), before);
    ASSERT_EQ(events("log"),
              std::vector<std::string>{"W engine settings file damaged; read the previous copy"});
  }
  EXPECT_EQ(readBytes(storePath() + ".previous"), previous);

  // The next write repairs the store from what was read.
  settings().setInt("after", 1);
  reopen();
  EXPECT_EQ(settings().dump(), "BG_Sound = true\nLevel_Index = 3\nafter = 1\nname = Playroom\n");
  EXPECT_TRUE(events("log").empty());
}

TEST_F(SettingsTest, WithoutAGoodCopyADamagedStoreStartsEmptyAndSaysSo) {
  seedThree();
  const std::string good = readBytes(storePath());
  struct Case {
    const char* name;
    std::string store, previous;  // "-" for no file
    std::string dump, line;
  };
  const std::vector<Case> cases{
      {"both damaged", good.substr(0, 10), good.substr(0, 20), "", "settings file damaged; starting empty"},
      {"store damaged, no copy", good.substr(0, 10), "-", "", "settings file damaged; starting empty"},
      {"store missing, copy good", "-", good, "BG_Sound = true\nLevel_Index = 3\nname = Playroom\n",
       "settings file missing; read the previous copy"},
      {"store missing, copy damaged", "-", "x", "", "settings file missing; starting empty"},
      {"neither", "-", "-", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [path, bytes] :
         {std::pair{storePath(), c.store}, std::pair{storePath() + ".previous", c.previous}}) {
      if (bytes == "-")
        std::remove(path.c_str());
      else
        writeBytes(path, bytes);
    }
    reopen();
    EXPECT_EQ(settings().dump(), c.dump);
    EXPECT_EQ(events("log"),
              c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{"W engine " + c.line});
  }
  settings().setInt("after", 1);
  reopen();
  EXPECT_EQ(settings().dump(), "after = 1\n");
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileWholeAndFlushRetries) {
  seedThree();
  const std::string before = readBytes(storePath());
  {
    // Room for less than the new file: the write of the temporary file fails part-way.
    FileSizeLimit limit(before.size());
    settings().setString("name", std::string(4096, 'x'));
  }
  EXPECT_FALSE(settings().lastWriteOk());
  EXPECT_EQ(readBytes(storePath()), before);
  EXPECT_EQ(filesIn(writableDir), (std::set<std::string>{"UserDefault.store", "UserDefault.store.previous"}));
  EXPECT_EQ(events("log").size(), 1u);
  // The value is kept in memory and reaches the file at the next write.
  EXPECT_EQ(settings().getString("name"), std::string(4096, 'x'));
  settings().flush();
  EXPECT_TRUE(settings().lastWriteOk());

  reopen();
  EXPECT_EQ(settings().getString("name"), std::string(4096, 'x'));
  EXPECT_EQ(settings().getInt("Level_Index"), 3);
}

TEST_F(SettingsTest, AReadOnlyDirectoryLeavesTheOldFileWhole) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  seedThree();
  const std::string before = readBytes(storePath());
  ASSERT_EQ(chmod(writableDir.c_str(), 0555), 0);
  settings().setInt("Level_Index", 9);
  chmod(writableDir.c_str(), 0755);
  EXPECT_FALSE(settings().lastWriteOk());
  EXPECT_EQ(readBytes(storePath()), before);
  EXPECT_EQ(filesIn(writableDir), (std::set<std::string>{"UserDefault.store", "UserDefault.store.previous"}));
}

}  // namespace
