#pragma once

#include <map>
#include <string>

#include "engine/Node.h"

namespace engine {

// A particle emitter read from a property list (XML or binary). Nothing is simulated:
// it keeps the emitter settings it read, and its position, scale and z-order.
class ParticleSystem : public Node {
 public:
  // Yields nothing when the file is missing or not a property list of emitter settings.
  static ParticleSystem* create(const std::string& plistFile);
  ~ParticleSystem() override;

  const std::string& getFile() const { return file_; }
  // Numeric and string settings of the emitter, by their keys.
  const std::map<std::string, double>& numbers() const { return numbers_; }
  const std::map<std::string, std::string>& strings() const { return strings_; }
  double number(const std::string& key, double fallback = 0) const;

  void onEnter() override;
  std::string describe() const override;

 private:
  std::string file_;
  std::map<std::string, double> numbers_;
  std::map<std::string, std::string> strings_;
  bool reported_ = false;
};

}  // namespace engine
