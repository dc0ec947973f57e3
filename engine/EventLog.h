#pragma once

#include <cstddef>
#include <deque>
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
// Nobody reads the phone's log, and the host prints each event through its sink, so a log
// holds only its latest events unless a reader asks for all of them: a long session's memory
// stays flat.
class EventLog {
 public:
  static constexpr size_t kLatestHeld = 256;

  EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  ~EventLog();
  // The log that logEvent adds to (the engine's while it runs); null when none is current.
  static EventLog* current();
  static void setCurrent(EventLog* log);

  void add(const std::string& kind, const std::string& text);
  // From now on every event is held for reading, after the latest ones held so far (all of
  // them for a reader that asks as its engine starts, as the tests' fixture does).
  void keepAll();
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
  std::deque<LogEntry> events_;
  bool keepAll_ = false;
  std::function<void(const LogEntry&)> sink_;
  std::function<Micros()> clock_;
};

// Adds to the current event log; does nothing while none is.
void logEvent(const std::string& kind, const std::string& text);

}  // namespace engine
