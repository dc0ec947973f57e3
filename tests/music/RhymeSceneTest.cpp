#include <algorithm>
#include <map>

#include "frame/NativeCallback.h"
#include "tests/music/RhymeTest.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

using RhymeSceneTest = RhymeTest;

struct FrameCase {
  const char* rhyme;
  void (*opener)();
  const char* background;
  const char* song;
  Vec2 next;
  bool nextActive;
  Vec2 prev;
  bool prevActive;
  int contentZ;
  float lyricsSize;
  Color4B lyricsColour;
  float lyricsWidth;
};
const FrameCase kFrames[] = {
    {"Joney_Joney",
     &SceneManager::OnJoney_Joney,
     "Joney_bg_main.png",
     "jonyjony.mp3",
     {45, 50},
     true,
     {125, 50},
     false,
     0,
     32,
     {255, 255, 255, 255},
     500},
    {"OldmacDonal",
     &SceneManager::OnOldmacDonal,
     "Rymes_2_screen_area.png",
     "Old MacDonald had a farm E I E I O.mp3",
     {995, 50},
     true,
     {1075, 50},
     true,
     0,
     30,
     {0, 0, 0, 255},
     520},
    {"Twinckle_LittleStar",
     &SceneManager::OnTwinckle_LittleStar,
     "Twinkle_bg.png",
     "Twinkle Twinkle Full Mix w cheer.mp3",
     {995, 50},
     false,
     {1075, 50},
     true,
     1,
     30,
     {255, 255, 0, 255},
     520},
};

