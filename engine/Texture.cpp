#include "engine/Texture.h"

#include "engine/EventLog.h"
#include "engine/Image.h"
#include "engine/Platform.h"

namespace engine {

Texture::Texture(std::string file, std::string path, Size size, bool found)
    : file_(std::move(file)), path_(std::move(path)), size_(size), found_(found) {}

const std::vector<uint8_t>& Texture::pixels() {
  if (!decoded_) {
    decoded_ = true;
    int width = 0, height = 0;
    if (!found_ || !png::read(path_, &width, &height, &pixels_)) pixels_.clear();
  }
  return pixels_;
}

Texture* TextureCache::addImage(const std::string& file) {
  auto it = textures_.find(file);
  if (it != textures_.end()) return it->second.get();

  std::string path = platform_.findAsset(file);
  Size size;
  bool found = !path.empty() && png::readSize(path, &size);
  if (!found) {
    size = fallbackSize();
    if (reportedMissing_.insert(file).second)
      platform_.log('W', "engine", (path.empty() ? "missing image " : "not a PNG image ") + file);
    path.clear();
  }
  RefPtr<Texture>& texture = textures_[file];
  texture = adopt(new Texture(file, path, size, found));
  ++loads_;
  return texture.get();
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  ++purges_;
  logEvent("purge", "");
}

}  // namespace engine
