#include "frame/Praise.h"

#include "engine/Engine.h"

namespace {

const char* const praiseSounds[] = {"Awesome.wav",    "Perfect.wav",         "Weldone.wav",
                                    "Wow.wav",        "Youdidagreatjob.wav", "TandrelSound_7.mp3",
                                    "perfect-04.mp3", "TandrelSound_3.mp3"};
constexpr int kPraiseCount = 8;

// The first five rotate among themselves, the last three too.
int nextPraise(int index) {
  if (index == 4 || index == 7) return 0;
  return index + 1;
}

}  // namespace

void praiseRotation() {
  engine::Settings& settings = engine::Engine::get().settings();
  engine::Audio& audio = engine::Engine::get().audio();
  if (settings.getInt("randomSound") != 0) {
    audio.playEffect("fix_success.mp3");
    settings.setInt("randomSound", 0);
    return;
  }
  settings.setInt("randomSound", 1);
  int index = settings.getInt("randomSound1");
  // A stored index out of range would leave every other praise silent for good.
  if (index < 0 || index >= kPraiseCount) index = 0;
  audio.playEffect(praiseSounds[index]);
  settings.setInt("randomSound1", nextPraise(index));
}