TEST_F(RhymeSceneTest, EachRhymeSetsUpItsFrameOnAnyWindow) {
  for (engine::Size win : {engine::Size(1136, 640), engine::Size(1704, 1280)}) {
    for (const FrameCase& c : kFrames) {
      SCOPED_TRACE(testing::Message() << c.rhyme << " on " << win.width << " x " << win.height);
      restartClean(win);
      settings().setBool("BG_Sound", false);
      runChooser();
      clearLog();
      c.opener();
      frame();
      auto* rhyme = runningLayer<RhymeScene>();
      ASSERT_NE(rhyme, nullptr);
      EXPECT_EQ(rhyme->className(), c.rhyme);
      const Vec2 scale(win.width / 1136, win.height / 640);
      const float minScale = std::min(scale.x, scale.y);
      EXPECT_FLOAT_EQ(rhyme->minScale, minScale);

      EXPECT_EQ(rhyme->background->getFile(), c.background);
      EXPECT_EQ(rhyme->background->getPosition(), Vec2(win.width / 2, win.height / 2));
      EXPECT_EQ(rhyme->background->getScaleX(), scale.x);
      EXPECT_EQ(rhyme->background->getScaleY(), scale.y);
      EXPECT_EQ(rhyme->background->getLocalZOrder(), 0);

      // The names run against the places: the mirrored "previous" arrow stands on the right.
      struct {
        engine::Sprite* sprite;
        Vec2 place;
        bool active, mirrored;
      } arrows[] = {{rhyme->nextRhymeArrow, c.next, c.nextActive, false},
                    {rhyme->prevRhymeArrow, c.prev, c.prevActive, true}};
      for (const auto& arrow : arrows) {
        EXPECT_EQ(arrow.sprite->getFile(), "bt_Back.png");
        EXPECT_EQ(arrow.sprite->getParent(), rhyme);
        EXPECT_EQ(arrow.sprite->getPosition(), Vec2(arrow.place.x * scale.x, arrow.place.y * scale.y));
        EXPECT_EQ(arrow.sprite->getScale(), minScale);
        EXPECT_EQ(arrow.sprite->getLocalZOrder(), 100);
        EXPECT_EQ(arrow.sprite->isFlippedX(), arrow.mirrored);
        EXPECT_EQ(arrow.sprite->getOpacity(), arrow.active ? 255 : 254);
        EXPECT_EQ(arrow.sprite->getColor(), arrow.active ? Color3B::WHITE : Color3B(166, 166, 166));
      }
      EXPECT_EQ(c.prev.x - c.next.x, 80);

      engine::Sprite* content = rhyme->contentContainer;
      EXPECT_EQ(content->getFile(), "johny_Dummy.png");
      EXPECT_EQ(content->getParent(), rhyme);
      EXPECT_EQ(content->getPosition(), Vec2(568 * scale.x, 320 * scale.y));
      EXPECT_EQ(content->getScale(), minScale);
      EXPECT_EQ(content->getOpacity(), 0);
      EXPECT_EQ(content->getLocalZOrder(), c.contentZ);

      EXPECT_EQ(rhyme->homeButton->getFile(), "Level_Screennext_button.png");
      EXPECT_EQ(rhyme->homeButton->getPosition(), Vec2(60 * scale.x, 500 * scale.y));
      EXPECT_EQ(rhyme->homeButton->getScale(), minScale);
      EXPECT_EQ(rhyme->homeButton->getLocalZOrder(), 1000);

      engine::Label* lyrics = rhyme->lyricsLabel;
      EXPECT_EQ(lyrics->getFontFile(), "Arial Bold.ttf");
      EXPECT_EQ(lyrics->getFontSize(), c.lyricsSize);
      EXPECT_EQ(lyrics->getTextColor(), c.lyricsColour);
      EXPECT_EQ(lyrics->getAnchorPoint(), Vec2(0.5f, 0.5f));
      EXPECT_EQ(lyrics->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
      EXPECT_EQ(lyrics->getVerticalAlignment(), engine::TextVAlignment::TOP);
      EXPECT_EQ(lyrics->getWidth(), c.lyricsWidth);
      EXPECT_EQ(lyrics->getDimensions().height, 0);
      EXPECT_EQ(lyrics->getLocalZOrder(), 10);

      // The song replaces the chooser's music although "BG_Sound" is off.
      EXPECT_EQ(sounds(), (Strings{"music stop", std::string("music play ") + c.song + " loop"}));
      EXPECT_TRUE(eng().audio().isBackgroundMusicPlaying());
      EXPECT_EQ(stack(), std::string("LevelScreen, ") + c.rhyme);
    }
  }
}

// From the chooser into the row at its end, along it with the arrows and back; every arrow
// takes the place of the rhyme it is on.
TEST_F(RhymeSceneTest, TheArrowsWalkTheRowOnAStackOfTwo) {
  LevelScreen* levels = runChooser();
  clearLog();
  tapNode(levels->gameIcons[12]);
  auto* twinkle = runningLayer<Twinckle_LittleStar>();
  ASSERT_NE(twinkle, nullptr);
  EXPECT_EQ(events("scene"), Strings{"push Twinckle_LittleStar [LevelScreen, Twinckle_LittleStar]"});

  struct Step {
    const char* arrow;
    const char* opens;  // null: the arrow is inert
  };
  const Step walk[] = {
      {"next", nullptr}, {"prev", "OldmacDonal"}, {"prev", "Joney_Joney"},
      {"prev", nullptr}, {"next", "OldmacDonal"}, {"next", "Twinckle_LittleStar"},
  };
  const std::map<std::string, std::string> songs = {
      {"Joney_Joney", "jonyjony.mp3"},
      {"OldmacDonal", "Old MacDonald had a farm E I E I O.mp3"},
      {"Twinckle_LittleStar", "Twinkle Twinkle Full Mix w cheer.mp3"},
  };
  for (const Step& step : walk) {
    auto* rhyme = runningLayer<RhymeScene>();
    ASSERT_NE(rhyme, nullptr);
    SCOPED_TRACE(rhyme->className() + " " + step.arrow);
    clearLog();
    tapNode(std::string(step.arrow) == "next" ? rhyme->nextRhymeArrow : rhyme->prevRhymeArrow);
    if (!step.opens) {
      EXPECT_EQ(runningLayer<RhymeScene>(), rhyme);
      EXPECT_TRUE(sounds().empty());
      EXPECT_TRUE(events("scene").empty());
      continue;
    }
    std::string opened = step.opens;
    EXPECT_EQ(runningLayer<RhymeScene>()->className(), opened);
    EXPECT_EQ(events("scene"), Strings{"replace " + opened + " [LevelScreen, " + opened + "]"});
    // The click, then the new rhyme's song; the replaced rhyme stops nothing as it goes.
    EXPECT_EQ(sounds(), (Strings{"effect 10 - tools selcet.mp3", "music stop",
                                 "music play " + songs.at(opened) + " loop"}));
    EXPECT_EQ(events("purge").size(), 1u);
    EXPECT_EQ(eng().audio().backgroundTrack(), songs.at(opened));
    EXPECT_TRUE(eng().audio().isBackgroundMusicPlaying());
    EXPECT_EQ(depth(), 2u);
  }

  // One way back from the end of the walk returns to the same chooser on its page.
  runMyCppFunction();
  frame();
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_EQ(runningLayer<LevelScreen>(), levels);
  EXPECT_EQ(LevelScreen_Status, 3);
}

// Only the home button and an active arrow answer: a touch on a grey arrow, the picture or
// the lyrics does nothing and plays nothing, and an arrow answers only at opacity 255.
TEST_F(RhymeSceneTest, OnlyTheHomeButtonAndAnActiveArrowAnswer) {
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(c.rhyme);
    restartClean();
    auto* rhyme = openRhyme<RhymeScene>(c.opener);
    ASSERT_NE(rhyme, nullptr);
    clearLog();
    for (engine::Sprite* arrow : {rhyme->nextRhymeArrow, rhyme->prevRhymeArrow})
      if (arrow->getOpacity() != 255) tapNode(arrow);
    tapNode(rhyme->lyricsLabel);
    tap({568, 320});
    tap({300, 50});
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(events("scene").empty());

    // An active arrow dimmed by one step, or made invisible, is inert too.
    for (engine::Sprite* arrow : {rhyme->nextRhymeArrow, rhyme->prevRhymeArrow}) {
      if (arrow->getOpacity() != 255) continue;
      for (uint8_t opacity : {254, 0}) {
        arrow->setOpacity(opacity);
        tapNode(arrow);
      }
      arrow->setOpacity(255);
    }
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(runningLayer<RhymeScene>(), rhyme);
  }
}

