#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace engine {

// Writes the bytes to a temporary file in the target's directory, syncs it and renames it
// over the target, so that a crash or a failed write leaves the old file whole.
// On failure the temporary file is removed and *error (if given) says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

enum class FileRead { Read, Missing, Unreadable, TooLarge };
// Reads a whole regular file into *bytes. Nothing that could block is opened: a FIFO, a
// socket, a device or a directory is Unreadable, as is a file the system will not read;
// *why (if given) then says why. A path with nothing behind it (a dangling link too) is Missing.
FileRead readRegularFile(const std::string& path, size_t maxBytes, std::string* bytes,
                         std::string* why = nullptr);

// "not a regular file", with the kind of file the mode is when it is one the reader knows:
// " (a directory)", " (a link)"...
std::string notRegularFile(mode_t mode);

// Renames a file of any kind to a name that must not exist yet: an existing file there is
// never replaced. On failure *error (if given) says why.
bool renameWithoutReplacing(const std::string& from, const std::string& to, std::string* error = nullptr);

}  // namespace engine
