#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The events an example script of examples/ prints when the host's script reader runs it with
// the real Java side, a line each without its time; the test fails when it cannot be run.
std::vector<std::string> exampleEvents(const std::string& name);
// Those of the events that start with one of the kinds, in order.
std::vector<std::string> eventsOf(const std::vector<std::string>& events,
                                  std::initializer_list<const char*> kinds);
