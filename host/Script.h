#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/TouchDriver.h"
#include "engine/Types.h"

namespace host {

// What the script reaches beyond the engine: the glue's launch, the Java side's answers, the
// app's shared globals, and whether the program was asked to stop (asked between frames). The
// host binds them to the app; tests may bind their own.
struct ScriptHooks {
  std::function<void()> launch;
  std::function<void()> holdJava;
  std::function<void()> releaseJava;
  std::map<std::string, int*> globals;
  std::function<bool()> stopRequested;
};

// The host's script of inputs: one command a line, "#" starts a comment. The whole text is
// checked before anything runs, so a bad line changes nothing. Runs on the engine thread
// against the running engine; from the first run on, it prints the engine's events to the
// output as they are added, one line each, and the printers' views between them.
class Script {
 public:
  Script(ScriptHooks hooks, std::ostream& out);
  ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // Checks and keeps the commands of a text; false with error() naming the first bad line.
  // "source" names the text in messages (the file name).
  bool load(const std::string& text, const std::string& source = "script");
  // Runs what the last load kept (nothing after a failed load): the launch comes first when
  // none of the commands is one and the app has not been launched yet. Stops early at quit,
  // when the app has ended itself, or between frames when a stop is requested.
  void run();
  // load() and run() in one.
  bool execute(const std::string& text, const std::string& source = "script");

  const std::string& error() const { return error_; }
  bool launched() const { return launched_; }
  bool quit() const { return quit_; }
  // Whether a shot of any run so far failed (each says why on its line; the run goes on).
  bool shotFailed() const { return shotFailed_; }

  // The window point of a design point (1136 x 640 units, x designScale).
  static engine::Vec2 designToWindow(engine::Vec2 design);

  // A point of a command: design units, or window units when written with "@".
  struct Point {
    engine::Vec2 at;
    bool window = false;
  };
  // One checked line.
  struct Command {
    enum Kind {
      Launch,
      Wait,
      Frames,
      Tap,
      Down,
      Move,
      Up,
      Cancel,
      Drag,
      Back,
      Key,
      Background,
      Foreground,
      HoldJava,
      ReleaseJava,
      Random,
      Set,
      Unset,
      Global,
      Tree,
      Stack,
      Settings,
      Shot,
      Quit
    };
    Kind kind = Launch;
    int line = 0;
    std::vector<std::string> words;
    double seconds = 0;
    long count = 0;
    Point from, to;
    int id = 0;
    bool arc4 = true;
    std::vector<uint32_t> values;
    std::string key;
    bool isBool = false;
    int number = 0;
    int* global = nullptr;
  };

 private:
  bool parseLine(const std::vector<std::string>& words, Command* command, std::string* why) const;
  void runCommand(const Command& command);
  // A quit line ran or a stop was requested; a request counts as a quit from then on.
  bool stopped();
  void frames(long count);
  void waitSeconds(double seconds);
  void touch(engine::TouchPhase phase, const Point& p, int id);
  void key(int code);
  void logInput(const Command& command);

  ScriptHooks hooks_;
  std::ostream& out_;
  std::vector<Command> commands_;
  std::string error_;
  bool launched_ = false;
  bool quit_ = false;
  bool shotFailed_ = false;
  bool printing_ = false;
  // Set by a load that succeeded, until its run.
  bool loaded_ = false;
  // Where each finger was last, in view points, for the touches' previous locations.
  engine::TouchDriver touches_;
};

}  // namespace host
