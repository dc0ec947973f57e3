// A settings file read by the store, and the store's own format read back: whatever a file
// holds, what parses must write out and parse again to the same values; and any keys and
// values the app sets must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Settings.h"

using Values = engine::Settings::Values;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Values values;
  if (engine::Settings::parse(bytes, &values)) {
    Values again;
    if (!engine::Settings::parse(engine::Settings::format(values), &again) || again != values) std::abort();
  }

  // The same bytes as key and value pairs of strings, split at the first two NUL bytes.
  Values set;
  size_t first = bytes.find('\0');
  std::string key = bytes.substr(0, first);
  std::string value = first == std::string::npos ? "" : bytes.substr(first + 1);
  set[key] = {'s', value};
  set[value] = {'i', "-12"};
  Values read;
  if (!engine::Settings::parse(engine::Settings::format(set), &read) || read != set) std::abort();
  return 0;
}
