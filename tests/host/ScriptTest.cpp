#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/Application.h"
#include "host/Options.h"
#include "host/Script.h"
#include "tests/support/EngineTest.h"

namespace {

using Strings = std::vector<std::string>;

// An app that answers like the real one where the script reaches it: background and
// foreground stop and start the loop, and the back key ends the app.
class StandInApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { engine::director().stopAnimation(); }
  void applicationWillEnterForeground() override { engine::director().startAnimation(); }
};

// What a scene's listeners receive: the phase, finger and GL point of each touch.
struct Received {
  std::string phase;
  int id;
  engine::Vec2 at;
};

class ScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hooks.launch = [this] {
      ++launches;
      // Read inside the hook, this keeps the setting as it stood at the moment of launch, which
      // lets a test tell lines that ran before the launch from lines that ran after it.
      launchedWith = settings().getInt("prepared");
      app = std::make_unique<StandInApp>();
      runListeningScene();
    };
    hooks.holdJava = [this] { javaCalls.push_back("hold"); };
    hooks.releaseJava = [this] { javaCalls.push_back("release"); };
    // The table holds the field's address, so a script's "global Level_Index 3" shows up directly
    // in levelIndex.
    hooks.globals = {{"Level_Index", &levelIndex}};
  }
  void TearDown() override {
    // The script and the app go first, while the engine they work on is still up; the base class
    // then takes the engine down.
    script.reset();
    app.reset();
    EngineTest::TearDown();
  }

  // A root scene (with a layer) whose listeners record every touch and end the app on the
  // back key.
  void runListeningScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    auto* touches = engine::EventListenerTouchAllAtOnce::create();
    // Builds one callback for each phase. The phase is kept as a pointer, which is sound because
    // the arguments are string literals and outlive the listeners.
    auto record = [this](const char* phase) {
      return [this, phase](const std::vector<engine::Touch*>& ts, engine::Event*) {
        for (engine::Touch* t : ts) received.push_back({phase, t->getId(), t->getLocation()});
      };
    };
    touches->onTouchesBegan = record("began");
    touches->onTouchesMoved = record("moved");
    touches->onTouchesEnded = record("ended");
    touches->onTouchesCancelled = record("cancelled");
    eng().events().addEventListenerWithSceneGraphPriority(touches, scene);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](int code, engine::Event*) {
      // Other keys are let through without effect, so a script can send "key 27" and go on
      // running.
      if (code == engine::kKeyBack) engine::director().end();
    };
    eng().events().addEventListenerWithSceneGraphPriority(keys, scene);
    eng().director().runWithScene(scene);
  }

  // Loads and runs a script; its output is kept in `out`.
  bool run(const std::string& text) {
    // The script is made at the first run and not in SetUp, so a test can still add a hook before
    // it, as the one for stop requests does.
    if (!script) script = std::make_unique<host::Script>(hooks, out);
    return script->execute(text);
  }
  Strings outputLines() const {
    Strings lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  host::ScriptHooks hooks;
  std::ostringstream out;
  std::unique_ptr<host::Script> script;
  std::unique_ptr<StandInApp> app;
  int launches = 0;
  int launchedWith = 0;
  int levelIndex = 0;
  Strings javaCalls;
  std::vector<Received> received;
};