struct LeavingCase {
  void (*opener)();
  Strings home, back;
  bool songStaysWhenMusicIsOff;
};
const LeavingCase kLeaving[] = {
    {&SceneManager::OnJoney_Joney, {"effects stop", "effect next.mp3"}, {"effects stop"}, true},
    {&SceneManager::OnOldmacDonal,
     {"effects stop", "effect next.mp3", "music stop"},
     {"effects stop", "music stop"},
     false},
    // The back key here stops no effects.
    {&SceneManager::OnTwinckle_LittleStar, {"effects stop", "effect next.mp3"}, {}, true},
};

// Home and back per rhyme, then the Java side's answer: back to the chooser, whose music
// restarts only when "BG_Sound" is on.
TEST_F(RhymeSceneTest, HomeAndBackLeaveEachRhymeTheirOwnWay) {
  for (const LeavingCase& c : kLeaving) {
    for (bool byHome : {true, false}) {
      for (bool music : {true, false}) {
        restartClean();
        settings().setBool("BG_Sound", music);
        LevelScreen* levels = runChooser();
        c.opener();
        frame();
        auto* rhyme = runningLayer<RhymeScene>();
        ASSERT_NE(rhyme, nullptr);
        SCOPED_TRACE(rhyme->className() + (byHome ? " home" : " back") +
                     (music ? " music on" : " music off"));
        std::string song = eng().audio().backgroundTrack();
        clearLog();
        if (byHome) {
          tapNode(rhyme->homeButton);
        } else {
          backKey();
        }
        EXPECT_EQ(sounds(), byHome ? c.home : c.back);
        // The rhyme stays until the Java side answers.
        EXPECT_EQ(runningLayer<RhymeScene>(), rhyme);

        clearLog();
        runMyCppFunction();
        frame();
        EXPECT_EQ(runningLayer<LevelScreen>(), levels);
        if (music) {
          EXPECT_EQ(sounds(), (Strings{"music stop", "music play BGSound_Drizzet.mp3 loop"}));
        } else {
          EXPECT_TRUE(sounds().empty());
          EXPECT_EQ(eng().audio().isBackgroundMusicPlaying(), c.songStaysWhenMusicIsOff);
          EXPECT_EQ(eng().audio().backgroundTrack(), song);
        }
      }
    }
  }
}

