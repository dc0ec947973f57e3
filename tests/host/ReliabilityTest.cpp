// Random input from launch for ten simulated minutes: taps (anywhere, and on the buttons and
// icons the running scene offers), drags, several fingers (some landing in one frame), back keys, background
// and foreground, and Java answers that come at the next frame or long after. Every activity the chooser's
// icons open is reached, so a scene joins this test as soon as SceneManager opens it.

#include <cstdlib>
#include <random>
#include <sstream>

#include "frame/InterfaceJNI.h"
#include "frame/SceneManager.h"
#include "host/Glue.h"
#include "host/JavaHost.h"
#include "tests/app/AppTest.h"
#include "tests/host/JvmEnvironment.h"

namespace {

using host::JavaHost;

// No scene of the app needs more nodes than this (the chooser under an activity under a
// popup included); growth past it is a leak in the scene graph.
constexpr long kNodeBound = 2000;
// The chooser, an activity, and the jigsaw over its chooser.
constexpr size_t kDepthBound = 3;
constexpr double kMinutes = 10;

class ReliabilityTest : public WithJava<AppTest> {
 protected:
  void SetUp() override {
    WithJava<AppTest>::SetUp();
    const char* fixed = std::getenv("PLAYROOM_RELIABILITY_SEED");
    seed = fixed ? static_cast<uint32_t>(std::strtoul(fixed, nullptr, 10)) : 20240611u;
    rng.seed(seed);
  }
  void TearDown() override {
    script.reset();
    WithJava<AppTest>::TearDown();
  }

  // A fresh process of the app: engine seeded from the run's generator, then the launch.
  void startApp() {
    script.reset();
    if (lives > 0) {
      restartEngine(window);
      addAppImages();
    }
    ++lives;
    JavaHost::resetAnswers();
    eng().platform().seed(static_cast<uint32_t>(rng()));
    script = std::make_unique<host::Script>(host::appHooks(), quiet);
    say("launch");
  }

