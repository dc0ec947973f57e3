/*
 * Runs the settings store against real files: values set through settings() are read back after
 * reopen() restarts the engine on the same directory. The failure tests first damage, remove or
 * replace the store or its ".previous" copy and then reopen, because the load is what notices the
 * state of the files. They compare the exact log lines, the dump of the values, and what the next
 * write leaves on disk. Tests that rely on permissions give up root's override while the store is
 * read or written, since a mode alone would not stop root.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Settings.h"
#include "tests/engine/FileHelpers.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The kinds of file that are there but cannot be read as a store, each made at a path.
enum class Unreadable { Directory, Fifo, Socket, Device, NoPermission, IoError, LinkLoop };

// The FIFO's partner is handed back, so that a reader waiting on it is let go.
std::unique_ptr<FifoPartner> makeUnreadable(Unreadable kind, const std::string& path) {
  switch (kind) {
    case Unreadable::Directory:
      fs::create_directory(path);
      // The file inside lets a test see that the directory was moved whole. It also keeps the
      // directory from being empty, so a plain rename of a file over it or an rmdir cannot get rid
      // of it.
      writeBytes(path + "/inside", "kept");
      break;
    case Unreadable::Fifo:
      mkfifo(path.c_str(), 0600);
      return std::make_unique<FifoPartner>(path);
    case Unreadable::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The address starts zeroed, so copying at most one byte less than the array holds leaves a
      // terminating null in place.
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      // Closing the descriptor does not remove the name that bind created; the socket file stays
      // in the directory, which is all the tests need.
      close(fd);
      break;
    }
    case Unreadable::Device:
      // A link gives a path that resolves to a device without the privilege that making a device
      // node takes.
      fs::create_symlink("/dev/null", path);
      break;
    case Unreadable::NoPermission:
      writeBytes(path, "values the store cannot read");
      // The bytes go in first, because a file of mode 0 can no longer be opened for writing by its
      // owner.
      chmod(path.c_str(), 0);
      break;
    case Unreadable::IoError:
      // Reading a process's own memory from address 0 fails with EIO.
      fs::create_symlink("/proc/self/mem", path);
      break;
    case Unreadable::LinkLoop:
      // Following this link leads back to itself, so opening it fails with ELOOP.
      fs::create_symlink(path, path);
      break;
  }
  // Only a FIFO has a partner to release, so callers test the pointer first.
  return nullptr;
}

// The file a path names itself (a link is not followed), to show that the same file is kept.
ino_t inodeOf(const std::string& path) {
  struct stat st {};
  // A path that is not there gives 0. Two missing files would therefore compare equal, so a test
  // should make sure that its first inode is not 0.
  return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class SettingsTest : public EngineTest {
 protected:
  std::string storePath() const { return writableDir + "/UserDefault.store"; }
  // A new process reading the same directory.
  void reopen() { restartEngine(window); }
  // Every set writes the store and keeps the state before it as the previous copy. After these
  // three calls the copy therefore holds Level_Index and BG_Sound but not yet name, and later
  // tests count on that order.
  void seedThree() {
    settings().setInt("Level_Index", 3);
    settings().setBool("BG_Sound", true);
    settings().setString("name", "Playroom");
  }
};

TEST_F(SettingsTest, ValuesOfEveryTypeSurviveAReopen) {
  const char raw[] = "nul\0byte \xff\xfe %41 100% \n\r\t end";
  // The length is passed because the text has a null inside: built from the pointer alone, the
  // string would end after "nul". The 1 taken off is the literal's own terminator.
  const std::string bytes(raw, sizeof raw - 1);
  const std::vector<int> ints{0, 1, -1, INT_MAX, INT_MIN};
  const std::vector<float> floats{0.f, 0.1f, -3.5e-7f, 1e30f, 123456.789f};
  // The dump writes a newline as %0A, so a percent sign in a value is a case of its own: "%41" has
  // to come back as those three characters, not as "A".
  const std::vector<std::string> strings{"", "plain", "with  spaces ", "100%", "%41", "line\nbreak", bytes};
  for (size_t i = 0; i < ints.size(); ++i) settings().setInt("int" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) settings().setFloat("float" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < strings.size(); ++i) settings().setString("string" + std::to_string(i), strings[i]);
  settings().setBool("yes", true);
  settings().setBool("no", false);
  settings().setInt("key with spaces % and\nnewline", 7);

  reopen();
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(settings().getInt("int" + std::to_string(i)), ints[i]);
  // The floats are compared exactly, not within a tolerance, so the stored form must keep enough
  // digits to give back the same value.
  for (size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(settings().getFloat("float" + std::to_string(i)), floats[i]);
  for (size_t i = 0; i < strings.size(); ++i)
    EXPECT_EQ(settings().getString("string" + std::to_string(i)), strings[i]) << i;
  EXPECT_TRUE(settings().getBool("yes"));
  EXPECT_TRUE(settings().has("no"));
  // The fallback is the opposite of the stored value, so false can only come from the store.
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
  // The int 3 is asked for as a bool with both fallbacks. Each comes back unchanged, which shows
  // that the getter does not convert between types.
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
  // Setting a key twice gives two lines, and flush gives one of its own. A newline inside a value
  // is written as %0A so that an entry stays on one line, while spaces are left as they are.
  EXPECT_EQ(events("setting"),
            (std::vector<std::string>{"BG_Sound = true", "BG_Sound = false", "Level_Index = -2",
                                      "volume = 0.1", "who = a b%0Ac", "flush"}));
  EXPECT_EQ(settings().dump(), "BG_Sound = false\nLevel_Index = -2\nvolume = 0.1\nwho = a b%0Ac\n");
}

TEST_F(SettingsTest, EraseReachesTheFile) {
  seedThree();
  settings().erase("BG_Sound");
  // No flush is called before this, so the erase has to reach the file without one.
  reopen();
  EXPECT_FALSE(settings().has("BG_Sound"));
  EXPECT_EQ(settings().getInt("Level_Index"), 3);
}

// Every flipped byte and every cut of the store is read from the previous copy: the values
// written before the last good write survive, and one line says what happened.
TEST_F(SettingsTest, ADamagedStoreIsReadFromItsPreviousCopy) {
  seedThree();
  // This fourth write makes the two files differ: the store now says 4 and the copy 3. Reading 3
  // later proves which of them was used.
  settings().setInt("Level_Index", 4);
  const std::string good = readBytes(storePath());
  const std::string previous = readBytes(storePath() + ".previous");
  const std::string before = "BG_Sound = true\nLevel_Index = 3\nname = Playroom\n";
  std::vector<std::pair<std::string, std::string>> damaged;
  for (size_t i = 0; i < good.size(); ++i) {
    std::string flipped = good;
    // Flipping the lowest bit is the mildest damage: an ASCII '4' (0x34) turns into '5' (0x35), so
    // the text can still look well formed. Noticing it takes more than parsing.
    flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
    damaged.emplace_back("byte " + std::to_string(i) + " flipped", flipped);
  }
  // The full length is left out because that would be the undamaged file. Length 0 is included: an
  // empty store counts as damaged, not as missing.
  for (size_t length = 0; length < good.size(); ++length)
    damaged.emplace_back("cut to " + std::to_string(length), good.substr(0, length));
  damaged.emplace_back("junk appended", good + "i extra 1\n");
  damaged.emplace_back("other program's file",
                       "<?xml version=\"1.0\"?>\n<map><int name=\"Level_Index\" value=\"3\"/></map>\n");
  // The length is given because the bytes contain nulls, at which a plain C string would end.
  damaged.emplace_back("binary noise", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    writeBytes(storePath(), bytes);
    reopen();
    ASSERT_EQ(settings().dump(), before);
    // One line in every pass also shows that the log starts anew with each reopen.
    ASSERT_EQ(events("log"),
              std::vector<std::string>{"W engine settings file damaged; read the previous copy"});
  }
  // The passes above only load. The copy must come out of them unchanged, since each pass read its
  // values from the copy the one before had left.
  EXPECT_EQ(readBytes(storePath() + ".previous"), previous);

  // The next write repairs the store from what was read.
  settings().setInt("after", 1);
  reopen();
  // Keys are listed in byte order, capitals first, which puts "after" behind Level_Index and
  // before name.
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
  // With neither file there, as on a first start, the load says nothing. A missing store is worth
  // a line only when a copy exists, whether or not that copy can be used.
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
      // Both paths are set in every pass, so no case sees the files of the one before. Removing a
      // file that is not there merely returns an error.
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
  // This builds on the last case, "neither": the engine runs with no values and no files, so the
  // new key is the only one in the dump.
  settings().setInt("after", 1);
  reopen();
  EXPECT_EQ(settings().dump(), "after = 1\n");
}

// A store that is there but cannot be read is never opened where that could block, says why,
// and is read from its previous copy; the first write moves that very file aside, not over it.
TEST_F(SettingsTest, AStoreThatCannotBeReadIsSetAsideAndItsCopyRead) {
  struct Case {
    const char* name;
    Unreadable kind;
    bool copy;
    std::string why;
  };
  // Where the file type alone rules out reading, the reason names the type. The cases that fail on
  // opening or reading give the system's error text instead.
  const std::vector<Case> cases{
      {"directory", Unreadable::Directory, true, "not a regular file (a directory)"},
      {"FIFO", Unreadable::Fifo, true, "not a regular file (a FIFO)"},
      {"socket", Unreadable::Socket, true, "not a regular file (a socket)"},
      {"device", Unreadable::Device, true, "not a regular file (a device)"},
      {"no permission", Unreadable::NoPermission, true, "Permission denied"},
      {"I/O error", Unreadable::IoError, true, "Input/output error"},
      {"link to itself", Unreadable::LinkLoop, true, "Too many levels of symbolic links"},
      {"directory, no copy", Unreadable::Directory, false, "not a regular file (a directory)"},
  };
  seedThree();
  settings().setInt("Level_Index", 4);
  const std::string previous = readBytes(storePath() + ".previous");
  const std::string before = "BG_Sound = true\nLevel_Index = 3\nname = Playroom\n";
  const std::string aside = storePath() + ".unreadable";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last pass may have left a directory with a file in it, which only remove_all deletes.
    // For a link it removes the link itself and never touches the device or memory file behind it.
    fs::remove_all(storePath());
    fs::remove_all(aside);
    // The copy is put back each time because the writes of the last pass have replaced it.
    if (c.copy)
      writeBytes(storePath() + ".previous", previous);
    else
      fs::remove(storePath() + ".previous");
    std::unique_ptr<FifoPartner> partner = makeUnreadable(c.kind, storePath());
    const ino_t store = inodeOf(storePath());
    ASSERT_NE(store, 0u);
    // Root reads past a mode of 0 unless it gives up that power.
    WithoutFileOverride asRoot;
    reopen();
    if (partner) partner->release(storePath());
    EXPECT_EQ(events("log"), std::vector<std::string>{
                                 "W engine settings file unreadable: " + c.why +
                                 (c.copy ? "; read the previous copy" : "; starting empty") +
                                 "; the first write sets it aside as " + aside + " or the next free name"});
    EXPECT_EQ(settings().dump(), c.copy ? before : "");

    settings().setInt("after", 1);
    EXPECT_TRUE(settings().lastWriteOk());
    // The same inode under the new name shows that the file was renamed, not copied. For a link
    // this is the inode of the link itself.
    EXPECT_EQ(inodeOf(aside), store);
    reopen();
    EXPECT_EQ(settings().dump(),
              c.copy ? "BG_Sound = true\nLevel_Index = 3\nafter = 1\nname = Playroom\n" : "after = 1\n");
    EXPECT_TRUE(events("log").empty());
    settings().erase("after");
  }
}

// A file set aside earlier keeps its name, and so does one that takes the next free name between
// the load and the first write: the write sets the store or its copy aside under the name free
// then, says where, and the values reach the disk.
TEST_F(SettingsTest, SettingAsideNeverReplacesAFileAndTakesTheNameFreeAtTheWrite) {
  const std::string copy = storePath() + ".previous";
  struct Case {
    const char* name;
    std::string unreadable, storeSaid, copySaid, what;
  };
  const std::vector<Case> cases{
      {"store", storePath(), "unreadable: not a regular file (a directory)", "; read the previous copy",
       "settings file"},
      {"copy", copy, "damaged",
       "; previous copy unreadable: not a regular file (a directory); starting empty",
       "previous settings copy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files set aside in the last pass would occupy names and shift the numbers expected below.
    // Reopening on the emptied directory also drops the values still held in memory.
    fs::remove_all(writableDir);
    fs::create_directory(writableDir);
    reopen();
    seedThree();
    const std::string aside = c.unreadable + ".unreadable";
    writeBytes(aside, "set aside earlier");
    // The state of the copy is reported only when the store is not good, so the store has to be
    // damaged as well in this case.
    if (c.unreadable == copy) writeBytes(storePath(), "damaged");
    fs::remove(c.unreadable);
    makeUnreadable(Unreadable::Directory, c.unreadable);
    reopen();
    EXPECT_EQ(events("log"), std::vector<std::string>{"W engine settings file " + c.storeSaid + c.copySaid +
                                                      "; the first write sets " +
                                                      (c.unreadable == copy ? "the copy" : "it") +
                                                      " aside as " + aside + ".2 or the next free name"});

    // The load has just announced ".2" as the likely name. Taking it now forces the write to look
    // again and settle on ".3".
    writeBytes(aside + ".2", "came meanwhile");
    clearLog();
    settings().setInt("after", 1);
    EXPECT_TRUE(settings().lastWriteOk());
    EXPECT_EQ(events("log"), std::vector<std::string>{"W engine set the unreadable " + c.what + " aside as " +
                                                      aside + ".3"});
    EXPECT_EQ(readBytes(aside), "set aside earlier");
    EXPECT_EQ(readBytes(aside + ".2"), "came meanwhile");
    EXPECT_EQ(readBytes(aside + ".3/inside"), "kept");
    reopen();
    EXPECT_TRUE(events("log").empty());
    EXPECT_EQ(settings().getInt("after"), 1);
    // With the store unreadable, the values come from the copy, which has Level_Index. With the
    // copy unreadable and the store damaged, the load started empty and only "after" is there.
    EXPECT_EQ(settings().has("Level_Index"), c.unreadable == storePath());
  }
}

// Where the store cannot be set aside at all, it stays where it is, and the values wait in
// memory for the next try.
TEST_F(SettingsTest, AStoreThatCannotBeSetAsideKeepsTheValuesForTheNextTry) {
  seedThree();
  fs::remove(storePath());
  makeUnreadable(Unreadable::Directory, storePath());
  reopen();
  clearLog();
  // Renaming an entry needs write permission on its directory, so taking that away is what stops
  // the store from being set aside.
  ASSERT_EQ(chmod(writableDir.c_str(), 0555), 0);
  {
    WithoutFileOverride asRoot;
    settings().setInt("after", 1);
  }
  chmod(writableDir.c_str(), 0755);
  EXPECT_FALSE(settings().lastWriteOk());
  EXPECT_EQ(events("log"),
            std::vector<std::string>{"W engine cannot set the unreadable settings file aside as " +
                                     storePath() + ".unreadable: Permission denied"});
  EXPECT_TRUE(fs::is_directory(storePath()));
  EXPECT_EQ(settings().getInt("after"), 1);

  // No value changes here: flush alone retries both steps, setting the directory aside and writing
  // the store.
  settings().flush();
  EXPECT_TRUE(settings().lastWriteOk());
  EXPECT_TRUE(fs::is_directory(storePath() + ".unreadable"));
  reopen();
  // The key name is absent because the copy dates from before the third set of seedThree.
  EXPECT_EQ(settings().dump(), "BG_Sound = true\nLevel_Index = 3\nafter = 1\n");
}

// With the store not good, a copy that cannot be read is said in the same line, never hangs the
// load, and is set aside at the first write as the store would be.
TEST_F(SettingsTest, APreviousCopyThatCannotBeReadIsSaidAndSetAside) {
  const std::string copy = storePath() + ".previous";
  const std::string storeAside = storePath() + ".unreadable", copyAside = copy + ".unreadable";
  struct Case {
    const char* name;
    Unreadable kind;
    std::string store;  // "-": none, "dir": a directory
    std::string storeSaid, copyWhy;
  };
  const std::vector<Case> cases{
      {"FIFO", Unreadable::Fifo, "damaged", "damaged", "not a regular file (a FIFO)"},
      {"FIFO, no store", Unreadable::Fifo, "-", "missing", "not a regular file (a FIFO)"},
      {"socket", Unreadable::Socket, "damaged", "damaged", "not a regular file (a socket)"},
      {"no permission, store unreadable too", Unreadable::NoPermission, "dir",
       "unreadable: not a regular file (a directory)", "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(writableDir);
    fs::create_directory(writableDir);
    if (c.store == "dir")
      makeUnreadable(Unreadable::Directory, storePath());
    else if (c.store != "-")
      writeBytes(storePath(), c.store);
    std::unique_ptr<FifoPartner> partner = makeUnreadable(c.kind, copy);
    const ino_t kept = inodeOf(copy);
    WithoutFileOverride asRoot;
    reopen();
    if (partner) partner->release(copy);
    EXPECT_EQ(events("log"),
              std::vector<std::string>{
                  "W engine settings file " + c.storeSaid + "; previous copy unreadable: " + c.copyWhy +
                  "; starting empty; the first write sets " +
                  (c.store == "dir"
                       ? "them aside as " + storeAside + " and " + copyAside + " or the next free names"
                       : "the copy aside as " + copyAside + " or the next free name")});
    EXPECT_EQ(settings().dump(), "");
    settings().setInt("after", 1);
    // A second write follows so that the checks below see the file set aside still in place after
    // a later write, not just after the one that moved it.
    settings().setInt("after", 2);
    EXPECT_EQ(inodeOf(copyAside), kept);
    // A directory may stand under the store's aside name only when the store itself was one; a
    // damaged or missing store must leave none there.
    EXPECT_EQ(c.store == "dir", fs::is_directory(storeAside));
    reopen();
    EXPECT_EQ(settings().getInt("after"), 2);
  }
}

// The copy is written before the store at every write; when it cannot be, that is said once, and
// the store is written all the same.
TEST_F(SettingsTest, AFailedWriteOfThePreviousCopyIsLogged) {
  seedThree();
  const std::string copy = storePath() + ".previous";
  fs::remove(copy);
  // There is no reopen after this, so no load has seen the directory and marked it to be set
  // aside. The write runs into it instead, which gives the error "Is a directory".
  makeUnreadable(Unreadable::Directory, copy);
  settings().setInt("Level_Index", 5);
  settings().setInt("Level_Index", 6);
  EXPECT_EQ(events("log"), std::vector<std::string>{"W engine cannot write the previous settings copy " +
                                                    copy + ": Is a directory"});
  EXPECT_TRUE(settings().lastWriteOk());
  reopen();
  EXPECT_EQ(settings().getInt("Level_Index"), 6);
  // The directory is still in the copy's place, yet a good store loads without a word about it.
  EXPECT_TRUE(events("log").empty());
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileWholeAndFlushRetries) {
  seedThree();
  const std::string before = readBytes(storePath());
  {
    // Room for less than the new file: the write of the temporary file fails part-way.
    FileSizeLimit limit(before.size());
    // 4096 bytes for the name alone exceed the limit, which is the size of the old store. The
    // limit ends with the block, so the flush further down can succeed.
    settings().setString("name", std::string(4096, 'x'));
  }
  EXPECT_FALSE(settings().lastWriteOk());
  EXPECT_EQ(readBytes(storePath()), before);
  // The half-written temporary file must be gone too, not only the store unharmed.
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
  seedThree();
  const std::string before = readBytes(storePath());
  // This mode forbids creating and renaming entries but not writing into a file that already
  // exists. A store overwritten in place would therefore show up in the comparison below.
  ASSERT_EQ(chmod(writableDir.c_str(), 0555), 0);
  {
    WithoutFileOverride asRoot;
    settings().setInt("Level_Index", 9);
  }
  // Restoring the mode does not retry anything; lastWriteOk() still reports the write made inside
  // the block.
  chmod(writableDir.c_str(), 0755);
  EXPECT_FALSE(settings().lastWriteOk());
  EXPECT_EQ(readBytes(storePath()), before);
  EXPECT_EQ(filesIn(writableDir), (std::set<std::string>{"UserDefault.store", "UserDefault.store.previous"}));
}

}  // namespace
