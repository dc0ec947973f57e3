// A particle list as a scene would read it: refused or read, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::map<std::string, double> numbers;
  std::map<std::string, std::string> strings;
  engine::parsePropertyList(std::string(reinterpret_cast<const char*>(data), size), &numbers, &strings);
  return 0;
}
