#include "engine/Settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/EventLog.h"

namespace engine {

namespace {

// The file: a header line, one "TYPE KEY VALUE" line a value, and a last line with the
// checksum of everything before it. A file that does not check out is read as empty.
const char kHeader[] = "playroom-settings 1\n";
const char kSumTag[] = "sum ";
constexpr size_t kMaxFileSize = 16 << 20;

uint64_t fnv1a(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

enum EscapeSet { kControls = 0, kPercent = 1, kSpace = 2 };

// Control bytes always become %XX; the file also escapes '%' itself, and a key its spaces,
// since a space ends the key on its line.
std::string escape(const std::string& s, int set) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f || ((set & kPercent) && c == '%') || ((set & kSpace) && c == ' ')) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool unescape(const std::string& s, std::string* out) {
  out->clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out->push_back(s[i]);
      continue;
    }
    if (i + 2 >= s.size()) return false;
    int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out->push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

bool parseInt(const std::string& text, int* v) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return false;
  *v = static_cast<int>(n);
  return true;
}

bool parseFloat(const std::string& text, float* v) {
  if (text.empty()) return false;
  char* end = nullptr;
  float f = std::strtof(text.c_str(), &end);
  if (*end != '\0') return false;
  *v = f;
  return true;
}

bool validValue(char type, const std::string& text) {
  int i;
  float f;
  switch (type) {
    case 'b':
      return text == "true" || text == "false";
    case 'i':
      return parseInt(text, &i);
    case 'f':
      return parseFloat(text, &f);
    case 's':
      return true;
  }
  return false;
}

// How a value is shown in the log and the dump: one event stays one line.
std::string display(char type, const std::string& text) {
  if (type != 'f') return escape(text, kControls);
  char g[32];
  std::snprintf(g, sizeof g, "%g", std::strtod(text.c_str(), nullptr));
  return g;
}

// The names an unreadable store may be set aside as, beside it: ".unreadable", then ".unreadable.2"
// and on.
constexpr int kAsideNames = 1000;
std::string asideName(const std::string& path, int n) {
  return path + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n));
}

bool nothingAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// The name the load expects the first write to take: the first that nothing holds yet.
std::string freeAsideName(const std::string& path) {
  for (int n = 1; n < kAsideNames; ++n)
    if (nothingAt(asideName(path, n))) return asideName(path, n);
  return asideName(path, 1);
}

// Sets a file aside under the first of its names that is free at the moment of the rename;
// nothing is ever replaced. *to is where it went, or the name that was refused.
bool setAside(const std::string& from, std::string* to, std::string* error) {
  for (int n = 1; n < kAsideNames; ++n) {
    *to = asideName(from, n);
    if (renameWithoutReplacing(from, *to, error)) return true;
    // Only a name something holds now is passed over; any other failure is the answer.
    struct stat st {};
    if (::lstat(to->c_str(), &st) != 0) return false;
  }
  *to = asideName(from, 1);
  *error = std::strerror(EEXIST);
  return false;
}

}  // namespace

Settings::Settings(std::string path, Warn warn)
    : path_(std::move(path)), previousPath_(path_ + ".previous"), warn_(std::move(warn)) {
  load();
}

const Settings::Value* Settings::find(const std::string& key, char type) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  const Value* v = find(key, 'b');
  return v ? v->text == "true" : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
  const Value* v = find(key, 'i');
  int n;
  return v && parseInt(v->text, &n) ? n : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
  const Value* v = find(key, 'f');
  float f;
  return v && parseFloat(v->text, &f) ? f : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  const Value* v = find(key, 's');
  return v ? v->text : fallback;
}

void Settings::setBool(const std::string& key, bool v) { set(key, 'b', v ? "true" : "false"); }

void Settings::setInt(const std::string& key, int v) { set(key, 'i', std::to_string(v)); }

void Settings::setFloat(const std::string& key, float v) {
  // Nine significant digits bring every float back unchanged.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  set(key, 'f', text);
}

void Settings::setString(const std::string& key, const std::string& v) { set(key, 's', v); }

void Settings::set(const std::string& key, char type, const std::string& text) {
  values_[key] = Value{type, text};
  save();
  logEvent("setting", key + " = " + display(type, text));
}

void Settings::erase(const std::string& key) {
  if (values_.erase(key)) save();
}

void Settings::flush() {
  // Every set has reached the file already; a write that failed is tried again.
  if (!lastWriteOk_) save();
  logEvent("setting", "flush");
}

std::string Settings::dump() const {
  std::string out;
  for (const auto& [key, value] : values_) out += key + " = " + display(value.type, value.text) + "\n";
  return out;
}

