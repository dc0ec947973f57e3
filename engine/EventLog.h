#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

// One thing the app did to the outside world, stamped with the engine clock.
struct LogEntry {
  Micros time = 0;
  std::string
      kind;  // log, scene, effect, effects, music, java, setting, purge, particle, vibrate, saved, touch, key
  std::string text;
  // "t=1.800 effect next.mp3"
  std::string line() const;
};

// The ordered record that tests and the desktop host read. It is safe to add from any thread.
class EventLog {
 public:
  EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  ~EventLog();
  // The log that logEvent adds to (the engine's while it runs); null when none is current.
  static EventLog* current();
  static void setCurrent(EventLog* log);

  void add(const std::string& kind, const std::string& text);
  std::vector<LogEntry> events() const;
  // The events of one kind, as their texts.
  std::vector<std::string> texts(const std::string& kind) const;
  void clear();
  // Called for every event as it is added (the host prints them). It runs under the log's
  // lock, so events reach it in order; it must not add events itself.
  void setSink(std::function<void(const LogEntry&)> sink);
  void setClock(std::function<Micros()> clock) { clock_ = std::move(clock); }

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> events_;
  std::function<void(const LogEntry&)> sink_;
  std::function<Micros()> clock_;
};

// Adds to the current event log; does nothing while none is.
void logEvent(const std::string& kind, const std::string& text);

}  // namespace engine
