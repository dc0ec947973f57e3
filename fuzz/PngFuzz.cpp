// A picture file as the texture cache reads it: read whole, at a size within the limit with
// every pixel there, or refused; never a crash or a huge allocation.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace {

// The reader takes a path; a file in memory gives it one that no run, not even one a crash or
// a timeout ends, leaves behind.
int scratchFile() {
  static const int fd = memfd_create("playroom-fuzz-png", 0);
  if (fd < 0) std::abort();
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = scratchFile();
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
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