bool Settings::parse(const std::string& bytes, Values* values) {
  values->clear();
  // The checksum line is the last line; it covers every byte before it.
  if (bytes.size() < sizeof kHeader || bytes.size() > kMaxFileSize || bytes.back() != '\n') return false;
  size_t sumLine = bytes.rfind('\n', bytes.size() - 2);
  if (sumLine == std::string::npos) return false;
  ++sumLine;
  std::string body = bytes.substr(0, sumLine);
  std::string sum = bytes.substr(sumLine, bytes.size() - 1 - sumLine);
  char expected[40];
  std::snprintf(expected, sizeof expected, "%s%016" PRIx64, kSumTag, fnv1a(body));
  if (sum != expected || body.compare(0, sizeof kHeader - 1, kHeader) != 0) return false;

  Values read;
  std::istringstream lines(body.substr(sizeof kHeader - 1));
  std::string line;
  while (std::getline(lines, line)) {
    // "T KEY VALUE"
    size_t keyEnd = line.find(' ', 2);
    if (line.size() < 3 || line[1] != ' ' || keyEnd == std::string::npos) return false;
    std::string key, text;
    if (!unescape(line.substr(2, keyEnd - 2), &key) || !unescape(line.substr(keyEnd + 1), &text))
      return false;
    if (!validValue(line[0], text)) return false;
    read[key] = Value{line[0], text};
  }
  *values = std::move(read);
  return true;
}

void Settings::load() {
  values_.clear();
  lastGood_.clear();
  asides_.clear();
  Values read;
  std::string bytes, why;
  FileRead store = readRegularFile(path_, kMaxFileSize, &bytes, &why);
  if (store == FileRead::Read && parse(bytes, &read)) {
    values_ = std::move(read);
    lastGood_ = std::move(bytes);
    return;
  }
  std::string previous, previousWhy;
  FileRead copy = readRegularFile(previousPath_, kMaxFileSize, &previous, &previousWhy);
  bool fromPrevious = copy == FileRead::Read && parse(previous, &read);
  // A store that was never written is simply empty, unless a previous copy says otherwise.
  if (store == FileRead::Missing && copy == FileRead::Missing) return;
  std::string line = store == FileRead::Missing      ? "settings file missing"
                     : store == FileRead::Unreadable ? "settings file unreadable: " + why
                                                     : "settings file damaged";
  if (copy == FileRead::Unreadable) line += "; previous copy unreadable: " + previousWhy;
  line += fromPrevious ? "; read the previous copy" : "; starting empty";
  // What cannot be read may still hold the user's values: the first write keeps it.
  // The names are taken at the write, so the line can only give the names free now.
  if (store == FileRead::Unreadable) asides_.push_back(path_);
  if (copy == FileRead::Unreadable) asides_.push_back(previousPath_);
  if (asides_.size() == 2)
    line += "; the first write sets them aside as " + freeAsideName(path_) + " and " +
            freeAsideName(previousPath_) + " or the next free names";
  else if (!asides_.empty())
    line += std::string("; the first write sets ") + (store == FileRead::Unreadable ? "it" : "the copy") +
            " aside as " + freeAsideName(asides_[0]) + " or the next free name";
  if (warn_) warn_(line);
  if (!fromPrevious) return;
  values_ = std::move(read);
  lastGood_ = std::move(previous);
}

bool Settings::isStoreFileName(const std::string& name) {
  // The store, its copy and what is set aside of either all begin with the store's name.
  const std::string family = std::string(kFileName) + ".";
  return name == kFileName || name.compare(0, family.size(), family) == 0;
}

std::string Settings::format(const Values& values) {
  std::string body = kHeader;
  for (const auto& [key, value] : values)
    body += std::string(1, value.type) + " " + escape(key, kPercent | kSpace) + " " +
            escape(value.text, kPercent) + "\n";
  char sum[40];
  std::snprintf(sum, sizeof sum, "%s%016" PRIx64 "\n", kSumTag, fnv1a(body));
  return body + sum;
}

void Settings::save() {
  std::string body = format(values_);
  std::string error;
  while (!asides_.empty()) {
    const std::string& from = asides_.front();
    const std::string what = from == path_ ? "settings file" : "previous settings copy";
    std::string to;
    if (!nothingAt(from)) {
      if (!setAside(from, &to, &error)) {
        // Nothing is replaced: the values stay in memory, and a flush tries again.
        if (lastWriteOk_ && warn_)
          warn_("cannot set the unreadable " + what + " aside as " + to + ": " + error);
        lastWriteOk_ = false;
        return;
      }
      if (warn_) warn_("set the unreadable " + what + " aside as " + to);
    }
    asides_.erase(asides_.begin());
  }
  // The copy first: whenever the store is damaged, the copy holds the store before this write.
  if (!lastGood_.empty() && lastGood_ != body) {
    bool ok = writeFileAtomically(previousPath_, lastGood_, &error);
    if (!ok && lastCopyWriteOk_ && warn_)
      warn_("cannot write the previous settings copy " + previousPath_ + ": " + error);
    lastCopyWriteOk_ = ok;
  }
  bool ok = writeFileAtomically(path_, body, &error);
  if (!ok && lastWriteOk_ && warn_) warn_("cannot write the settings file " + path_ + ": " + error);
  lastWriteOk_ = ok;
  if (ok) lastGood_ = std::move(body);
}

}  // namespace engine
