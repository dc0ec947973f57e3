#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

int writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

FileRead unreadable(std::string* why, const std::string& text) {
  if (why) *why = text;
  return FileRead::Unreadable;
}

}  // namespace

std::string notRegularFile(mode_t mode) {
  const char* kind = S_ISDIR(mode)                    ? " (a directory)"
                     : S_ISLNK(mode)                  ? " (a link)"
                     : S_ISFIFO(mode)                 ? " (a FIFO)"
                     : S_ISSOCK(mode)                 ? " (a socket)"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? " (a device)"
                                                      : "";
  return std::string("not a regular file") + kind;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  // Beside the target but named apart from it, so that any name the target may have
  // leaves room for the temporary one.
  std::string temp = directoryOf(path) + "/.playroom-XXXXXX";
  int fd = ::mkstemp(&temp[0]);
  int err = fd < 0 ? errno : 0;
  if (fd >= 0) {
    err = writeAll(fd, bytes);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err) ::unlink(temp.c_str());
  }
  if (err) {
    if (error) *error = std::strerror(err);
    return false;
  }
  // The rename itself reaches the disk with the directory.
  int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

FileRead readRegularFile(const std::string& path, size_t maxBytes, std::string* bytes, std::string* why) {
  bytes->clear();
  // Looked at before it is opened: opening a FIFO waits for a writer, and a device may never end.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : unreadable(why, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return unreadable(why, notRegularFile(st.st_mode));
  // Non-blocking and checked again, in case something else took the file's place meanwhile.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileRead::Missing : unreadable(why, std::strerror(errno));
  FileRead result = FileRead::Read;
  if (::fstat(fd, &st) != 0) {
    result = unreadable(why, std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    result = unreadable(why, notRegularFile(st.st_mode));
  } else {
    char chunk[1 << 16];
    for (;;) {
      ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = unreadable(why, std::strerror(errno));
        break;
      }
      if (n == 0) break;
      if (bytes->size() + static_cast<size_t>(n) > maxBytes) {
        result = FileRead::TooLarge;
        break;
      }
      bytes->append(chunk, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  if (result != FileRead::Read) bytes->clear();
  return result;
}

bool renameWithoutReplacing(const std::string& from, const std::string& to, std::string* error) {
  int err = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
  if (err == EINVAL || err == ENOSYS) {
    // A file system without the flag: look first, then rename.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0)
      err = EEXIST;
    else
      err = ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  }
  if (err && error) *error = std::strerror(err);
  return err == 0;
}

}  // namespace engine
