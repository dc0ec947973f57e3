#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The seams to the operating system: random sources, wall time, log, vibration, files.
class Platform {
 public:
  enum class Source { Arc4, Rand };

  // arc4random(): unsigned 32-bit. rand(): 0..RAND_MAX.
  uint32_t arc4random();
  int rand();
  // The next values a source yields, before it goes on from its generator.
  void script(Source s, const std::vector<uint32_t>& values);
  // Replaces the C library's sources by seeded generators, for replayable runs.
  void seed(uint32_t seed);
  size_t scriptedLeft(Source s) const;

  time_t time();
  // The local time of a moment; false when it cannot be had (out is then left as it was).
  bool localtime(time_t t, struct tm* out);
  // Fixes the wall time (seconds since the epoch); the time zone used is UTC then.
  void setTime(time_t t) { fixedTime_ = t, timeFixed_ = true; }

  // Android's log call (priority letter, tag, text): to standard error and the event log.
  void log(char priority, const std::string& tag, const std::string& text);
  void setLogToStderr(bool on) { logToStderr_ = on; }
  // A warning logged the first time this engine meets it, so a missing file is said once.
  void warnOnce(const std::string& tag, const std::string& text);
  void vibrate(float seconds);

  std::string writablePath() const { return writable_; }
  const std::vector<std::string>& assetDirs() const { return assets_; }
  // The full path of an asset, empty when none of the asset directories has it.
  std::string findAsset(const std::string& file) const;
  // Logs one line for each asset directory that is missing or cannot be read.
  void checkAssetDirs();

 private:
  friend class Engine;
  std::deque<uint32_t> scripted_[2];
  bool seeded_ = false;
  std::mt19937 gen_[2];
  bool timeFixed_ = false;
  time_t fixedTime_ = 0;
  bool logToStderr_ = true;
  std::set<std::string> warned_;
  std::string writable_;
  std::vector<std::string> assets_;
};

}  // namespace engine
