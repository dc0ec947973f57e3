#pragma once

#include <string>

namespace engine {

// Writes the bytes to a temporary file in the target's directory, syncs it and renames it
// over the target, so that a crash or a failed write leaves the old file whole.
// On failure the temporary file is removed and *error (if given) says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

}  // namespace engine
