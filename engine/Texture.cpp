/*
 * Loads pictures by file name and keeps one texture per name, so a repeated request returns the
 * cached object without reading again. A failed load is cached as well, with an empty path and the
 * fallback size.
 */
#include "engine/Texture.h"

#include "engine/EventLog.h"
#include "engine/Image.h"
#include "engine/Platform.h"

namespace engine {

Texture::Texture(std::string file, std::string path, Size size, std::vector<uint8_t> pixels)
    : file_(std::move(file)), path_(std::move(path)), size_(size), pixels_(std::move(pixels)) {}

Texture* TextureCache::addImage(const std::string& file) {
  auto it = textures_.find(file);
  if (it != textures_.end()) return it->second.get();

  std::string path = platform_.findAsset(file);
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  Size size;
  // The size is believed only once every pixel has decoded; keeping them then costs no more
  // than checking them would have.
  if (!path.empty() && png::read(path, &width, &height, &pixels)) {
    size = Size(static_cast<float>(width), static_cast<float>(height));
  } else {
    size = fallbackSize();
    // This set outlives removeAllTextures, so a picture still missing after a purge is tried again
    // but not logged again.
    if (reportedMissing_.insert(file).second)
      platform_.log('W', "engine", (path.empty() ? "missing image " : "unreadable image ") + file);
    // An undecodable file did have a path; clearing it makes found() false.
    path.clear();
  }
  RefPtr<Texture>& texture = textures_[file];
  texture = adopt(new Texture(file, path, size, std::move(pixels)));
  ++loads_;
  return texture.get();
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  ++purges_;
  logEvent("purge", "");
}

}  // namespace engine
