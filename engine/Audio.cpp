#include "engine/Audio.h"

#include <cstdio>

#include "engine/EventLog.h"

namespace engine {

namespace {

// " pitch 1.5": a setting, written only where it differs from its usual value.
std::string option(const char* name, float value, float usual) {
  if (value == usual) return "";
  char text[48];
  std::snprintf(text, sizeof text, " %s %g", name, value);
  return text;
}

}  // namespace

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  track_ = file;
  loop_ = loop;
  stopped_ = false;
  paused_ = false;
  logEvent("music", "play " + file + (loop ? " loop" : ""));
}

void Audio::stopBackgroundMusic(bool releaseData) {
  stopped_ = true;
  paused_ = false;
  if (releaseData) track_.clear();
  logEvent("music", "stop");
}

void Audio::pauseBackgroundMusic() {
  // Only a track that plays can be paused; the call is logged either way.
  if (!track_.empty() && !stopped_) paused_ = true;
  logEvent("music", "pause");
}

void Audio::resumeBackgroundMusic() {
  // Resuming does not restart a stopped track.
  paused_ = false;
  logEvent("music", "resume");
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  unsigned id = nextEffect_++;
  if (loop) looping_.push_back({id, file, loop});
  logEvent("effect", file + (loop ? " loop" : "") + option("pitch", pitch, 1) + option("pan", pan, 0) +
                         option("gain", gain, 1));
  return id;
}

void Audio::stopAllEffects() {
  looping_.clear();
  logEvent("effects", "stop");
}

}  // namespace engine
