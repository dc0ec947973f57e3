/*
 * Keeps a bitmap that nodes are drawn into and that can be saved as a PNG. Each visit draws
 * through a short-lived Renderer, while the tint cache it is given lasts as long as the texture.
 * Saving checks the name, writes the file, logs the outcome and then queues the callback.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/Current.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

namespace engine {

namespace {

constexpr int kMaxSide = 8192;

int wholeUnits(float v) {
  // Negated so that NaN also yields 0. The limit is applied before the cast, so 1023.9 gives 1023
  // and infinity gives 8192.
  if (!(v > 0)) return 0;
  return static_cast<int>(std::min(std::floor(v), static_cast<float>(kMaxSide)));
}

// Rounds to the nearest step after clamping: 0.5 becomes 127.5 and then 128, and 1.7 becomes 255.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Which rule refuses a name, or nothing for a plain file name: saving never reaches outside
// the writable directory, never replaces the settings store, and a name holds no control
// characters.
const char* nameRefusal(const std::string& name) {
  if (name.empty()) return "the name is empty";
  if (name == "." || name == "..") return "'.' and '..' are not file names";
  if (Settings::isStoreFileName(name)) return "the name is kept for the settings store";
  // Read as unsigned, so the bytes of a UTF-8 name from 0x80 up are not negative and do not count
  // as control characters.
  for (unsigned char c : name) {
    if (c == '/') return "the name holds a '/'";
    if (c < 0x20 || c == 0x7f) return "the name holds a control character";
  }
  return nullptr;
}

}  // namespace

RenderTexture* RenderTexture::create() {
  Size win = Current<Director>::need().getWinSize();
  return create(wholeUnits(win.width), wholeUnits(win.height));
}

RenderTexture* RenderTexture::create(int width, int height) { return makeNode<RenderTexture>(width, height); }

// A request for 10000 by -5 makes a bitmap of 8192 by 0. The content size is read back from the
// bitmap, not from the arguments, so the two agree.
RenderTexture::RenderTexture(int width, int height)
    : image_(std::clamp(width, 0, kMaxSide), std::clamp(height, 0, kMaxSide)) {
  setContentSize(Size(static_cast<float>(image_.width()), static_cast<float>(image_.height())));
}

void RenderTexture::clear(float r, float g, float b, float a) {
  image_.fill({channel(r), channel(g), channel(b), channel(a)});
}

void RenderTexture::visit(Node* node) {
  if (drawing_) Renderer(&image_, &tints_).drawInWorld(node);
}

void RenderTexture::visit(Node* node, const Rect& clip) {
  if (!drawing_) return;
  Renderer renderer(&image_, &tints_);
  renderer.setClip(clip);
  renderer.drawInWorld(node);
}

bool RenderTexture::saveToFile(const std::string& fileName, SaveCallback callback) {
  std::string dir = Current<Platform>::need().writablePath();
  std::string path = dir.empty() ? fileName : dir + "/" + fileName;
  std::string why;
  const char* refusal = nameRefusal(fileName);
  if (refusal) why = refusal;
  // A refused name short-circuits here, so nothing is written and why keeps the refusal for the
  // log.
  bool ok = !refusal && png::write(path, image_.width(), image_.height(), image_.topDown(), &why);
  logEvent("saved", fileName + (ok ? " ok" : " failed: " + why));
  if (callback) {
    // The queued function's copy of self holds the reference that keeps this target alive. It is
    // queued after a failure too, with ok false.
    RefPtr<RenderTexture> self(this);
    Current<Director>::need().performOnEngineThread(
        [self, ok, path, callback = std::move(callback)] { callback(ok, path); });
  }
  return ok;
}

std::string RenderTexture::describe() const {
  return className() + " " + std::to_string(image_.width()) + "x" + std::to_string(image_.height());
}

}  // namespace engine
