/*
 * Drives the audio object and checks it in two ways: through its state queries and through the log
 * lines its calls write, which events() picks out by kind. The tests run no frame, so state has to
 * change within the call itself and the clock stays at 0.
 */
#include "engine/Audio.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
 protected:
  Audio& audio() { return eng().audio(); }
};

TEST_F(AudioTest, BackgroundTrackStateFollowsEachCall) {
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_TRUE(audio().isBackgroundLooping());
  audio().pauseBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_TRUE(audio().isBackgroundPaused());
  audio().resumeBackgroundMusic();
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  // A new track replaces the old one.
  audio().playBackgroundMusic("BGSound_Puzzle.mp3", false);
  EXPECT_EQ(audio().backgroundTrack(), "BGSound_Puzzle.mp3");
  EXPECT_FALSE(audio().isBackgroundLooping());
  // Stopping keeps the track; resuming does not restart it, and pausing it does nothing.
  audio().stopBackgroundMusic();
  EXPECT_EQ(audio().backgroundTrack(), "BGSound_Puzzle.mp3");
  audio().resumeBackgroundMusic();
  audio().pauseBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_FALSE(audio().isBackgroundPaused());
  audio().stopBackgroundMusic(true);
  EXPECT_EQ(audio().backgroundTrack(), "");

  // Calls are logged even when they change no state: the resume and pause after the first stop
  // appear too. The closing stop, which also drops the track name, is logged like a plain one.
  EXPECT_EQ(events("music"),
            (std::vector<std::string>{"play BGSound_Drizzet.mp3 loop", "pause", "resume",
                                      "play BGSound_Puzzle.mp3", "stop", "resume", "pause", "stop"}));
}

TEST_F(AudioTest, EffectsLogOnlyTheSettingsThatDiffer) {
  audio().playEffect("next.mp3");
  // The arguments after the file are loop, pitch, pan and gain. The bare line of the call above
  // shows the defaults to be no loop, 1, 0 and 1, since a setting is written only when it differs.
  audio().playEffect("a.wav", false, 1.5f, 0, 1);
  audio().playEffect("b.wav", false, 1, -0.5f, 1);
  audio().playEffect("c.wav", false, 1, 0, 0.25f);
  audio().playEffect("d.wav", true, 2, 1, 0);
  EXPECT_EQ(events("effect"),
            (std::vector<std::string>{"next.mp3", "a.wav pitch 1.5", "b.wav pan -0.5", "c.wav gain 0.25",
                                      "d.wav loop pitch 2 pan 1 gain 0"}));
}

TEST_F(AudioTest, LoopingEffectsPlayUntilAllAreStopped) {
  unsigned once = audio().playEffect("Wow.wav");
  unsigned rain = audio().playEffect("rain.mp3", true);
  unsigned wind = audio().playEffect("wind.mp3", true);
  EXPECT_NE(once, rain);
  EXPECT_NE(rain, wind);
  // A one-shot effect ends at once; the looping ones play on.
  ASSERT_EQ(audio().loopingEffects().size(), 2u);
  EXPECT_EQ(audio().loopingEffects()[0].file, "rain.mp3");
  EXPECT_EQ(audio().loopingEffects()[1].file, "wind.mp3");
  audio().stopAllEffects();
  EXPECT_TRUE(audio().loopingEffects().empty());
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  // The whole line carries the time and the kind; events() returns only what follows them.
  EXPECT_EQ(lines().back(), "t=0.000 effects stop");
}

}  // namespace
