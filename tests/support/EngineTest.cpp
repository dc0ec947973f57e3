/*
 * Runs every test against its own engine, with its assets and saved data in a private temporary
 * directory that is deleted afterwards. Tests put files in the asset directory, queue touches and
 * keys, and then run frames by hand, since the helpers here move the game only through the
 * director's main loop. Results are read back from the event log and the node tree. Helpers that
 * take design points convert them with the stored window size and then share one path with the
 * window-point helpers.
 */
#include "tests/support/EngineTest.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/Image.h"
#include "engine/TreePrinter.h"

namespace fs = std::filesystem;

void EngineTest::SetUp() {
  // mkdtemp overwrites the X characters in place and returns a pointer into this array, so it has
  // to be a writable local and its result is copied into root_.
  char pattern[] = "/tmp/playroom-test-XXXXXX";
  const char* made = mkdtemp(pattern);
  ASSERT_NE(made, nullptr);
  root_ = made;
  assetDir = root_ + "/assets";
  writableDir = root_ + "/data";
  fs::create_directories(assetDir);
  fs::create_directories(writableDir);
  restartEngine(window);
}

void EngineTest::TearDown() {
  // The engine stops before its directories are removed, so they don't vanish under a running one.
  engine::Engine::shutdown();
  std::error_code ec;
  // With an error code the removal reports failure instead of throwing, so a leftover directory
  // does not fail the test.
  fs::remove_all(root_, ec);
}

void EngineTest::restartEngine(engine::Size w) {
  // Kept in step with the engine's configuration because press, move, release and cancel scale
  // design points by it.
  window = w;
  engine::EngineConfig config;
  config.window = w;
  config.assetDirs = {assetDir};
  config.writableDir = writableDir;
  engine::Engine& started = engine::Engine::start(config);
  started.platform().setLogToStderr(false);
  // The tests read every event of their run.
  started.log().keepAll();
  touches_.clear();
}

void EngineTest::restartClean(engine::Size w) {
  // The old engine is shut down before its writable directory is wiped, and the new one starts
  // only once the empty directory exists.
  engine::Engine::shutdown();
  fs::remove_all(writableDir);
  fs::create_directories(writableDir);
  restartEngine(w);
}

namespace {

// The bytes of a one-colour PNG of a size. Writing a picture syncs it to the disk, which costs
// more than the rest of a test when a scene needs a few hundred pictures: each kind is written
// once a program and its bytes copied after that.
const std::string& pngBytes(const std::string& scratchDir, int width, int height, engine::Color4B fill) {
  static std::map<std::tuple<int, int, uint32_t>, std::string> made;
  // Packs the four channels into one number for the key: opaque red (255, 0, 0, 255) becomes
  // 0xFF0000FF.
  uint32_t colour = uint32_t{fill.r} << 24 | uint32_t{fill.g} << 16 | uint32_t{fill.b} << 8 | fill.a;
  // The lookup inserts an empty string for a new key. If writing the picture fails it stays empty,
  // which the caller takes as failure, and the next request tries again. References into a map
  // survive later insertions, so the returned one stays good.
  std::string& bytes = made[{width, height, colour}];
  if (!bytes.empty()) return bytes;
  // Four bytes a pixel, so a 2 x 3 picture takes 24. Widening before multiplying keeps large sizes
  // from overflowing int.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r;
    rgba[i + 1] = fill.g;
    rgba[i + 2] = fill.b;
    rgba[i + 3] = fill.a;
  }
  std::string path = scratchDir + "/made.png";
  if (!engine::png::write(path, width, height, rgba)) return bytes;
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  fs::remove(path);
  return bytes;
}

}  // namespace

void EngineTest::addImage(const std::string& file, int width, int height, engine::Color4B fill) {
  const std::string& bytes = pngBytes(root_, width, height, fill);
  // A fatal assertion returns only from this helper; the calling test carries on unless it checks
  // for the failure itself.
  ASSERT_FALSE(bytes.empty()) << file;
  addAsset(file, bytes);
}