TEST_F(RhymeSceneTest, OtherKeysAndTheBackKeysPressAloneDoNothing) {
  openFarm();
  clearLog();
  pressKey(engine::kKeyBack);
  frame();
  pressKey(7);
  frame();
  releaseKey(7);
  frame();
  EXPECT_TRUE(sounds().empty());
  backKey();
  EXPECT_EQ(sounds(), (Strings{"effects stop", "music stop"}));
}

// The home button is tested before the arrows: where it covers one, it wins.
TEST_F(RhymeSceneTest, TheHomeButtonIsTestedFirst) {
  OldmacDonal* farm = openFarm();
  ASSERT_NE(farm, nullptr);
  farm->homeButton->setPosition(farm->prevRhymeArrow->getPosition());
  clearLog();
  tapNode(farm->prevRhymeArrow);
  EXPECT_EQ(sounds(), (Strings{"effects stop", "effect next.mp3", "music stop"}));
  EXPECT_TRUE(events("scene").empty());
}

// Two fingers on both arrows in one frame, or an arrow and the back key: one change only.
TEST_F(RhymeSceneTest, TwoInputsInOneFrameOpenOneRhyme) {
  OldmacDonal* farm = openFarm();
  ASSERT_NE(farm, nullptr);
  const Vec2 prev = windowCentre(farm->prevRhymeArrow), next = windowCentre(farm->nextRhymeArrow);
  clearLog();
  pressWindow(prev, 0);
  pressWindow(next, 1);
  frame();
  EXPECT_EQ(events("scene"), Strings{"replace Joney_Joney [LevelScreen, Joney_Joney]"});
  const Strings heard = sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "effect 10 - tools selcet.mp3"), 1);
  releaseWindow(prev, 0);
  releaseWindow(next, 1);
  frame();

  auto* johny = runningLayer<Joney_Joney>();
  ASSERT_NE(johny, nullptr);
  const Vec2 johnyNext = windowCentre(johny->nextRhymeArrow);
  clearLog();
  pressWindow(johnyNext);
  pressKey(engine::kKeyBack);
  releaseKey(engine::kKeyBack);
  frame();
  EXPECT_EQ(events("scene"), Strings{"replace OldmacDonal [LevelScreen, OldmacDonal]"});
  EXPECT_EQ(sounds(), (Strings{"effect 10 - tools selcet.mp3", "music stop",
                               "music play Old MacDonald had a farm E I E I O.mp3 loop"}));
  releaseWindow(johnyNext);
  frame();

  // The new rhyme answers at once.
  auto* farmAgain = runningLayer<OldmacDonal>();
  ASSERT_NE(farmAgain, nullptr);
  tapNode(farmAgain->nextRhymeArrow);
  EXPECT_NE(runningLayer<Twinckle_LittleStar>(), nullptr);
  EXPECT_EQ(depth(), 2u);
}

// The Java side's answer and an arrow in one frame, either way round: the way back wins, and
// no rhyme is left half-opened over the chooser or playing its song there.
TEST_F(RhymeSceneTest, TheWayBackAndAnArrowInOneFrameEndOnTheChooser) {
  for (bool answerFirst : {true, false}) {
    SCOPED_TRACE(answerFirst ? "answer, then arrow" : "arrow, then answer");
    restartClean();
    settings().setBool("BG_Sound", true);
    OldmacDonal* farm = openFarm();
    ASSERT_NE(farm, nullptr);
    engine::Node* levels = eng().director().getStack().front()->getChildren().front().get();
    tapNode(farm->homeButton);
    const Vec2 arrow = windowCentre(farm->nextRhymeArrow);
    if (answerFirst) runMyCppFunction();
    pressWindow(arrow);
    if (!answerFirst) runMyCppFunction();
    frame();
    releaseWindow(arrow);
    frame();
    EXPECT_EQ(stack(), "LevelScreen");
    EXPECT_EQ(runningLayer<LevelScreen>(), levels);
    EXPECT_EQ(eng().audio().backgroundTrack(), "BGSound_Drizzet.mp3");
    EXPECT_TRUE(eng().audio().isBackgroundMusicPlaying());
    clearLog();
    advance(30);
    EXPECT_TRUE(events("effect").empty());
    EXPECT_TRUE(events("music").empty());
  }
}