  // Runs script lines through the host's interpreter, keeping them for the failure report.
  void say(const std::string& lines) {
    transcript.push_back(lines);
    ASSERT_TRUE(script->execute(lines)) << script->error();
  }

  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); }
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
  bool chance(double p) { return uniform(0, 1) < p; }

  static std::string num(double v) {
    std::ostringstream s;
    s.precision(5);
    s << v;
    return s.str();
  }
  std::string randomPoint() { return num(uniform(0, 1136)) + " " + num(uniform(0, 640)); }
  // A node's place in window units, for "tap @X Y".
  static std::string windowPoint(const engine::Node* node) {
    engine::Vec2 p = windowPointOf(node);
    return "@" + num(p.x) + " " + num(p.y);
  }

  // A point on something the running scene answers: its buttons, arrows and visible icons.
  std::string aimedPoint() {
    if (MainMenu* m = title()) return windowPoint(chance(0.8) ? m->playButton : m->moreGamesButton);
    if (LevelScreen* l = chooser()) {
      std::vector<engine::Node*> targets{l->prevPageArrow, l->nextPageArrow};
      for (engine::Sprite* icon : l->gameIcons) {
        if (icon->isVisible()) targets.insert(targets.end(), 3, icon);
      }
      if (chance(0.05)) return windowPoint(l->homeButton);
      return windowPoint(targets[pick(static_cast<int>(targets.size()))]);
    }
    // An activity: its home button stands at the frame's place unless its scene moves it.
    return chance(0.3) ? "60 580" : randomPoint();
  }
  std::string aimedTap() { return "tap " + aimedPoint(); }

  // Fingers that land in one frame on things that change scenes (two icons, an icon and an
  // arrow, home and a control), now and then with the back key in the same frame, and lift
  // together.
  std::string fingersInOneFrame() {
    int fingers = 2 + pick(2);
    std::vector<std::string> points;
    std::string lines;
    for (int id = 0; id < fingers; ++id) {
      points.push_back(aimedPoint());
      lines += "down " + points.back() + " " + std::to_string(id) + "\n";
    }
    // The back key's first frame carries the fingers too.
    lines += chance(0.3) ? "back\n" : "frames 1\n";
    for (int id = 0; id < fingers; ++id) lines += "up " + points[id] + " " + std::to_string(id) + "\n";
    return lines + "frames 1";
  }

  std::string severalFingers() {
    int fingers = 2 + pick(2);
    std::string lines;
    for (int id = 0; id < fingers; ++id)
      lines += "down " + randomPoint() + " " + std::to_string(id) + "\nframes 1\n";
    for (int step = 0; step < 4; ++step) {
      for (int id = 0; id < fingers; ++id) lines += "move " + randomPoint() + " " + std::to_string(id) + "\n";
      lines += "frames 1\n";
    }
    for (int id = fingers - 1; id >= 0; --id) {
      lines += std::string(chance(0.2) ? "cancel " : "up ") + randomPoint() + " " + std::to_string(id) + "\n";
    }
    return lines + "frames 1";
  }

  // The back key, pressed more often in an activity than where it leaves the app.
  double backChance() const { return title() ? 0.02 : chooser() ? 0.03 : 0.08; }

  // One random thing a child (or the phone) does, then a pause.
  void randomStep() {
    double r = uniform(0, 1), back = backChance();
    if (r < 0.20) {
      say("tap " + randomPoint());
    } else if (r < 0.60) {
      say(aimedTap());
    } else if (r < 0.70) {
      say("drag " + randomPoint() + " " + randomPoint() + " " + num(uniform(0.05, 1.5)));
    } else if (r < 0.75) {
      say(severalFingers());
    } else if (r < 0.80) {
      say(fingersInOneFrame());
    } else if (r < 0.80 + back) {
      say("back");
    } else if (r < 0.83 + back) {
      say("background\nwait " + num(uniform(0.1, 5)) + "\nforeground");
    } else if (r < 0.86 + back && !JavaHost::answersHeld()) {
      say("hold-java");
    }
    // Held answers come back late: seconds after the way back was asked for.
    if (JavaHost::answersHeld() && chance(0.15)) say("release-java");
    say("wait " + num(chance(0.05) ? uniform(3, 10) : uniform(0.02, 0.8)));
  }

  void checkBounds() {
    ASSERT_LE(depth(), kDepthBound) << stack() << report();
    ASSERT_LE(engine::Engine::liveNodes(), kNodeBound) << stack() << report();
  }

  // The way back from wherever the run stands: answers released, an activity left through
  // its back key (or, where a popup has paused it, through SceneManager::GoBack), the title
  // left through Play.
  void wayBackToTheChooser() {
    say("release-java\nwait 0.5");
    for (int attempt = 0; attempt < 6 && !(chooser() && depth() == 1); ++attempt) {
      if (title()) {
        say("wait 1.5\ntap " + windowPoint(title()->playButton) + "\nwait 1.5");
      } else if (depth() > 1) {
        say(attempt < 3 ? "back\nwait 1" : "wait 1");
        if (depth() > 1 && attempt >= 3) {
          SceneManager::GoBack();
          say("wait 0.5");
        }
      }
    }
  }

  std::string report() const {
    std::string tail;
    size_t from = transcript.size() > 30 ? transcript.size() - 30 : 0;
    for (size_t i = from; i < transcript.size(); ++i) tail += transcript[i] + "\n";
    return "\nseed " + std::to_string(seed) + " (PLAYROOM_RELIABILITY_SEED), life " + std::to_string(lives) +
           ", the last script lines:\n" + tail + "the running scene:\n" + tree();
  }

  uint32_t seed = 0;
  std::mt19937 rng;
  std::ostream quiet{nullptr};
  std::unique_ptr<host::Script> script;
  std::vector<std::string> transcript;
  int lives = 0;
  std::string lastStack;
  int activitiesOpened = 0;
  int roundTrips = 0;
};

TEST_F(ReliabilityTest, TenMinutesOfRandomInputAndTheWayBackEndsOnTheChooser) {
  double simulated = 0;
  startApp();
  while (simulated + engine::toSeconds(eng().director().now()) < kMinutes * 60) {
    randomStep();
    if (HasFatalFailure()) return;
    // The log is read and dropped step by step, so ten minutes of it need not be kept.
    for (const std::string& scene : events("scene")) {
      if (scene != "end []") lastStack = scene.substr(scene.rfind('['));
      activitiesOpened += scene.rfind("push ", 0) == 0;
      if (scene.rfind("pop-to-root ", 0) == 0) {
        ++roundTrips;
        // Every way back ends on the chooser, whatever was stacked over it.
        EXPECT_EQ(scene, "pop-to-root [LevelScreen]") << report();
      }
    }
    if (eng().director().hasEnded()) {
      // Only the title scene ends the app (on its back key); the child opens it again.
      EXPECT_EQ(lastStack, "[MainMenu]") << report();
      simulated += engine::toSeconds(eng().director().now());
      startApp();
    }
    checkBounds();
    clearLog();
    if (HasFatalFailure()) return;
  }

  wayBackToTheChooser();
  ASSERT_EQ(stack(), "LevelScreen") << report();
  // Everything the popped scenes held is gone: only the chooser's nodes live.
  say("wait 0.1");
  EXPECT_EQ(engine::Engine::liveNodes(), static_cast<long>(running()->subtreeSize())) << report();
  // The run went where the children go: into activities and back through the Java side.
  EXPECT_GT(activitiesOpened, 0) << report();
  EXPECT_GT(roundTrips, 0) << report();
}

}  // namespace