TEST_F(ScriptTest, ABadLineIsNamedAndNothingOfTheScriptRuns) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Line numbers count comments and blank lines, so the wait on the third line is reported as
  // script:3. The message quotes the line without its indent but with its trailing comment. The
  // range cases sit just past the limit: 4294967296 is one more than 32 unsigned bits hold,
  // 2147483648 one more than 31 bits hold. The last two cases are well-formed lines refused for
  // their place relative to the launch.
  const Case cases[] = {
      {"launch\njump 1 2", "script:2: unknown command: jump 1 2"},
      {"# a comment\n\n  wait   # no seconds", "script:3: wrong number of arguments: wait   # no seconds"},
      {"tap 10", "script:1: wrong number of arguments: tap 10"},
      {"quit now", "script:1: wrong number of arguments: quit now"},
      {"tap 10 ten", "script:1: a point is two numbers: tap 10 ten"},
      {"drag 0 0 @ 5 5 x", "script:1: seconds are a number of at least 0: drag 0 0 @ 5 5 x"},
      {"wait -1", "script:1: seconds are a number of at least 0: wait -1"},
      {"wait nan", "script:1: seconds are a number of at least 0: wait nan"},
      {"frames 1.5", "script:1: frames are a count: frames 1.5"},
      {"down 1 2 -1", "script:1: a finger is a number of at least 0: down 1 2 -1"},
      {"key back", "script:1: a key code is a number: key back"},
      {"random dice 4", "script:1: the source is arc4 or rand: random dice 4"},
      {"random arc4 4294967296", "script:1: a value is out of the source's range: random arc4 4294967296"},
      {"random rand 2147483648", "script:1: a value is out of the source's range: random rand 2147483648"},
      {"set K float 1", "script:1: the type is int or bool: set K float 1"},
      {"set K bool yes", "script:1: a bool value is true or false: set K bool yes"},
      {"set K int 1.5", "script:1: an int value is a whole number: set K int 1.5"},
      {"global Level_Idx 2", "script:1: no such global: global Level_Idx 2"},
      {"global Level_Index two", "script:1: a global's value is a whole number: global Level_Index two"},
      {"launch\nwait 1\nlaunch", "script:3: the app is launched already: launch"},
      {"background\nlaunch", "script:1: the app is not launched yet: background"},
  };
  for (const Case& c : cases) {
    host::Script fresh(hooks, out);
    // Loading alone must find the error; no case here is run.
    EXPECT_FALSE(fresh.load(c.script)) << c.script;
    EXPECT_EQ(fresh.error(), c.error);
  }

  // The good lines before a bad one do not run either.
  host::Script bad(hooks, out);
  EXPECT_FALSE(bad.load("set prepared int 1\nglobal Level_Index 5\nlaunch\ntap 1 1\nbogus"));
  // Running after a failed load must do nothing, so the two preparing lines and the launch that
  // stand before the bad line leave no trace.
  bad.run();
  EXPECT_EQ(launches, 0);
  EXPECT_FALSE(settings().has("prepared"));
  EXPECT_EQ(levelIndex, 0);
  EXPECT_TRUE(lines().empty());
}

TEST_F(ScriptTest, PreparingLinesRunBeforeTheLaunchAndAScriptWithoutOneLaunchesFirst) {
  ASSERT_TRUE(run("set prepared int 7\nglobal Level_Index 3\nlaunch\nframes 1\nstack"));
  EXPECT_EQ(launches, 1);
  // The hook saw 7, so the set line had been carried out before the launch.
  EXPECT_EQ(launchedWith, 7);
  EXPECT_EQ(levelIndex, 3);

  // Later scripts of the same run do not launch again.
  ASSERT_TRUE(run("frames 1"));
  EXPECT_EQ(launches, 1);

  host::Script other(hooks, out);
  // Whether a launch is due is decided for each host::Script, so this second one launches again
  // although the engine is the same. Its text has no launch line, so the launch comes first: the
  // hook still reads the old 7, and only then is 9 stored.
  ASSERT_TRUE(other.execute("set prepared int 9"));
  EXPECT_EQ(launches, 2);
  EXPECT_EQ(launchedWith, 7);
  EXPECT_EQ(settings().getInt("prepared"), 9);
}

TEST_F(ScriptTest, EventsArePrintedOneLineEachWithTheClockAndTheInputsAmongThem) {
  // At 60 frames a second the times show what each command costs. The tap starts at 0.500 and
  // takes two frames, to 0.533. The set takes none, so the key carries the same time, and its own
  // two frames lead to 0.567. The back key ends the app at 0.600, so the stack command after it
  // prints nothing.
  ASSERT_TRUE(run("launch\nwait 0.5\ntap 568 320\nset BG_Sound bool false\nkey 27\nback\nstack"));
  EXPECT_EQ(outputLines(), (Strings{
                               "t=0.000 scene run Layer [Layer]",
                               "t=0.500 touch tap 568 320",
                               "t=0.533 setting BG_Sound = false",
                               "t=0.533 key 27",
                               "t=0.567 key back",
                               "t=0.600 scene end []",
                           }));
  // The same lines as the event log the tests read.
  EXPECT_EQ(outputLines(), lines());
}

