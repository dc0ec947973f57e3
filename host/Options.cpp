/*
 * Reads the command line in one pass from left to right: parseOptions checks each name, takes the
 * next argument as its value and leaves numbers to parseWindow and parseCount. The first bad
 * argument ends the pass with a message in *error, while fields set by earlier arguments stay set.
 * A repeated option overwrites its earlier value, except --assets, which collects directories in
 * order.
 */
#include "host/Options.h"

#include <cerrno>
#include <cstdlib>

namespace host {

const char* const kUsage =
    "usage: playroom [--window WxH] [--assets DIR]... [--data DIR] [--script FILE] [--seed N] [-h|--help]\n"
    "  --window WxH   window size in pixels (default 1136x640)\n"
    "  --assets DIR   a directory of the app's pictures, sounds and fonts (repeatable)\n"
    "  --data DIR     the writable directory (default: a fresh temporary one)\n"
    "  --script FILE  the script of inputs (default: standard input)\n"
    "  --seed N       seeds both random sources, for a replayable run\n"
    "  -h, --help     prints this and leaves\n"
    "exit status: 0 when the script ran, 1 when the JVM or a temporary directory could not be had,\n"
    "2 for a bad option or script, 3 when a shot failed (its line says why; the script goes on)\n";

namespace {

// A picture of the window is drawn in memory: larger sides would not fit.
constexpr unsigned long kMaxWindowSide = 8192;

bool parseCount(const std::string& text, unsigned long max, unsigned long* value) {
  // strtoul itself would accept leading spaces and a sign, and turn "-1" into a huge number.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long v = std::strtoul(text.c_str(), &end, 10);
  // *end refuses trailing text such as "12px". ERANGE is needed besides the maximum: on overflow
  // strtoul returns ULONG_MAX, which equals the seed's maximum where unsigned long has 32 bits.
  if (*end != '\0' || errno == ERANGE || v > max) return false;
  *value = v;
  return true;
}

bool parseWindow(const std::string& text, engine::Size* size) {
  // Splits at the first x: "1136x640" gives 1136 and 640, while "10x20x30" fails because "20x30"
  // is no count.
  size_t x = text.find('x');
  unsigned long w = 0, h = 0;
  if (x == std::string::npos || !parseCount(text.substr(0, x), kMaxWindowSide, &w) ||
      !parseCount(text.substr(x + 1), kMaxWindowSide, &h) || w == 0 || h == 0) {
    return false;
  }
  *size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, Options* options, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {
      options->help = true;
      // Help takes no value and does not end the pass, so a bad option after it is still refused.
      continue;
    }
    if (name != "--window" && name != "--assets" && name != "--data" && name != "--script" &&
        name != "--seed") {
      *error = "unknown option " + name;
      return false;
    }
    if (i + 1 == args.size()) {
      *error = name + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    unsigned long seed = 0;
    if (name == "--window") {
      if (!parseWindow(value, &options->window)) {
        *error = "--window takes WIDTHxHEIGHT in pixels, at most " + std::to_string(kMaxWindowSide) +
                 " a side, not " + value;
        return false;
      }
    } else if (name == "--assets") {
      options->assetDirs.push_back(value);
    } else if (name == "--data") {
      options->dataDir = value;
    } else if (name == "--script") {
      options->scriptFile = value;
    } else if (!parseCount(value, UINT32_MAX, &seed)) {
      *error = "--seed takes a whole number from 0 to 4294967295, not " + value;
      return false;
    } else {
      // Tells "--seed 0" apart from no seed at all.
      options->seeded = true;
      options->seed = static_cast<uint32_t>(seed);
    }
  }
  return true;
}

}  // namespace host
