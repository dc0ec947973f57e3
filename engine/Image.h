#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG files through libpng.
namespace png {

// Decodes the whole file to 8-bit straight-alpha RGBA, top row first; false, leaving the
// outputs as they were, when it is missing, not a PNG, or cut or broken anywhere up to its
// end chunk.
bool read(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgba);
// Writes 8-bit RGBA, top row first, to a temporary file renamed over the target. On failure
// *why (if given) says why: the system's reason, or what is wrong with the picture.
bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
           std::string* why = nullptr);

}  // namespace png
}  // namespace engine
