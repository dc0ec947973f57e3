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
