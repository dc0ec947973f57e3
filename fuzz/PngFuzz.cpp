// A picture file as the texture cache reads it: read whole, at a size within the limit with
// every pixel there, or refused; never a crash or a huge allocation.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace {

const std::string& scratchFile() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/playroom-fuzz-png-" + std::to_string(getpid()) +
           ".png";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = scratchFile();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  int width = -1, height = -1;
  std::vector<uint8_t> rgba;
  if (engine::png::read(path, &width, &height, &rgba)) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192 ||
        rgba.size() != size_t(width) * size_t(height) * 4)
      std::abort();
  } else if (width != -1 || height != -1 || !rgba.empty()) {
    std::abort();
  }
  return 0;
}
