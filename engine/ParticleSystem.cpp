#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/Current.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Platform.h"
#include "engine/PropertyList.h"

namespace engine {

namespace {

// Systems that entered since the last frame, reported at the frame's observer step with the
// position and z-order they have by then. One list per director: the observer that drains it
// holds it, so it goes when that engine goes and the next engine gets a fresh one.
struct PendingReports {
  std::vector<ParticleSystem*> systems;

  void drain() {
    std::vector<ParticleSystem*> due;
    due.swap(systems);
    for (ParticleSystem* p : due) {
      char text[64];
      std::snprintf(text, sizeof text, " at (%g, %g) z %d", p->getPositionX(), p->getPositionY(),
                    p->getLocalZOrder());
      logEvent("particle", p->getFile() + text);
    }
  }
};

std::weak_ptr<PendingReports>& currentReports() {
  static std::weak_ptr<PendingReports> reports;
  return reports;
}

std::shared_ptr<PendingReports> reportsForThisEngine() {
  std::shared_ptr<PendingReports> reports = currentReports().lock();
  if (!reports) {
    reports = std::make_shared<PendingReports>();
    currentReports() = reports;
    Current<Director>::need().addFrameObserver([reports] { reports->drain(); });
  }
  return reports;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  std::map<std::string, double> numbers;
  std::map<std::string, std::string> strings;
  Platform& platform = Current<Platform>::need();
  std::string path = platform.findAsset(plistFile);
  if (path.empty() || !readPropertyList(path, &numbers, &strings)) {
    platform.log('W', "engine",
                 (path.empty() ? "missing particle list " : "unreadable particle list ") + plistFile);
    return nullptr;
  }
  ParticleSystem* p = makeNode<ParticleSystem>();
  if (!p) return nullptr;
  p->file_ = plistFile;
  p->numbers_ = std::move(numbers);
  p->strings_ = std::move(strings);
  return p;
}

ParticleSystem::~ParticleSystem() {
  // A system freed before its report is not reported.
  if (std::shared_ptr<PendingReports> reports = currentReports().lock()) {
    auto& v = reports->systems;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

double ParticleSystem::number(const std::string& key, double fallback) const {
  auto it = numbers_.find(key);
  return it != numbers_.end() ? it->second : fallback;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  if (!reported_) {
    reported_ = true;
    reportsForThisEngine()->systems.push_back(this);
  }
}

std::string ParticleSystem::describe() const { return "ParticleSystem " + file_; }

}  // namespace engine
