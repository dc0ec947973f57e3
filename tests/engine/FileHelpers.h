#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

// Makes every write that would grow a file past `bytes` fail (EFBIG), for the lifetime of
// the object. Unlike a read-only directory this holds for root as well.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int);
};

// Takes from this thread root's power to read and write past a file's mode, for the lifetime
// of the object, so that a mode of 0 or a read-only directory holds for root as well. Nothing
// changes for anyone else.
class WithoutFileOverride {
 public:
  WithoutFileOverride() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, lowered);
  }
  ~WithoutFileOverride() { syscall(SYS_capset, &header_, saved_); }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

// Opens the writing end of a FIFO from a thread of its own and closes it at once, so that a
// reader that waits for a writer is let go with an empty read instead of hanging the test.
// release() (or the end of the object) lets go of the writer when nobody read.
class FifoPartner {
 public:
  explicit FifoPartner(std::string path) : path_(std::move(path)) {
    writer_ = std::thread([fifo = path_] {
      int fd = ::open(fifo.c_str(), O_WRONLY);
      if (fd >= 0) ::close(fd);
    });
  }
  ~FifoPartner() { release(path_); }
  // The FIFO may have moved since: it is opened where it is now.
  void release(const std::string& where) {
    if (!writer_.joinable()) return;
    int fd = ::open(where.c_str(), O_RDONLY | O_NONBLOCK);
    writer_.join();
    if (fd >= 0) ::close(fd);
  }

 private:
  std::string path_;
  std::thread writer_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::set<std::string> filesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// A PNG signature and a header that claims a size; no pixels follow.
inline std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
  auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  std::string chunk = "IHDR" + be32(width) + be32(height) + std::string{8, 6, 0, 0, 0};
  uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
  return "\x89PNG\r\n\x1a\n" + be32(13) + chunk + be32(crc);
}
