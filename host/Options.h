#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace host {

// The command line of the playroom program.
struct Options {
  engine::Size window{engine::kDesignWidth, engine::kDesignHeight};
  std::vector<std::string> assetDirs;
  // The writable directory; empty: a fresh temporary one.
  std::string dataDir;
  // The script file; empty: standard input.
  std::string scriptFile;
  bool seeded = false;
  uint32_t seed = 0;
  // -h or --help: print the usage and leave.
  bool help = false;
};

extern const char* const kUsage;

// False, with the reason in *error, for an unknown option or a malformed value.
bool parseOptions(const std::vector<std::string>& args, Options* options, std::string* error);

}  // namespace host
