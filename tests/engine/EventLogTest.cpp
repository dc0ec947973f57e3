/*
 * Checks how an EventLog stamps, forwards, keeps and drops its entries. Most tests fill a log of
 * their own through add() and read it back with events() or texts(), while a sink that captures a
 * local by reference collects or counts what passes through. The last test goes through the
 * fixture's logEvent() and events() instead, and expects its whole run to be held.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/EventLog.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

TEST(EventLogTest, LinesCarryTheClockInSecondsWithThreeDecimals) {
  EventLog log;
  log.add("music", "stop");
  Micros now = 1800000;
  // The clock reads now by reference, so assigning now moves the log's time. The entry added
  // before this call is stamped 0. 4016667 microseconds must round up to 4.017; cutting would give
  // 4.016.
  log.setClock([&now] { return now; });
  log.add("effect", "next.mp3");
  now = 4016667;
  log.add("purge", "");
  std::vector<std::string> lines;
  for (const LogEntry& e : log.events()) lines.push_back(e.line());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"t=0.000 music stop", "t=1.800 effect next.mp3", "t=4.017 purge"}));
  EXPECT_EQ(log.texts("effect"), std::vector<std::string>{"next.mp3"});
  log.clear();
  EXPECT_TRUE(log.events().empty());
}

TEST(EventLogTest, AddsFromManyThreadsReachTheSinkInTheOrderStored) {
  EventLog log;
  log.keepAll();
  std::vector<std::string> seen;
  // The vector has no lock of its own, so this relies on the log calling its sink from one thread
  // at a time.
  log.setSink([&seen](const LogEntry& e) { seen.push_back(e.text); });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&log, t] {
      for (int i = 0; i < 500; ++i) log.add("java", std::to_string(t) + "." + std::to_string(i));
    });
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(seen, log.texts("java"));
  EXPECT_EQ(seen.size(), 2000u);
}

// Nobody reads the phone's log, and the host only prints each event: a long session must not
// hold all of them.
TEST(EventLogTest, ALogNobodyReadsHoldsOnlyItsLatestEventsAndItsSinkSeesEveryOne) {
  EventLog log;
  const size_t added = 20000;
  size_t sunk = 0;
  log.setSink([&sunk](const LogEntry&) { ++sunk; });
  for (size_t i = 0; i < added; ++i) log.add("touch", std::to_string(i));
  EXPECT_EQ(sunk, added);
  const std::vector<LogEntry> held = log.events();
  // An ASSERT, because front() and back() below need a list that is not empty.
  ASSERT_EQ(held.size(), EventLog::kLatestHeld);
  EXPECT_EQ(held.front().text, std::to_string(added - EventLog::kLatestHeld));
  EXPECT_EQ(held.back().text, std::to_string(added - 1));
}

TEST(EventLogTest, AReaderThatAsksForAllKeepsWhatWasHeldAndEverythingAfter) {
  EventLog log;
  log.add("log", "W engine missing assets directory");
  log.keepAll();
  for (size_t i = 0; i < 2 * EventLog::kLatestHeld; ++i) log.add("touch", std::to_string(i));
  const std::vector<LogEntry> kept = log.events();
  // One more than the touches: the entry added before keepAll() is still first.
  ASSERT_EQ(kept.size(), 2 * EventLog::kLatestHeld + 1);
  EXPECT_EQ(kept.front().kind, "log");
  EXPECT_EQ(log.texts("touch").size(), 2 * EventLog::kLatestHeld);
  log.clear();
  EXPECT_TRUE(log.events().empty());
}

class EventLogFixtureTest : public EngineTest {};

TEST_F(EventLogFixtureTest, TheTestsSeeEveryEventOfTheirRun) {
  const size_t added = 3 * EventLog::kLatestHeld;
  for (size_t i = 0; i < added; ++i) logEvent("touch", std::to_string(i));
  const std::vector<std::string> touches = events("touch");
  ASSERT_EQ(touches.size(), added);
  EXPECT_EQ(touches.front(), "0");
}

}  // namespace
