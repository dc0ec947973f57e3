#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

// PNG files through libpng.
namespace png {

// Size from the PNG header; false when the file is missing or not a PNG.
bool readSize(const std::string& path, Size* size);
// Decodes to 8-bit straight-alpha RGBA, top row first.
bool read(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgba);
// Writes 8-bit RGBA, top row first, to a temporary file renamed over the target.
bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace png
}  // namespace engine
