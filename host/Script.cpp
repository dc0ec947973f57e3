/*
 * Turns script text into a list of commands and plays them against the engine. Loading splits each
 * line into words, checks them against one syntax table and fills a command with ready values, so
 * that playing needs no parsing. Playing goes through the list once, and time passes only where a
 * command runs frames of the director's main loop. Whether the app is launched and whether the
 * script has quit outlast a run: a second text does not launch again, and after a quit nothing
 * more is played. The event sink set by the first run holds a pointer to the script until its
 * destructor.
 */
#include "host/Script.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "host/Printers.h"

namespace host {

namespace {

using Kind = Script::Command::Kind;

// The argument counts leave out the command word itself: "tap 10 20" has two.
struct Syntax {
  const char* name;
  Kind kind;
  int minArgs;
  int maxArgs;  // -1: any number
};

// A new command needs a kind, a row here and a case in runCommand(); parseLine() needs a case only
// when there are arguments to read.
const Syntax kCommands[] = {
    {"launch", Kind::Launch, 0, 0},
    {"wait", Kind::Wait, 1, 1},
    {"frames", Kind::Frames, 1, 1},
    {"tap", Kind::Tap, 2, 2},
    {"down", Kind::Down, 2, 3},
    {"move", Kind::Move, 2, 3},
    {"up", Kind::Up, 2, 3},
    {"cancel", Kind::Cancel, 2, 3},
    {"drag", Kind::Drag, 5, 5},
    {"back", Kind::Back, 0, 0},
    {"key", Kind::Key, 1, 1},
    {"background", Kind::Background, 0, 0},
    {"foreground", Kind::Foreground, 0, 0},
    {"hold-java", Kind::HoldJava, 0, 0},
    {"release-java", Kind::ReleaseJava, 0, 0},
    {"random", Kind::Random, 2, -1},
    {"set", Kind::Set, 3, 3},
    {"unset", Kind::Unset, 1, 1},
    {"global", Kind::Global, 2, 2},
    {"tree", Kind::Tree, 0, 0},
    {"stack", Kind::Stack, 0, 0},
    {"settings", Kind::Settings, 0, 0},
    {"shot", Kind::Shot, 1, 1},
    {"quit", Kind::Quit, 0, 0},
};

// The match is exact, case included. The result points into the static table, or is null for an
// unknown word.
const Syntax* findCommand(const std::string& name) {
  for (const Syntax& s : kCommands) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// The words of a line without its comment; a lone "@" joins the number after it.
std::vector<std::string> splitWords(const std::string& line) {
  // Without a "#", find() gives npos and substr() keeps the whole line. A "#" inside a word cuts
  // there too, so a path or key cannot hold one.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    // "tap @ 10 20" becomes "tap", "@10", "20", so the argument count is still two. An "@" at the
    // end of the line stays alone and is refused later as a number.
    if (!words.empty() && words.back() == "@") {
      words.back() += w;
    } else {
      words.push_back(w);
    }
  }
  return words;
}

// The whole word must be a finite number: "3x", "nan" and "1e400" are refused. *value is written
// only on success.
bool parseReal(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod() never sets errno back to 0, so an old ERANGE would otherwise refuse a good number.
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// Both bounds are inclusive. The base is fixed at 10, so "010" is ten and "0x10" is refused at its
// "x". *value is written only on success.
bool parseInteger(const std::string& text, long long low, long long high, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < low || v > high) return false;
  *value = v;
  return true;
}

std::string trimmed(const std::string& line) {
  size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  // A character to keep exists by now, so the second search succeeds too. For "  quit\r" the first
  // is at 2 and the last at 5, which gives a length of 4.
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Why a shot may not replace what is at the path, or nothing: it replaces only a regular file
// (not a device node, a directory or a link), and never the settings store, its previous copy
// or what was set aside of them.
std::string shotRefusal(const std::string& path, const std::string& writableDir) {
  namespace fs = std::filesystem;
  // lstat() looks at a link itself, where stat() would follow it and report the file behind it.
  struct stat st {};
  const bool exists = ::lstat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return engine::notRegularFile(st.st_mode);
  std::error_code a, b;
  const fs::path target = fs::weakly_canonical(path, a);
  if (!a && target.parent_path() == fs::weakly_canonical(writableDir, b) && !b &&
      engine::Settings::isStoreFileName(target.filename().string()))
    return "the name is kept for the settings store";
  // Another name of the store or its copy (a hard link) is refused too.
  for (const char* name : {engine::Settings::kFileName, engine::Settings::kPreviousFileName}) {
    // With an error code, equivalent() answers false instead of throwing when the store file does
    // not exist yet.
    if (exists && fs::equivalent(path, fs::path(writableDir) / name, a))
      return "the file is another name of the settings store";
  }
  return "";
}

}  // namespace

Script::Script(ScriptHooks hooks, std::ostream& out) : hooks_(std::move(hooks)), out_(out) {}

// The sink calls into this object, so it must go before the object does. The engine may be gone
// first: main() shuts it down while its script still lives.
Script::~Script() {
  if (printing_ && engine::Engine::exists()) engine::eventLog().setSink(nullptr);
}

// Asks for the window's current size on each call, so it needs a running director.
engine::Vec2 Script::designToWindow(engine::Vec2 design) {
  return engine::TouchDriver::designToWindow(design, engine::director().getWinSize());
}

// Keeps the new commands only when the whole text is good. After a failure loaded_ stays false, so
// run() ignores whatever an earlier load left in commands_.
bool Script::load(const std::string& text, const std::string& source) {
  loaded_ = false;
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  // The launch happens before the first line when no line asks for it.
  bool launched = launched_ || std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
                    std::vector<std::string> w = splitWords(l);
                    return !w.empty() && w[0] == "launch";
                  });
  std::vector<Command> commands;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> words = splitWords(lines[i]);
    if (words.empty()) continue;
    Command c;
    // Lines count from 1, blank and comment lines included, as an editor shows them.
    c.line = static_cast<int>(i + 1);
    std::string why;
    if (parseLine(words, &c, &why)) {
      if (c.kind == Kind::Launch && launched) why = "the app is launched already";
      if ((c.kind == Kind::Background || c.kind == Kind::Foreground) && !launched) {
        why = "the app is not launched yet";
      }
    }
    // parseLine() gives a reason with each false, so the reason alone tells a bad line, from there
    // or from the launch checks above.
    if (!why.empty()) {
      // For example "stdin:3: unknown command: jump 1". The line is shown as written, with its
      // comment, less the blanks at its ends.
      error_ = source + ":" + std::to_string(c.line) + ": " + why + ": " + trimmed(lines[i]);
      return false;
    }
    launched = launched || c.kind == Kind::Launch;
    commands.push_back(std::move(c));
  }
  commands_ = std::move(commands);
  loaded_ = true;
  error_.clear();
  return true;
}

