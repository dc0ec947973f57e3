/*
 * Runs an example script through the host's script reader, collects what it prints, and turns that
 * into a list of events without their times. A second helper narrows such a list to chosen kinds,
 * so a test can compare only the events it cares about.
 */
#include "tests/host/ExampleScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/Glue.h"
#include "host/Script.h"

std::vector<std::string> exampleEvents(const std::string& name) {
  // The examples are found from this source's own path: "/src/tests/host/ExampleScript.cpp" gives
  // "/src", and then "/src/examples/".
  std::string here = __FILE__;
  std::ifstream in(here.substr(0, here.rfind("/tests/")) + "/examples/" + name);
  std::stringstream script;
  script << in.rdbuf();
  EXPECT_FALSE(script.str().empty()) << name;
  std::ostringstream out;
  {
    host::Script run(host::appHooks(), out);
    EXPECT_TRUE(run.execute(script.str(), name)) << run.error();
  }
  // A line "t=0.500 touch tap 568 320" is kept as "touch tap 568 320".
  std::vector<std::string> events;
  std::istringstream printed(out.str());
  // The lines a command such as `stack` prints under its event have no time of their own.
  for (std::string line; std::getline(printed, line);)
    if (line.rfind("t=", 0) == 0) events.push_back(line.substr(line.find(' ') + 1));
  return events;
}

std::vector<std::string> eventsOf(const std::vector<std::string>& events,
                                  std::initializer_list<const char*> kinds) {
  std::vector<std::string> kept;
  for (const std::string& event : events)
    for (const char* kind : kinds)
      if (event.rfind(kind, 0) == 0) {
        kept.push_back(event);
        // One match is enough: "effects stop" begins with both "effect" and "effects" but must be
        // kept once.
        break;
      }
  return kept;
}
