#include "engine/EventLog.h"

#include <atomic>
#include <cstdio>

namespace engine {

namespace {
// Read from any thread: a Java thread may log through the bridge.
std::atomic<EventLog*> currentLog{nullptr};
}  // namespace

EventLog::~EventLog() {
  EventLog* self = this;
  currentLog.compare_exchange_strong(self, nullptr);
}

EventLog* EventLog::current() { return currentLog.load(); }

void EventLog::setCurrent(EventLog* log) { currentLog = log; }

std::string LogEntry::line() const {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t=%.3f ", toSeconds(time));
  std::string out = stamp + kind;
  if (!text.empty()) out += " " + text;
  return out;
}

void EventLog::add(const std::string& kind, const std::string& text) {
  // The clock and the sink are read under the lock too, so that the sink sees the events in
  // the order they are stored. A sink must not add to this log itself.
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back(LogEntry{clock_ ? clock_() : 0, kind, text});
  if (sink_) sink_(events_.back());
  if (!keepAll_ && events_.size() > kLatestHeld) events_.pop_front();
}

void EventLog::keepAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  keepAll_ = true;
}

std::vector<LogEntry> EventLog::events() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {events_.begin(), events_.end()};
}

std::vector<std::string> EventLog::texts(const std::string& kind) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const LogEntry& e : events_)
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

void EventLog::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.clear();
}

void EventLog::setSink(std::function<void(const LogEntry&)> sink) {
  std::lock_guard<std::mutex> lock(mutex_);
  sink_ = std::move(sink);
}

void logEvent(const std::string& kind, const std::string& text) {
  if (EventLog* log = EventLog::current()) log->add(kind, text);
}

}  // namespace engine