TEST_F(ScriptTest, ThePrintersShowTheStackTheTreeAndTheSettings) {
  // The one frame makes the launched scene the running one, which the lines below need to reach
  // its layer. The clock still reads 0.000 after it.
  ASSERT_TRUE(run("set BG_Sound bool true\nset MemoryTheam int 2\nlaunch\nframes 1"));
  engine::Sprite* sprite = engine::Sprite::create("Star_2.png");
  sprite->setPosition(10, 20);
  // Scale, visibility, order and tag are given unusual values because the tree prints them only
  // where they differ from the default; the scene and layer lines show none of them.
  sprite->setScale(0.5f);
  sprite->setTag(3);
  sprite->setVisible(false);
  running()->getChildren().front()->addChild(sprite, 4);
  // The same script goes on writing to this stream, so emptying it leaves only what the three
  // printing commands add.
  out.str("");
  ASSERT_TRUE(run("stack\ntree\nsettings"));
  EXPECT_EQ(outputLines(),
            (Strings{
                "t=0.000 stack",
                "  Layer",
                "t=0.000 tree",
                "  Scene pos (0, 0) size 1136x640 anchor (0, 0)",
                "    Layer pos (0, 0) size 1136x640 anchor (0, 0)",
                "      Sprite Star_2.png pos (10, 20) size 100x100 anchor (0.5, 0.5) scale 0.5 "
                "hidden z 4 tag 3",
                "t=0.000 settings",
                "  BG_Sound = true",
                "  MemoryTheam = 2",
            }));
}

TEST_F(ScriptTest, AShotReplacesOnlyARegularFileAndNeverTheSettingsStoreOrWhatWasSetAsideOfIt) {
  ASSERT_TRUE(run("set Level int 3\nlaunch\nframes 1"));
  const std::string store = writableDir + "/UserDefault.store";
  std::ifstream in(store, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as the declaration
  // of a function.
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The link's target does not exist yet. The shot through the link must be refused, and the later
  // shot to picture.png itself must succeed.
  std::filesystem::create_symlink(writableDir + "/picture.png", writableDir + "/link.png");
  std::filesystem::create_directory(writableDir + "/folder.png");
  // A hard link has a harmless name but is the same file as the store, so it can be recognised
  // only by comparing files, not paths.
  std::filesystem::create_hard_link(store, writableDir + "/store.png");
  out.str("");
  // A refused shot does not stop the script: all eight are tried, and only the last one writes a
  // picture. The path with "/./" shows that another spelling of a kept name is refused too.
  ASSERT_TRUE(run("shot /dev/null\nshot " + store + "\nshot " + writableDir + "/store.png\nshot " +
                  writableDir + "/./UserDefault.store.previous\nshot " + writableDir + "/link.png\nshot " +
                  writableDir + "/folder.png\nshot " + writableDir + "/UserDefault.store.unreadable\nshot " +
                  writableDir + "/picture.png"));
  const std::string kept = " failed: the name is kept for the settings store";
  EXPECT_EQ(
      outputLines(),
      (Strings{
          "t=0.000 shot /dev/null failed: not a regular file (a device)", "t=0.000 shot " + store + kept,
          "t=0.000 shot " + writableDir + "/store.png failed: the file is another name of the settings store",
          "t=0.000 shot " + writableDir + "/./UserDefault.store.previous" + kept,
          "t=0.000 shot " + writableDir + "/link.png failed: not a regular file (a link)",
          "t=0.000 shot " + writableDir + "/folder.png failed: not a regular file (a directory)",
          "t=0.000 shot " + writableDir + "/UserDefault.store.unreadable" + kept,
          "t=0.000 shot " + writableDir + "/picture.png ok"}));
  // The failure is remembered although the last shot went well.
  EXPECT_TRUE(script->shotFailed());
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_symlink(writableDir + "/link.png"));
  // The store is read afresh and compared byte for byte, since a refusal that came after opening
  // the file for writing would already have emptied it.
  std::ifstream again(store, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), stored);
  EXPECT_FALSE(std::filesystem::exists(writableDir + "/UserDefault.store.previous"));
  EXPECT_FALSE(std::filesystem::exists(writableDir + "/UserDefault.store.unreadable"));
}

