#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Platform;

// An image by file name, read whole when it is loaded: a picture whose pixels do not all
// decode is not found, so nothing is laid out at a size its header merely claims.
class Texture : public Ref {
 public:
  Texture(std::string file, std::string path, Size size, std::vector<uint8_t> pixels);
  const std::string& file() const { return file_; }
  // Full path of the asset, empty when it was not found.
  const std::string& path() const { return path_; }
  const Size& size() const { return size_; }
  bool found() const { return !path_.empty(); }
  // Straight-alpha RGBA rows, top row first; empty when missing or unreadable.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

 private:
  std::string file_, path_;
  Size size_;
  std::vector<uint8_t> pixels_;
};

class TextureCache {
 public:
  // Finds pictures in the platform's asset directories and says there when one is missing.
  explicit TextureCache(Platform& platform) : platform_(platform) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The size a missing picture gets.
  static Size fallbackSize() { return {100, 100}; }

  Texture* addImage(const std::string& file);
  // Drops every cached texture; live sprites keep theirs.
  void removeAllTextures();
  size_t cachedCount() const { return textures_.size(); }
  size_t loadCount() const { return loads_; }
  size_t purgeCount() const { return purges_; }

 private:
  Platform& platform_;
  std::map<std::string, RefPtr<Texture>> textures_;
  size_t loads_ = 0;
  size_t purges_ = 0;
  // Missing pictures already logged: one line per file name.
  std::set<std::string> reportedMissing_;
};

}  // namespace engine
