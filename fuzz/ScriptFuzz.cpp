// A host script is checked whole before anything runs: any text is taken or refused with the
// line named, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ostringstream out;
  host::Script script(host::ScriptHooks{}, out);
  if (!script.load(std::string(reinterpret_cast<const char*>(data), size)) && script.error().empty())
    std::abort();
  return 0;
}