TEST_F(ScriptTest, PointsAreDesignUnitsOrWithAnAtWindowUnits) {
  // Each axis has its own scale in this window: 568 / 1136 = 0.5 across and 480 / 640 = 0.75 up.
  // The design point 568 320 therefore arrives at (284, 240) and 1136 0 at (568, 0), while @100 50
  // is taken as it stands.
  restartEngine({568, 480});
  ASSERT_TRUE(run("launch\nframes 1\ntap 568 320\ntap @100 50\ndown 1136 0 2\nframes 1"));
  // Two taps give a began and an ended each, and the finger put down last gives only a began.
  ASSERT_EQ(received.size(), 5u);
  EXPECT_EQ(received[0].phase, "began");
  EXPECT_EQ(received[0].at, engine::Vec2(284, 240));
  EXPECT_EQ(received[1].phase, "ended");
  EXPECT_EQ(received[1].at, engine::Vec2(284, 240));
  EXPECT_EQ(received[2].at, engine::Vec2(100, 50));
  EXPECT_EQ(received[4].phase, "began");
  EXPECT_EQ(received[4].id, 2);
  EXPECT_EQ(received[4].at, engine::Vec2(568, 0));
}

TEST_F(ScriptTest, ADragMovesEveryFrameAlongItsLine) {
  // A drag of 0.05 seconds lasts three frames, so the 300 units are covered in steps of 100: 200,
  // 300, 400. The finger then lifts where it last moved to. The start is in design units and the
  // end in window units, which agree at this window size.
  ASSERT_TRUE(run("launch\nframes 1\ndrag 100 100 @400 100 0.05"));
  std::vector<float> xs;
  Strings phases;
  for (const Received& r : received) phases.push_back(r.phase), xs.push_back(r.at.x);
  EXPECT_EQ(phases, (Strings{"began", "moved", "moved", "moved", "ended"}));
  EXPECT_EQ(xs, (std::vector<float>{100, 200, 300, 400, 400}));
  EXPECT_EQ(events("touch"), Strings{"drag 100 100 @400 100 0.05"});
}

TEST_F(ScriptTest, FingersKeepTheirOwnPreviousPoints) {
  // The two fingers' events are interleaved and wait for the last line's frame. They must come out
  // in the order given, with "up" and "cancel" ending their fingers in different phases.
  ASSERT_TRUE(
      run("launch\nframes 1\ndown 10 10 0\ndown 500 500 1\nmove 20 10 0\nmove 510 500 1\n"
          "up 20 10 0\ncancel 510 500 1\nframes 1"));
  Strings seen;
  for (const Received& r : received) seen.push_back(r.phase + " " + std::to_string(r.id));
  EXPECT_EQ(seen, (Strings{"began 0", "began 1", "moved 0", "moved 1", "ended 0", "cancelled 1"}));
  // Nothing is delivered before a frame runs: the single events run none.
  EXPECT_EQ(eng().director().frameCount(), 2u);
}

TEST_F(ScriptTest, WaitAdvancesTheClockExactlyAndNotWhileInTheBackground) {
  ASSERT_TRUE(run("launch\nwait 1.5"));
  EXPECT_EQ(eng().director().now(), engine::toMicros(1.5));
  ASSERT_TRUE(run("frames 3"));
  // A frame of 1/60 second is not a whole number of microseconds, yet three of them must add
  // exactly 50,000, so rounding may not build up.
  EXPECT_EQ(eng().director().now(), engine::toMicros(1.55));
  ASSERT_TRUE(run("background\nwait 10\nforeground\nwait 1"));
  // The ten seconds in the background add nothing: 1.55 plus the one second after the return is
  // 2.55.
  EXPECT_EQ(eng().director().now(), engine::toMicros(2.55));
}

TEST_F(ScriptTest, TheRunStopsAtQuitWhenTheAppEndsOrBetweenFramesWhenAStopIsRequested) {
  // Stopping early is no error, so execute still returns true; quit() is what tells the two apart.
  ASSERT_TRUE(run("launch\nframes 1\nquit\ntap 1 1"));
  EXPECT_TRUE(script->quit());
  EXPECT_TRUE(events("touch").empty());

  // Without the reset, run() would go on with the script that has quit and has already launched.
  script.reset();
  restartEngine(window);
  // The listener ends the app on the back key, and neither the tap nor the set after it may run.
  ASSERT_TRUE(run("launch\nframes 1\nback\ntap 1 1\nset after int 1"));
  EXPECT_TRUE(eng().director().hasEnded());
  EXPECT_TRUE(events("touch").empty());
  EXPECT_FALSE(settings().has("after"));

  // Asked in the middle of a long wait: the frame under way ends, and nothing after it runs.
  script.reset();
  restartEngine(window);
  // The hook is set while no script exists, so the next run() builds one that has it. The wait
  // would take some 6000 frames, and the request, which holds from the tenth on, must cut it off
  // at exactly 10.
  hooks.stopRequested = [this] { return eng().director().frameCount() >= 10; };
  ASSERT_TRUE(run("launch\nwait 100\nset after int 1"));
  EXPECT_TRUE(script->quit());
  EXPECT_EQ(eng().director().frameCount(), 10u);
  EXPECT_FALSE(settings().has("after"));
}

