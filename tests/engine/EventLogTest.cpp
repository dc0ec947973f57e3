#include <gtest/gtest.h>

#include <thread>

#include "engine/EventLog.h"

using namespace engine;

namespace {

TEST(EventLogTest, LinesCarryTheClockInSecondsWithThreeDecimals) {
  EventLog log;
  log.add("music", "stop");
  Micros now = 1800000;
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
  std::vector<std::string> seen;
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

}  // namespace