// Expects at least one word. Fills just the fields that the command's kind uses, and runCommand()
// relies on them without checking again.
bool Script::parseLine(const std::vector<std::string>& words, Command* c, std::string* why) const {
  const Syntax* syntax = findCommand(words[0]);
  auto fail = [why](const char* reason) {
    *why = reason;
    return false;
  };
  if (!syntax) return fail("unknown command");
  int args = static_cast<int>(words.size()) - 1;
  // The cases below index the words freely because the count is settled here.
  if (args < syntax->minArgs || (syntax->maxArgs >= 0 && args > syntax->maxArgs)) {
    return fail("wrong number of arguments");
  }
  c->kind = syntax->kind;
  c->words = words;
  const std::vector<std::string>& w = words;
  // The "@" on the first number decides for both: "@10 20" is the window point (10, 20), and "10
  // 20" is in design units.
  auto point = [&](size_t at, Point* p) {
    std::string x = w[at];
    p->window = !x.empty() && x[0] == '@';
    if (p->window) x.erase(0, 1);
    double px = 0, py = 0;
    if (!parseReal(x, &px) || !parseReal(w[at + 1], &py)) return fail("a point is two numbers");
    p->at = {static_cast<float>(px), static_cast<float>(py)};
    return true;
  };
  auto seconds = [&](const std::string& text) {
    if (!parseReal(text, &c->seconds) || c->seconds < 0) return fail("seconds are a number of at least 0");
    return true;
  };
  long long n = 0;

  switch (c->kind) {
    case Kind::Wait:
      return seconds(w[1]);
    case Kind::Frames:
      // The upper bound makes the cast to long below lossless.
      if (!parseInteger(w[1], 0, LONG_MAX, &n)) return fail("frames are a count");
      c->count = static_cast<long>(n);
      return true;
    case Kind::Tap:
      return point(1, &c->from);
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Cancel:
      if (!point(1, &c->from)) return false;
      // The command word counts here, so more than three words means that a finger was given;
      // otherwise it is finger 0.
      if (w.size() > 3) {
        if (!parseInteger(w[3], 0, INT_MAX, &n)) return fail("a finger is a number of at least 0");
        c->id = static_cast<int>(n);
      }
      return true;
    case Kind::Drag:
      // Words 1 and 2 are the start, 3 and 4 the end, 5 the time. The chain stops at the first bad
      // one, whose reason is kept.
      return point(1, &c->from) && point(3, &c->to) && seconds(w[5]);
    case Kind::Key:
      if (!parseInteger(w[1], INT_MIN, INT_MAX, &n)) return fail("a key code is a number");
      c->number = static_cast<int>(n);
      return true;
    case Kind::Random: {
      if (w[1] != "arc4" && w[1] != "rand") return fail("the source is arc4 or rand");
      c->arc4 = w[1] == "arc4";
      // rand() yields 0..RAND_MAX; arc4random() any 32-bit value.
      long long high = c->arc4 ? UINT32_MAX : RAND_MAX;
      for (size_t i = 2; i < w.size(); ++i) {
        if (!parseInteger(w[i], 0, high, &n)) return fail("a value is out of the source's range");
        c->values.push_back(static_cast<uint32_t>(n));
      }
      return true;
    }
    case Kind::Set:
      c->key = w[1];
      if (w[2] == "int") {
        if (!parseInteger(w[3], INT_MIN, INT_MAX, &n)) return fail("an int value is a whole number");
        c->number = static_cast<int>(n);
        return true;
      }
      if (w[2] == "bool") {
        c->isBool = true;
        if (w[3] != "true" && w[3] != "1" && w[3] != "false" && w[3] != "0") {
          return fail("a bool value is true or false");
        }
        // A bool travels in the same field as an int, as 1 or 0; isBool tells runCommand() which
        // setter to use.
        c->number = w[3] == "true" || w[3] == "1";
        return true;
      }
      return fail("the type is int or bool");
    case Kind::Unset:
    case Kind::Shot:
      c->key = w[1];
      return true;
    case Kind::Global: {
      auto found = hooks_.globals.find(w[1]);
      if (found == hooks_.globals.end()) return fail("no such global");
      if (!parseInteger(w[2], INT_MIN, INT_MAX, &n)) return fail("a global's value is a whole number");
      // The name is resolved while loading, so an unknown one fails before the run. The pointer is
      // the host's own variable, which must outlive the commands.
      c->global = found->second;
      c->number = static_cast<int>(n);
      return true;
    }
    // The kinds left take no arguments, and the count check has already made sure of that.
    default:
      return true;
  }
}

