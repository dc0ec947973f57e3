#pragma once

#include <string>
#include <vector>

namespace engine {

// Keeps the state of the one background track and the effects, and logs every call.
// No sound is played.
class Audio {
 public:
  void playBackgroundMusic(const std::string& file, bool loop);
  // The track's data stays loaded unless asked.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const { return !track_.empty() && !stopped_ && !paused_; }
  const std::string& backgroundTrack() const { return track_; }
  bool isBackgroundLooping() const { return loop_; }
  bool isBackgroundPaused() const { return paused_; }

  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                      float gain = 1);
  void stopAllEffects();
  struct Effect {
    unsigned id;
    std::string file;
    bool loop;
  };
  // Looping effects that have not been stopped (one-shot effects end at once here).
  const std::vector<Effect>& loopingEffects() const { return looping_; }

 private:
  std::string track_;
  bool loop_ = false, stopped_ = true, paused_ = false;
  unsigned nextEffect_ = 1;
  std::vector<Effect> looping_;
};

}  // namespace engine