TEST_F(ScriptTest, SettingsRandomValuesGlobalsAndJavaAnswers) {
  settings().setInt("gone", 1);
  // A bool may be written as 1 as well as true. The values given to arc4 are handed out one at a
  // time in the order listed, and those for rand are kept apart from them.
  ASSERT_TRUE(
      run("launch\nset n int -4\nset b bool 1\nunset gone\nglobal Level_Index 12\n"
          "random arc4 4294967295 7\nrandom rand 5\nhold-java\nrelease-java"));
  EXPECT_EQ(settings().getInt("n"), -4);
  EXPECT_TRUE(settings().getBool("b"));
  EXPECT_FALSE(settings().has("gone"));
  EXPECT_EQ(levelIndex, 12);
  // The largest 32-bit value must come through whole, which a signed conversion on the way would
  // spoil.
  EXPECT_EQ(eng().platform().arc4random(), 4294967295u);
  EXPECT_EQ(eng().platform().arc4random(), 7u);
  EXPECT_EQ(eng().platform().rand(), 5);
  EXPECT_EQ(javaCalls, (Strings{"hold", "release"}));
}

TEST(OptionsTest, ReadsEveryOptionAndRejectsWhatItDoesNotKnow) {
  host::Options o;
  std::string error;
  // An option given twice adds up where it names asset folders: both are kept, in the order given.
  ASSERT_TRUE(host::parseOptions({"--window", "800x600", "--assets", "a", "--assets", "b", "--data", "d",
                                  "--script", "s.playroom", "--seed", "4294967295"},
                                 &o, &error));
  EXPECT_EQ(o.window, engine::Size(800, 600));
  EXPECT_EQ(o.assetDirs, (Strings{"a", "b"}));
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.scriptFile, "s.playroom");
  EXPECT_TRUE(o.seeded);
  EXPECT_EQ(o.seed, 4294967295u);

  // Each parse gets a fresh Options, so what is read here are the defaults and not values left by
  // the parse above.
  host::Options defaults;
  ASSERT_TRUE(host::parseOptions({}, &defaults, &error));
  EXPECT_EQ(defaults.window, engine::Size(1136, 640));
  EXPECT_TRUE(defaults.dataDir.empty());
  EXPECT_TRUE(defaults.scriptFile.empty());
  EXPECT_FALSE(defaults.seeded);
  EXPECT_FALSE(defaults.help);

  host::Options largest;
  // 8192 is the largest side allowed; the list of bad arguments has 8193 as the first one refused.
  ASSERT_TRUE(host::parseOptions({"--window", "8192x8192"}, &largest, &error));
  EXPECT_EQ(largest.window, engine::Size(8192, 8192));

  // Help is recognised after other options too, not only as the first argument.
  for (const char* asked : {"--help", "-h"}) {
    host::Options help;
    ASSERT_TRUE(host::parseOptions({"--seed", "3", asked}, &help, &error)) << asked;
    EXPECT_TRUE(help.help) << asked;
  }

  // These cover an unknown option, a size with a part missing, zero, negative or too large, a seed
  // below zero or one past 32 bits, an option without its value, and a word that belongs to no
  // option.
  const std::vector<Strings> bad = {
      {"--windows", "1x1"},   {"--window", "800"},           {"--window", "0x600"},
      {"--window", "800x-6"}, {"--window", "100000x100000"}, {"--window", "8193x640"},
      {"--seed", "-1"},       {"--seed", "4294967296"},      {"--seed"},
      {"script.playroom"},
  };
  for (const Strings& args : bad) {
    host::Options ignored;
    EXPECT_FALSE(host::parseOptions(args, &ignored, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
