/*
 * Reads the source tree as plain text and checks three rules: which folder may include which, that
 * headers form no cycle, and that engine files do not call Engine::get(). includesUnder gathers
 * the quoted includes that layerViolations and headerCycle then judge, while the Engine::get()
 * check scans the files itself. Each check takes the root as a parameter, so the same code runs on
 * the real tree and on small trees that the fixture writes to a temporary folder to show that
 * breaches are found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game folders, as the top CMakeLists.txt lists them.
std::vector<std::string> gameFolders() {
  // The macro is one string of folder names with white space between them; an empty string gives
  // no games.
  std::istringstream list(PLAYROOM_GAMES);
  return {std::istream_iterator<std::string>(list), std::istream_iterator<std::string>()};
}

// The folders each source folder may include from: its own and the layers below it.
std::map<std::string, std::set<std::string>> mayInclude() {
  std::map<std::string, std::set<std::string>> rules;
  rules["engine"] = {"engine"};
  rules["frame"] = {"engine", "frame"};
  std::set<std::string> belowApp = {"engine", "frame", "app"};
  for (const std::string& game : gameFolders()) {
    // A game may not include another game: with music and sorting in the list, music gets engine,
    // frame and music only.
    rules[game] = {"engine", "frame", game};
    belowApp.insert(game);
  }
  // Copied before host is added, so app may include the games but not host.
  rules["app"] = belowApp;
  belowApp.insert("host");
  rules["host"] = belowApp;
  return rules;
}

struct Include {
  std::string from;  // a path from the root
  std::string to;    // as written
};

// The quoted includes of every C++ file in the layer folders under root.
std::vector<Include> includesUnder(const fs::path& root) {
  // Blanks are allowed before and after the #, and only quoted paths match, so <vector> is passed
  // over. A line that starts with // does not match either.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const auto& [folder, allowed] : mayInclude()) {
    // The small trees of the tests below hold only some of the folders.
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      // m points into line, so its text is copied into found before the next getline overwrites
      // it.
      while (std::getline(in, line))
        if (std::regex_search(line, m, kInclude))
          found.push_back({fs::relative(entry.path(), root).generic_string(), m[1]});
    }
  }
  return found;
}

// "engine/Node.h" gives "engine"; a path without a slash comes back whole.
std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// "from includes to" for each include that runs upward or sideways.
std::vector<std::string> layerViolations(const fs::path& root) {
  auto rules = mayInclude();
  std::vector<std::string> wrong;
  for (const Include& inc : includesUnder(root)) {
    // An include without a folder names a file beside the includer.
    if (inc.to.find('/') == std::string::npos) continue;
    // A folder that no rule names, such as tests, is in none of the sets and so counts as a
    // violation.
    if (!rules[folderOf(inc.from)].count(folderOf(inc.to))) wrong.push_back(inc.from + " includes " + inc.to);
  }
  return wrong;
}

// A cycle of headers that include one another, as "a.h -> b.h -> a.h"; empty when none.
std::string headerCycle(const fs::path& root) {
  // Edges run only from headers to files that exist under root as written. A .cpp file cannot be
  // part of a cycle, since the search follows headers alone.
  std::map<std::string, std::vector<std::string>> graph;
  for (const Include& inc : includesUnder(root))
    if (fs::path(inc.from).extension() == ".h" && fs::exists(root / inc.to))
      graph[inc.from].push_back(inc.to);
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::string cycle;
  // Depth-first search that returns true as soon as a cycle is found. A header met again while
  // still on the path closes a cycle; one already done was searched to its end and is not entered
  // again.
  std::function<bool(const std::string&)> visit = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    for (const std::string& next : graph[node]) {
      if (state[next] == 1) {
        // The cycle starts where next stands on the path, which drops the headers that merely lead
        // into it. With path X, A, B and next A, the text is "A -> B -> A".
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
          cycle += *it + " -> ";
        cycle += next;
        return true;
      }
      if (state[next] == 0 && visit(next)) return true;
    }
    path.pop_back();
    state[node] = 2;
    return false;
  };
  // visit can add headers without includes to graph while this loop walks it; inserting into a
  // std::map keeps its iterators valid. The map's order also makes the first header by name the
  // starting point, so the text is the same on each run.
  for (const auto& [node, edges] : graph)
    if (state[node] == 0 && visit(node)) break;
  return cycle;
}

// The engine's files other than Engine's own that reach a service through Engine::get(), as
// "file:line"; inside the engine a service keeps what it was built with, the rest uses Current<T>.
std::vector<std::string> engineFilesReachingTheEngine(const fs::path& root) {
  // The word boundary lets engine::Engine::get( match but not MyEngine::get(, and blanks may stand
  // before the parenthesis.
  static const std::regex kReach(R"re(\bEngine::get\s*\()re");
  std::vector<std::string> found;
  if (!fs::is_directory(root / "engine")) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / "engine")) {
    std::string ext = entry.path().extension().string();
    std::string stem = entry.path().stem().string();
    if ((ext != ".h" && ext != ".cpp") || stem == "Engine") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      // Drops a trailing comment. Without one, find gives npos and substr keeps the whole line.
      std::string code = line.substr(0, line.find("//"));
      if (std::regex_search(code, kReach))
        found.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(number));
    }
  }
  // Directory order is unspecified, so the list is sorted to be comparable. It sorts as text:
  // "a.h:10" comes before "a.h:2".
  std::sort(found.begin(), found.end());
  return found;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

class LayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("playroom-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name can come up again in a later run, and files left from before would be read as part
    // of this tree.
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces a file that already exists, which the cycle test uses to change its headers. The
  // stream is a temporary that closes at the end of its statement, so the text is on disk before a
  // check reads it.
  void write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }

  fs::path root_;
};

TEST_F(LayersTest, TheTreeIncludesOnlyDownwardAndHasNoHeaderCycle) {
  std::vector<std::string> wrong = layerViolations(PLAYROOM_SOURCE_DIR);
  EXPECT_TRUE(wrong.empty()) << "includes that run upward or sideways:" << joined(wrong);
  std::string cycle = headerCycle(PLAYROOM_SOURCE_DIR);
  EXPECT_EQ(cycle, "") << "headers that include one another";
  std::vector<std::string> reaching = engineFilesReachingTheEngine(PLAYROOM_SOURCE_DIR);
  EXPECT_TRUE(reaching.empty()) << "engine files that reach a service through Engine::get():"
                                << joined(reaching);
}

TEST_F(LayersTest, AnEngineFileReachingTheEngineIsFoundButNotEngineItselfOrTheLayersAbove) {
  write("engine/Engine.cpp", "Engine& Engine::get() { return *current; }\nEngine::get().audio();\n");
  write("engine/Label.cpp", "#include \"engine/Label.h\"\n\nvoid f() { Engine::get().log(); }\n");
  write("engine/Sprite.h", "// Engine::get() is not used here\nint x = Engine::get ().y;\n");
  write("engine/Node.cpp", "Current<Director>::need();\n");
  write("frame/Praise.cpp", "Engine::get().audio();\n");
  EXPECT_EQ(engineFilesReachingTheEngine(root_),
            (std::vector<std::string>{"engine/Label.cpp:3", "engine/Sprite.h:2"}));
}

TEST_F(LayersTest, UpwardAndSidewaysIncludesAreFound) {
  write("engine/Node.h", "#include \"engine/Types.h\"\n#include \"frame/ActivityScene.h\"\n");
  write("frame/ActivityScene.h", "#include \"engine/Node.h\"\n#include \"app/MainMenu.h\"\n");
  write("sorting/Parashoot.cpp", "#include \"sorting/Parashoot.h\"\n  #  include \"molehole/Hole.h\"\n");
  // None of these three is a breach: frame lies below the games, <vector> is not quoted and
  // Rhyme.h names no folder.
  write("music/Rhyme.cpp", "#include \"frame/Praise.h\"\n#include <vector>\n#include \"Rhyme.h\"\n");
  write("app/LevelScreen.cpp", "#include \"music/Rhyme.h\"\n#include \"host/Script.h\"\n");
  write("host/Glue.cpp", "#include \"app/Globals.h\"\n#include \"tests/support/EngineTest.h\"\n");

  std::vector<std::string> wrong = layerViolations(root_);
  std::sort(wrong.begin(), wrong.end());
  EXPECT_EQ(wrong, (std::vector<std::string>{
                       "app/LevelScreen.cpp includes host/Script.h",
                       "engine/Node.h includes frame/ActivityScene.h",
                       "frame/ActivityScene.h includes app/MainMenu.h",
                       "host/Glue.cpp includes tests/support/EngineTest.h",
                       "sorting/Parashoot.cpp includes molehole/Hole.h",
                   }));
}

TEST_F(LayersTest, AHeaderCycleIsFound) {
  write("engine/A.h", "#include \"engine/B.h\"\n");
  write("engine/B.h", "#include \"engine/C.h\"\n");
  write("engine/C.h", "#include \"engine/A.h\"\n");
  // D leads into the cycle but is not part of it, so it does not appear in the text.
  write("engine/D.h", "#include \"engine/A.h\"\n");
  EXPECT_EQ(headerCycle(root_), "engine/A.h -> engine/B.h -> engine/C.h -> engine/A.h");
  // C now leads to D instead of A, and D's include of A closes the longer cycle.
  write("engine/C.h", "#include \"engine/D.h\"\n");
  EXPECT_EQ(headerCycle(root_), "engine/A.h -> engine/B.h -> engine/C.h -> engine/D.h -> engine/A.h");
  write("engine/D.h", "\n");
  EXPECT_EQ(headerCycle(root_), "");
}

}  // namespace