void Script::run() {
  if (!loaded_) return;
  // Cleared before playing, so one load is played at most once.
  loaded_ = false;
  if (!printing_) {
    // Each line is flushed as it is written, which keeps events and printed views in order. The
    // sink stays after the run, so events added between two runs are printed too.
    engine::eventLog().setSink([this](const engine::LogEntry& e) { out_ << e.line() << std::endl; });
    printing_ = true;
  }
  bool hasLaunch = std::any_of(commands_.begin(), commands_.end(),
                               [](const Command& c) { return c.kind == Kind::Launch; });
  if (!launched_ && !hasLaunch && !stopped()) {
    // A default command is a launch, so the implied launch takes the same path as a written one.
    Command launch;
    runCommand(launch);
  }
  // The list is played from a local, so a load made by something it calls cannot change it
  // underfoot. A moved-from vector has no promised content, hence the clear().
  std::vector<Command> commands = std::move(commands_);
  commands_.clear();
  for (const Command& c : commands) {
    if (stopped() || engine::director().hasEnded()) break;
    runCommand(c);
  }
}

// Once quit_ is set the hook is not asked again. Nothing here resets it, so later runs of this
// script play nothing.
bool Script::stopped() {
  if (!quit_ && hooks_.stopRequested && hooks_.stopRequested()) quit_ = true;
  return quit_;
}

// True means that the text was well formed, not that its commands succeeded: a failed shot shows
// only in shotFailed().
bool Script::execute(const std::string& text, const std::string& source) {
  if (!load(text, source)) return false;
  run();
  return true;
}