// Nothing of a rhyme that an arrow or the way back took off goes on: no timer, no action,
// no sound of it.
TEST_F(RhymeSceneTest, NothingOfALeftRhymeFires) {
  openJohny();
  at(1);
  tapNode(runningLayer<Joney_Joney>()->nextRhymeArrow);
  ASSERT_NE(runningLayer<OldmacDonal>(), nullptr);
  const size_t actions = eng().actions().totalCount(), timers = eng().scheduler().count();
  clearLog();
  advance(40);
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(eng().actions().totalCount(), actions);
  EXPECT_EQ(eng().scheduler().count(), timers);
  // A farm opened on its own runs just as many.
  restartClean();
  openFarm();
  at(1);
  EXPECT_EQ(eng().actions().totalCount(), actions);
  EXPECT_EQ(eng().scheduler().count(), timers);

  for (auto opener : {&SceneManager::OnJoney_Joney, &SceneManager::OnTwinckle_LittleStar}) {
    restartClean();
    runChooser();
    const long chooserNodes = engine::Engine::liveNodes();
    const size_t chooserActions = eng().actions().totalCount(), chooserTimers = eng().scheduler().count();
    opener();
    frame();
    advance(3);
    runMyCppFunction();
    frame();
    clearLog();
    advance(60);
    EXPECT_TRUE(events("effect").empty());
    EXPECT_EQ(engine::Engine::liveNodes(), chooserNodes);
    EXPECT_EQ(eng().actions().totalCount(), chooserActions);
    EXPECT_EQ(eng().scheduler().count(), chooserTimers);
  }
}

// An hour in each rhyme: sampled at one phase of every cycle it runs (217 s is 14 of Johny's
// poses and 31 of Twinkle's moves), what lives stays as it was.
TEST_F(RhymeSceneTest, AnHourInEachRhymeKeepsItsCountsFlat) {
  for (auto opener :
       {&SceneManager::OnJoney_Joney, &SceneManager::OnOldmacDonal, &SceneManager::OnTwinckle_LittleStar}) {
    restartClean();
    openRhyme<RhymeScene>(opener);
    SCOPED_TRACE(runningLayer<RhymeScene>()->className());
    const double first = 80;
    at(first);
    const long nodes = engine::Engine::liveNodes();
    const size_t actions = eng().actions().totalCount(), timers = eng().scheduler().count();
    for (double t = first + 217; t <= 3600; t += 217) {
      at(t);
      ASSERT_EQ(engine::Engine::liveNodes(), nodes) << t;
      ASSERT_EQ(eng().actions().totalCount(), actions) << t;
      ASSERT_EQ(eng().scheduler().count(), timers) << t;
    }
    EXPECT_EQ(depth(), 2u);
  }
}

// An hour of arrow taps, one every 6 s along the row and back: the stack stays at the
// chooser and one rhyme, and what lives comes back to the same count at each rhyme.
TEST_F(RhymeSceneTest, AnHourOfArrowsKeepsTheStackAndTheCountsFlat) {
  openJohny();
  std::map<std::string, long> nodes;
  std::map<std::string, size_t> actions;
  bool forward = true;
  for (int tapCount = 0; tapCount < 600; ++tapCount) {
    auto* rhyme = runningLayer<RhymeScene>();
    ASSERT_NE(rhyme, nullptr);
    const std::string name = rhyme->className();
    if (name == "Twinckle_LittleStar") forward = false;
    if (name == "Joney_Joney") forward = true;
    advance(6);
    auto known = nodes.find(name);
    if (known == nodes.end()) {
      nodes[name] = engine::Engine::liveNodes();
      actions[name] = eng().actions().totalCount();
    } else {
      ASSERT_EQ(engine::Engine::liveNodes(), known->second) << name << " at tap " << tapCount;
      ASSERT_EQ(eng().actions().totalCount(), actions[name]) << name << " at tap " << tapCount;
    }
    tapNode(forward ? rhyme->nextRhymeArrow : rhyme->prevRhymeArrow);
    ASSERT_EQ(depth(), 2u);
  }
  runMyCppFunction();
  frame();
  EXPECT_EQ(stack(), "LevelScreen");
}

}  // namespace