void EngineTest::addAsset(const std::string& file, const std::string& bytes) {
  fs::path path = fs::path(assetDir) / file;
  // The name may contain folders, such as "ui/a.png", and these must exist before the stream can
  // create the file.
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the engine can look for them. An existing file of that name is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

void EngineTest::addFixture(const std::string& file, const std::string& fixture) {
  std::ifstream in(fs::path(PLAYROOM_FIXTURES) / fixture, std::ios::binary);
  ASSERT_TRUE(in) << fixture;
  addAsset(file, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void EngineTest::addParticleLists(std::initializer_list<const char*> files) {
  for (const char* file : files)
    addAsset(file,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<plist version=\"1.0\"><dict><key>maxParticles</key><real>30</real>"
             "<key>duration</key><real>0.5</real></dict></plist>\n");
}

void EngineTest::scriptArc4(const std::vector<uint32_t>& values) {
  eng().platform().script(engine::Platform::Source::Arc4, values);
}

void EngineTest::scriptRand(const std::vector<uint32_t>& values) {
  eng().platform().script(engine::Platform::Source::Rand, values);
}

void EngineTest::frame() { eng().director().mainLoop(); }

void EngineTest::advance(double seconds) {
  // The clock moves in whole frames, so the wait ends on the first frame at or past this time.
  // From zero, advance(0.02) takes two frames of 1/60 s and ends near 0.033.
  engine::Micros until = eng().director().now() + engine::toMicros(seconds);
  // A stopped loop does not advance the clock; give up rather than spin.
  for (int guard = 0; eng().director().now() < until && guard < 100000000; ++guard) {
    engine::Micros before = eng().director().now();
    frame();
    // A frame that leaves the clock still ends the wait only if the director has stopped animating
    // or has ended; otherwise the loop tries again, up to the guard count.
    if (eng().director().now() == before && (!eng().director().isAnimating() || eng().director().hasEnded()))
      break;
  }
}

double EngineTest::now() const { return engine::toSeconds(eng().director().now()); }

namespace {
engine::Vec2 toWindow(engine::Vec2 design, engine::Size window) {
  return engine::TouchDriver::designToWindow(design, window);
}
}  // namespace

void EngineTest::touch(engine::TouchPhase phase, engine::Vec2 w, int id) {
  touches_.touch(eng().director(), phase, w, id);
}

void EngineTest::press(engine::Vec2 d, int id) { touch(engine::TouchPhase::Began, toWindow(d, window), id); }
void EngineTest::move(engine::Vec2 d, int id) { touch(engine::TouchPhase::Moved, toWindow(d, window), id); }
void EngineTest::release(engine::Vec2 d, int id) {
  touch(engine::TouchPhase::Ended, toWindow(d, window), id);
}
void EngineTest::cancel(engine::Vec2 d, int id) {
  touch(engine::TouchPhase::Cancelled, toWindow(d, window), id);
}

void EngineTest::tap(engine::Vec2 d) {
  press(d);
  // Without a frame here the press and the release would both be waiting for the same frame.
  frame();
  release(d);
  frame();
}

void EngineTest::pressWindow(engine::Vec2 w, int id) { touch(engine::TouchPhase::Began, w, id); }
void EngineTest::moveWindow(engine::Vec2 w, int id) { touch(engine::TouchPhase::Moved, w, id); }
void EngineTest::releaseWindow(engine::Vec2 w, int id) { touch(engine::TouchPhase::Ended, w, id); }

void EngineTest::tapWindow(engine::Vec2 w) {
  pressWindow(w);
  frame();
  releaseWindow(w);
  frame();
}

// Only queues the key, so a test must run a frame before looking for its effect.
void EngineTest::pressKey(int code) { eng().director().queueKey(code, true); }
void EngineTest::releaseKey(int code) { eng().director().queueKey(code, false); }

void EngineTest::backKey() {
  pressKey(engine::kKeyBack);
  frame();
  releaseKey(engine::kKeyBack);
  frame();
}

std::vector<std::string> EngineTest::lines() const {
  std::vector<std::string> out;
  for (const auto& e : eng().log().events()) out.push_back(e.line());
  return out;
}

std::vector<std::string> EngineTest::events(const std::string& kind) const { return eng().log().texts(kind); }

size_t EngineTest::count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

std::vector<std::string> EngineTest::eventsOfKinds(std::initializer_list<const char*> kinds) const {
  std::vector<std::string> out;
  // Events form the outer loop, so the result keeps log order whatever the order of the kinds. A
  // kind listed twice yields its events twice.
  for (const auto& e : eng().log().events())
    for (const char* kind : kinds)
      if (e.kind == kind) out.push_back(e.kind + " " + e.text);
  return out;
}

void EngineTest::clearLog() { eng().log().clear(); }

engine::Scene* EngineTest::runScene(engine::Node* content) {
  engine::Scene* scene = engine::Scene::create();
  if (content) scene->addChild(content);
  eng().director().runWithScene(scene);
  frame();
  return scene;
}

engine::Scene* EngineTest::running() const { return eng().director().getRunningScene(); }

namespace {
// A parent comes before its children, and a match does not stop the descent: A holding B and C,
// with D inside B, is visited as A, B, D, C. The collected pointers own nothing and last only as
// long as their nodes.
void walk(engine::Node* n, const std::function<bool(engine::Node*)>& pred, std::vector<engine::Node*>* out) {
  if (pred(n)) out->push_back(n);
  for (const auto& c : n->getChildren()) walk(c.get(), pred, out);
}
}  // namespace

std::vector<engine::Node*> EngineTest::findAll(const std::function<bool(engine::Node*)>& pred,
                                               engine::Node* root) const {
  std::vector<engine::Node*> out;
  // With neither a root nor a running scene the result is empty.
  if (!root) root = running();
  if (root) walk(root, pred, &out);
  return out;
}

std::vector<engine::Sprite*> EngineTest::findSprites(const std::string& file, engine::Node* root) const {
  std::vector<engine::Sprite*> out;
  for (engine::Node* n : findAll(
           [&file](engine::Node* n) {
             auto* s = dynamic_cast<engine::Sprite*>(n);
             return s && s->getFile() == file;
           },
           root))
    out.push_back(static_cast<engine::Sprite*>(n));
  return out;
}

engine::Sprite* EngineTest::findSprite(const std::string& file, engine::Node* root) const {
  auto all = findSprites(file, root);
  return all.empty() ? nullptr : all.front();
}

engine::Node* EngineTest::findByName(const std::string& name, engine::Node* root) const {
  auto all = findAll([&name](engine::Node* n) { return n->getName() == name; }, root);
  return all.empty() ? nullptr : all.front();
}

size_t EngineTest::nodeCount() const { return running() ? running()->subtreeSize() : 0; }

std::vector<std::string> EngineTest::filesOf(const engine::Node* parent) {
  std::vector<std::string> files;
  // Looks at direct children only, not deeper.
  for (const auto& child : parent->getChildren()) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
    files.push_back(sprite ? sprite->getFile() : child->className());
  }
  return files;
}

std::string EngineTest::tree(const engine::Node* root) const {
  return engine::describeTree(root ? root : running());
}

std::string EngineTest::stack() const { return eng().director().describeStack(); }

size_t EngineTest::depth() const { return eng().director().getStackDepth(); }

engine::Vec2 EngineTest::windowPointOf(const engine::Node* node, engine::Vec2 offset) {
  // A position is in the parent's units, so the parent does the conversion; the node must
  // therefore have one, which rules out a root.
  return node->getParent()->convertToWorldSpace(node->getPosition() + offset);
}

// Converts two opposite corners through the parent, which must exist. Under a parent at the origin
// scaled by 2, a box from (10, 20) to (50, 40) becomes origin (20, 40) and size 80 x 40, with its
// centre at (60, 60).
engine::Rect EngineTest::windowBox(const engine::Node* node) {
  engine::Rect box = node->getBoundingBox();
  engine::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
  engine::Vec2 high = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Vec2 EngineTest::windowCentre(const engine::Node* node) {
  engine::Rect box = windowBox(node);
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// The centre is worked out once, before the press, so the release lands on the same point even if
// the node moves in between.
void EngineTest::tapNode(const engine::Node* node) { tapWindow(windowCentre(node)); }

// The tolerance absorbs clock rounding: a reading of 0.016666 counts as having reached 1/60 s, so
// no extra frame runs. A time already past runs none. The clock must be running, since nothing
// else ends the loop.
void EngineTest::advanceTo(double t) {
  while (now() < t - 1e-5) frame();
}

bool EngineTest::advanceUntil(const std::function<bool()>& done, double limit) {
  double end = now() + limit;
  // The condition is tested before the time limit, so one that already holds costs no frame, and
  // one met by the very last frame still counts.
  while (!done()) {
    if (now() >= end) return false;
    frame();
  }
  return true;
}