void Script::runCommand(const Command& c) {
  engine::Engine& eng = engine::Engine::get();
  switch (c.kind) {
    case Kind::Launch:
      launched_ = true;
      if (hooks_.launch) hooks_.launch();
      break;
    case Kind::Wait:
      waitSeconds(c.seconds);
      break;
    case Kind::Frames:
      frames(c.count);
      break;
    // Press and release each get a frame of their own, so a tap takes two frames. The four single
    // touch commands below run none: the script has to follow them with "frames" or "wait".
    case Kind::Tap:
      logInput(c);
      touch(engine::TouchPhase::Began, c.from, 0);
      frames(1);
      touch(engine::TouchPhase::Ended, c.from, 0);
      frames(1);
      break;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Cancel: {
      static const engine::TouchPhase phases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                  engine::TouchPhase::Ended, engine::TouchPhase::Cancelled};
      logInput(c);
      // The index works because Down, Move, Up and Cancel stand together in Kind, in the order of
      // this array: Up is 2 after Down and picks Ended. Reordering either breaks it.
      touch(phases[c.kind - Kind::Down], c.from, c.id);
      break;
    }
    case Kind::Drag: {
      logInput(c);
      touch(engine::TouchPhase::Began, c.from, 0);
      frames(1);
      // One step a frame: half a second at an interval of 1/60 s gives 30. A drag of 0 seconds
      // still gets one step, which also keeps the division below from being by zero.
      long steps = std::max(1L, std::lround(c.seconds / eng.director().getAnimationInterval()));
      // The ends may be in different units: the line runs in window units.
      engine::Vec2 a = c.from.window ? c.from.at : designToWindow(c.from.at);
      engine::Vec2 b = c.to.window ? c.to.at : designToWindow(c.to.at);
      for (long i = 1; i <= steps; ++i) {
        // Counting from 1 skips the start, which the press has sent, and the last step lands on
        // the end point. The point is marked as a window point, or touch() would scale it a second
        // time.
        Point p{a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)), true};
        touch(engine::TouchPhase::Moved, p, 0);
        frames(1);
      }
      touch(engine::TouchPhase::Ended, c.to, 0);
      frames(1);
      break;
    }
    case Kind::Back:
      key(engine::kKeyBack);
      break;
    case Kind::Key:
      // Engine key codes, unchanged: 6 is the back key (a desktop's Escape; `back` sends it),
      // and any other code reaches the scenes as itself.
      key(c.number);
      break;
    case Kind::Background:
    case Kind::Foreground:
      if (engine::Application* app = engine::Application::getInstance()) {
        if (c.kind == Kind::Background) {
          app->applicationDidEnterBackground();
        } else {
          app->applicationWillEnterForeground();
        }
      }
      break;
    case Kind::HoldJava:
      if (hooks_.holdJava) hooks_.holdJava();
      break;
    case Kind::ReleaseJava:
      if (hooks_.releaseJava) hooks_.releaseJava();
      break;
    case Kind::Random:
      eng.platform().script(c.arc4 ? engine::Platform::Source::Arc4 : engine::Platform::Source::Rand,
                            c.values);
      break;
    case Kind::Set:
      if (c.isBool) {
        eng.settings().setBool(c.key, c.number != 0);
      } else {
        eng.settings().setInt(c.key, c.number);
      }
      break;
    case Kind::Unset:
      eng.settings().erase(c.key);
      break;
    case Kind::Global:
      *c.global = c.number;
      break;
    case Kind::Tree:
      printTree(out_, eng.director().getRunningScene());
      break;
    case Kind::Stack:
      printStack(out_);
      break;
    case Kind::Settings:
      printSettings(out_);
      break;
    case Kind::Shot: {
      // A PNG of what the window shows now, at the path given.
      std::string why = shotRefusal(c.key, eng.platform().writablePath());
      // A refused path is never handed to the renderer, and the reason already in "why" is the one
      // printed. A failure does not end the run.
      bool ok = why.empty() && engine::Renderer::saveRunningScene(c.key, &why);
      shotFailed_ = shotFailed_ || !ok;
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "t=%.3f", engine::toSeconds(eng.director().now()));
      out_ << stamp << " shot " << c.key << (ok ? " ok" : " failed: " + why) << std::endl;
      break;
    }
    case Kind::Quit:
      quit_ = true;
      break;
  }
}

// The conditions are asked before each frame, so a quit or an ended app cuts the count short, and
// a count of 0 runs nothing.
void Script::frames(long count) {
  for (long i = 0; i < count && !engine::director().hasEnded() && !stopped(); ++i)
    engine::director().mainLoop();
}

// Waits on the director's clock in whole frames, so it may end late: if each frame moves the clock
// by 20 ms, a wait of 0.05 s takes three frames and ends at 60 ms.
void Script::waitSeconds(double seconds) {
  engine::Director& director = engine::director();
  engine::Micros until = director.now() + engine::toMicros(seconds);
  while (director.now() < until && !stopped()) {
    engine::Micros before = director.now();
    director.mainLoop();
    // A stopped or ended loop does not move the clock (the first frame after a start does
    // not either, but the next one will).
    if (director.now() == before && (!director.isAnimating() || director.hasEnded())) break;
  }
}

void Script::touch(engine::TouchPhase phase, const Point& p, int id) {
  touches_.touch(engine::director(), phase, p.window ? p.at : designToWindow(p.at), id);
}

// Press and release get a frame each, so a key moves the run on by two frames.
void Script::key(int code) {
  engine::eventLog().add("key", code == engine::kKeyBack ? "back" : std::to_string(code));
  engine::director().queueKey(code, true);
  frames(1);
  engine::director().queueKey(code, false);
  frames(1);
}

// Writes the checked words, not the raw line: the comment is gone, blanks are single and "@ 10"
// reads "@10". Callers log before they touch, so the input's line stands above what it causes.
void Script::logInput(const Command& c) {
  std::string text = c.words[0];
  for (size_t i = 1; i < c.words.size(); ++i) text += " " + c.words[i];
  engine::eventLog().add("touch", text);
}

}  // namespace host
