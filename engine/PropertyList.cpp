#include "engine/PropertyList.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Emitter lists are a few kilobytes; anything far larger is not one.
constexpr size_t kMaxFileSize = 8 << 20;

bool readFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && !bytes->empty() && bytes->size() <= kMaxFileSize;
}

uint64_t readBigEndian(const std::string& bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// The property-list library asserts, and so aborts even a release build, when a key or a
// string it hands out holds a NUL byte. Such a list is refused before the library parses it:
// no XML text holds a NUL, and in the binary form every string object is looked at. A binary
// list whose tables point outside the file is refused too; the library would refuse it anyway.
bool textCanHoldNul(const std::string& bytes) {
  static const char kMagic[] = "bplist00";
  if (bytes.compare(0, sizeof kMagic - 1, kMagic) != 0) return bytes.find('\0') != std::string::npos;

  constexpr size_t kTrailer = 32;
  if (bytes.size() < sizeof kMagic - 1 + kTrailer) return true;
  const size_t trailer = bytes.size() - kTrailer;
  const size_t offsetSize = static_cast<uint8_t>(bytes[trailer + 6]);
  const uint64_t objects = readBigEndian(bytes, trailer + 8, 8);
  const uint64_t table = readBigEndian(bytes, trailer + 24, 8);
  if (offsetSize < 1 || offsetSize > 8 || table > trailer || objects > (trailer - table) / offsetSize)
    return true;
  for (uint64_t i = 0; i < objects; ++i) {
    uint64_t at = readBigEndian(bytes, table + i * offsetSize, offsetSize);
    if (at >= trailer) return true;
    const uint8_t marker = static_cast<uint8_t>(bytes[at]);
    const int kind = marker >> 4;
    // 5: ASCII, 6: UTF-16, 7: UTF-8 strings; a length of 15 means an integer object follows.
    if (kind < 5 || kind > 7) continue;
    uint64_t length = marker & 0x0F;
    ++at;
    if (length == 0x0F) {
      if (at >= trailer) return true;
      const uint8_t intMarker = static_cast<uint8_t>(bytes[at]);
      const size_t width = size_t(1) << (intMarker & 0x0F);
      if (intMarker >> 4 != 1 || width > 8 || at + 1 + width > trailer) return true;
      length = readBigEndian(bytes, at + 1, width);
      at += 1 + width;
    }
    const uint64_t unit = kind == 6 ? 2 : 1;
    if (length > (trailer - at) / unit) return true;
    for (uint64_t c = 0; c < length; ++c) {
      const size_t p = at + c * unit;
      if (bytes[p] == 0 && (unit == 1 || bytes[p + 1] == 0)) return true;
    }
  }
  return false;
}

// Owns a parsed tree.
struct Tree {
  plist_t root = nullptr;
  ~Tree() {
    if (root) plist_free(root);
  }
};

}  // namespace

bool readPropertyList(const std::string& path, std::map<std::string, double>* numbers,
                      std::map<std::string, std::string>* strings) {
  if (numbers) numbers->clear();
  if (strings) strings->clear();
  std::string bytes;
  if (!readFile(path, &bytes)) return false;
  return parsePropertyList(bytes, numbers, strings);
}

bool parsePropertyList(const std::string& bytes, std::map<std::string, double>* numbers,
                       std::map<std::string, std::string>* strings) {
  if (numbers) numbers->clear();
  if (strings) strings->clear();
  if (bytes.empty() || bytes.size() > kMaxFileSize || textCanHoldNul(bytes)) return false;
  Tree tree;
  // The parser is given a terminated buffer even though it is told the length.
  plist_from_memory(bytes.c_str(), static_cast<uint32_t>(bytes.size()), &tree.root);
  if (!tree.root || plist_get_node_type(tree.root) != PLIST_DICT) return false;

  plist_dict_iter it = nullptr;
  plist_dict_new_iter(tree.root, &it);
  if (!it) return false;
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(tree.root, it, &key, &value);
    if (!value) {
      std::free(key);
      break;
    }
    std::string name = key ? key : "";
    std::free(key);
    switch (plist_get_node_type(value)) {
      case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(value, &d);
        if (numbers) (*numbers)[name] = d;
        break;
      }
      case PLIST_UINT: {
        // This libplist keeps every integer as 64 bits; negative ones come back two's complement.
        uint64_t u = 0;
        plist_get_uint_val(value, &u);
        if (numbers) (*numbers)[name] = static_cast<double>(static_cast<int64_t>(u));
        break;
      }
      case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(value, &b);
        if (numbers) (*numbers)[name] = b ? 1 : 0;
        break;
      }
      case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(value, &s);
        if (strings) (*strings)[name] = s ? s : "";
        std::free(s);
        break;
      }
      default:
        break;
    }
  }
  std::free(it);
  return true;
}

}  // namespace engine
