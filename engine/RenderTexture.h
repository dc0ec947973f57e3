#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

// An RGBA drawing target, transparent black when new, pixel (0, 0) at the bottom left.
// Between begin() and end(), visit(node) draws a node and its subtree with its world
// transform, so window coordinates land on the same pixels. Drawing happens at the visit:
// what the nodes do afterwards changes nothing. As a node it shows its pixels, one a unit.
class RenderTexture : public Node {
 public:
  // Called with whether the file was written and its full path.
  using SaveCallback = std::function<void(bool ok, const std::string& path)>;

  // As large as the window, in whole units (fractions cut off).
  static RenderTexture* create();
  static RenderTexture* create(int width, int height);
  RenderTexture(int width, int height);

  int getPixelsWide() const { return image_.width(); }
  int getPixelsHigh() const { return image_.height(); }

  // Channels from 0 to 1.
  void clear(float r, float g, float b, float a);
  void clear(const Color4B& c) { image_.fill(c); }

  void begin() { drawing_ = true; }
  // Draws only between begin() and end().
  void visit(Node* node);
  // The same, touching only the pixels whose centres lie inside the box (pixel units).
  void visit(Node* node, const Rect& clip);
  void end() { drawing_ = false; }
  bool isDrawing() const { return drawing_; }

  const Bitmap& getImage() const { return image_; }
  Color4B readPixel(int x, int y) const { return image_.pixel(x, y); }

  // Writes the pixels now as an 8-bit RGBA PNG named fileName in the writable directory
  // (a temporary file renamed over the target, so a failure leaves an earlier file whole)
  // and logs "saved FILE ok" or "saved FILE failed: REASON" (the system's, or the naming rule
  // that refused the name). The callback runs on the engine thread at the start of the next
  // frame, never inside this call, so it may end the scene that asked; this target stays
  // alive until then. Returns whether the file was written.
  bool saveToFile(const std::string& fileName, SaveCallback callback = nullptr);

  std::string describe() const override;

 private:
  Bitmap image_;
  TintCache tints_;
  bool drawing_ = false;
};

}  // namespace engine
