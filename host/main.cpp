// playroom: the desktop stand-in for the phone. Starts a JVM with the Java host class, makes
// the engine, launches the app as the Android glue would and runs a script of inputs on the
// virtual clock, printing one line for each thing the app does.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "host/Glue.h"
#include "host/JavaHost.h"
#include "host/Options.h"
#include "host/Script.h"

namespace fs = std::filesystem;

namespace {

// The host class's jar: beside the program, else where the build put it.
std::string hostJar() {
  std::error_code ec;
  fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path() / "playroom-host.jar";
  if (!ec && fs::exists(beside)) return beside.string();
  return PLAYROOM_HOST_JAR;
}

// False, with the reason in *why, for a file that is not a readable regular file: a FIFO
// is not waited on. Standard input is read whole, however it is given.
bool readScript(const std::string& file, std::string* text, std::string* why) {
  if (file.empty()) {
    std::ostringstream all;
    all << std::cin.rdbuf();
    *text = all.str();
    return true;
  }
  engine::FileRead read = engine::readRegularFile(file, std::numeric_limits<size_t>::max(), text, why);
  if (read == engine::FileRead::Missing) *why = std::strerror(ENOENT);
  return read == engine::FileRead::Read;
}

// The signal that asked the run to stop, or 0. The handler only sets it: the script stops
// between frames and the normal clean-up runs.
volatile std::sig_atomic_t stopSignal = 0;

void askToStop(int number) { stopSignal = number; }

void stopOnSignals() {
  for (int number : {SIGTERM, SIGINT}) {
    struct sigaction action {};
    sigaction(number, nullptr, &action);
    // One ignored by whoever started the host (nohup, a background job) stays ignored.
    if (action.sa_handler == SIG_IGN) continue;
    action = {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    // A second one ends the host at once, should the first not be heard.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(number, &action, nullptr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  host::Options options;
  std::string error;
  if (!host::parseOptions({argv + 1, argv + argc}, &options, &error)) {
    std::cerr << "playroom: " << error << "\n" << host::kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << host::kUsage;
    return 0;
  }
  std::string text, why;
  if (!readScript(options.scriptFile, &text, &why)) {
    std::cerr << "playroom: cannot read " << options.scriptFile << ": " << why << "\n";
    return 2;
  }
  // The whole script is checked first, so a bad line stops the run before anything happens.
  host::ScriptHooks hooks = host::appHooks();
  hooks.stopRequested = [] { return stopSignal != 0; };
  host::Script script(hooks, std::cout);
  if (!script.load(text, options.scriptFile.empty() ? "stdin" : options.scriptFile)) {
    std::cerr << "playroom: " << script.error() << "\n";
    return 2;
  }

  // The JVM leaves SIGTERM and SIGINT to the host, which cleans up before it goes.
  if (!host::JavaHost::start(hostJar(), {"-Xrs"}, nullptr, &error)) {
    std::cerr << "playroom: " << error << "\n";
    return 1;
  }
  stopOnSignals();
  // A run without --data does not touch the user's files: it gets a fresh directory.
  std::string freshDir;
  if (options.dataDir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "playroom-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::cerr << "playroom: cannot make a temporary directory\n";
      return 1;
    }
    options.dataDir = freshDir = pattern;
  }

  engine::EngineConfig config;
  config.window = options.window;
  config.assetDirs = options.assetDirs;
  config.writableDir = options.dataDir;
  // Log lines are printed as events already.
  config.logToStderr = false;
  engine::Engine& eng = engine::Engine::start(config);
  // The script prints what comes after; what the start logged (a damaged settings file, a
  // missing assets directory) is printed first.
  for (const engine::LogEntry& e : eng.log().events()) std::cout << e.line() << std::endl;
  if (options.seeded) eng.platform().seed(options.seed);

  script.run();

  engine::Engine::shutdown();
  host::JavaHost::stop();
  if (!freshDir.empty()) {
    std::error_code ec;
    fs::remove_all(freshDir, ec);
  }
  // Ended as the signal would have ended it, so that whoever sent it sees that.
  if (stopSignal) {
    std::signal(stopSignal, SIG_DFL);
    std::raise(stopSignal);
  }
  return script.shotFailed() ? 3 : 0;
}
