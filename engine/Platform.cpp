/*
 * Answers requests for random numbers, wall time, logging, vibration and asset paths, either from
 * the system or from values set beforehand to make a run repeatable. Each random source drains its
 * own scripted queue first, then uses its generator if seed() was called, and otherwise falls back
 * to the C library. Log lines and vibrations are recorded in the event log.
 */
#include "engine/Platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/EventLog.h"

namespace engine {

namespace {

size_t index(Platform::Source s) { return s == Platform::Source::Arc4 ? 0 : 1; }

// Asset names come from code and from data files: a name may not leave its directory.
bool isSafeRelativeName(const std::string& file) {
  if (file.empty() || file[0] == '/' || file.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // Only a whole segment equal to ".." is refused: "a/../b" fails at its second segment, while
  // "a..b" is a single segment and passes.
  while (start <= file.size()) {
    size_t end = file.find('/', start);
    if (end == std::string::npos) end = file.size();
    if (file.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

uint32_t Platform::arc4random() {
  std::deque<uint32_t>& q = scripted_[index(Source::Arc4)];
  if (!q.empty()) {
    uint32_t v = q.front();
    q.pop_front();
    return v;
  }
  if (seeded_) return static_cast<uint32_t>(gen_[index(Source::Arc4)]());
  return ::arc4random();
}

int Platform::rand() {
  // Computed unsigned because RAND_MAX + 1 can overflow an int. With RAND_MAX at 2147483647 the
  // range is 2147483648, so a scripted 2147483653 comes out as 5.
  constexpr uint32_t kRange = static_cast<uint32_t>(RAND_MAX) + 1u;
  std::deque<uint32_t>& q = scripted_[index(Source::Rand)];
  if (!q.empty()) {
    uint32_t v = q.front();
    q.pop_front();
    return static_cast<int>(v % kRange);
  }
  if (seeded_) return static_cast<int>(static_cast<uint32_t>(gen_[index(Source::Rand)]()) % kRange);
  return std::rand();
}

// Appends, so values from an earlier call that are still queued come out first; seeding does not
// discard them.
void Platform::script(Source s, const std::vector<uint32_t>& values) {
  std::deque<uint32_t>& q = scripted_[index(s)];
  q.insert(q.end(), values.begin(), values.end());
}

void Platform::seed(uint32_t seed) {
  // Two streams from one seed, so that the sources do not mirror each other.
  gen_[index(Source::Arc4)].seed(seed);
  gen_[index(Source::Rand)].seed(seed ^ 0x9e3779b9u);
  seeded_ = true;
}

size_t Platform::scriptedLeft(Source s) const { return scripted_[index(s)].size(); }

time_t Platform::time() { return timeFixed_ ? fixedTime_ : ::time(nullptr); }

bool Platform::localtime(time_t t, struct tm* out) {
  struct tm parts {};
  bool read = timeFixed_ ? gmtime_r(&t, &parts) != nullptr : localtime_r(&t, &parts) != nullptr;
  if (read) *out = parts;
  return read;
}

void Platform::log(char priority, const std::string& tag, const std::string& text) {
  if (logToStderr_) std::fprintf(stderr, "%c/%s: %s\n", priority, tag.c_str(), text.c_str());
  logEvent("log", std::string(1, priority) + " " + tag + " " + text);
}

void Platform::warnOnce(const std::string& tag, const std::string& text) {
  // The insert succeeds only for a tag and text not yet in warned_, so repeats are dropped without
  // logging.
  if (warned_.insert(tag + " " + text).second) log('W', tag, text);
}

void Platform::vibrate(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  logEvent("vibrate", text);
}

std::string Platform::findAsset(const std::string& file) const {
  if (!isSafeRelativeName(file)) return "";
  // Directories are tried in list order and the first regular file wins; a directory of that name
  // is passed over. An empty entry leaves the name relative to the working directory.
  for (const std::string& dir : assets_) {
    std::string path = dir.empty() ? file : dir + "/" + file;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
  }
  return "";
}

void Platform::checkAssetDirs() {
  for (const std::string& dir : assets_) {
    struct stat st {};
    const std::string shown = dir.empty() ? "." : dir;
    // Going through warnOnce keeps a repeated check from logging the same directory twice. Execute
    // permission is tested as well, because files inside cannot be reached without it.
    if (::stat(shown.c_str(), &st) != 0)
      warnOnce("engine", "missing assets directory " + shown);
    else if (!S_ISDIR(st.st_mode) || ::access(shown.c_str(), R_OK | X_OK) != 0)
      warnOnce("engine", "unusable assets directory " + shown);
  }
}

}  // namespace engine
