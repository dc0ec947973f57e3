#pragma once

#include <map>
#include <string>

namespace engine {

// The top-level dictionary of a property list (XML or binary), flattened to its numeric
// and string values. False when the file is missing, malformed or not a dictionary.
bool readPropertyList(const std::string& path, std::map<std::string, double>* numbers,
                      std::map<std::string, std::string>* strings);
// The same, from the bytes of a file.
bool parsePropertyList(const std::string& bytes, std::map<std::string, double>* numbers,
                       std::map<std::string, std::string>* strings);

}  // namespace engine
