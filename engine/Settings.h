#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The persistent key-value store. Every set reaches the file at once and atomically
// (a temporary file renamed over the old one), so a crash leaves the old file or the new,
// never half of one. Beside the store lies its previous good copy, the store as it was
// before the last write: a truncated or garbled store is read from that copy, and with
// no good copy either it reads as empty. Either is said in one warning. A store that exists
// but cannot be read (not a regular file, no permission, an I/O error) is never replaced:
// the first write sets it aside under the first name beside it that is free then, and says
// where; so too a previous copy that could not be read when the store needed it.
class Settings {
 public:
  // The store's files in the writable directory: the store and its previous good copy.
  static constexpr const char* kFileName = "UserDefault.store";
  static constexpr const char* kPreviousFileName = "UserDefault.store.previous";

  using Warn = std::function<void(const std::string& text)>;
  // Opens (reads) the store kept in this file; its previous copy is the same path with
  // ".previous" added. Warnings (a damaged file, a failed write) go to warn.
  explicit Settings(std::string path, Warn warn = nullptr);

  // A value as the file keeps it: its type (b, i, f or s) and its text.
  struct Value {
    char type;
    std::string text;
    bool operator==(const Value& o) const { return type == o.type && text == o.text; }
    bool operator!=(const Value& o) const { return !(*this == o); }
  };
  using Values = std::map<std::string, Value>;
  // The values a store file holds; false when the file is damaged or not a store.
  static bool parse(const std::string& bytes, Values* values);
  // The file that holds these values.
  static std::string format(const Values& values);

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setBool(const std::string& key, bool v);
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void erase(const std::string& key);
  void flush();
  // "key = value" lines in key order.
  std::string dump() const;
  const std::string& path() const { return path_; }
  // Whether the last write reached the file.
  bool lastWriteOk() const { return lastWriteOk_; }
  // Whether a file name is one of the store's own: the store, its copy, or either set aside.
  static bool isStoreFileName(const std::string& name);

 private:
  void set(const std::string& key, char type, const std::string& text);
  const Value* find(const std::string& key, char type) const;
  void load();
  void save();

  std::string path_;
  std::string previousPath_;
  Warn warn_;
  Values values_;
  // What the store holds on disk as far as this object knows, good by construction: it
  // becomes the previous copy at the next write.
  std::string lastGood_;
  bool lastWriteOk_ = true;
  bool lastCopyWriteOk_ = true;
  // Files that could not be read, which the next write moves aside first.
  std::vector<std::string> asides_;
};

}  // namespace engine
