#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text in a TTF font. Its size comes from the font's metrics when the font file is
// there, otherwise from an estimate of the text and font size.
class Label : public Node {
 public:
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::LEFT,
                              TextVAlignment vAlign = TextVAlignment::TOP);
  Label();

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  const std::string& getFontFile() const { return fontFile_; }
  float getFontSize() const { return fontSize_; }
  void setTextColor(const Color4B& c) { textColor_ = c; }
  const Color4B& getTextColor() const { return textColor_; }
  void enableOutline(const Color4B& c, int width) { outlineColor_ = c, outlineWidth_ = width; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  int getOutlineWidth() const { return outlineWidth_; }
  void setAlignment(TextHAlignment h, TextVAlignment v) { hAlign_ = h, vAlign_ = v; }
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  void setWidth(float w);
  float getWidth() const { return dimensions_.width; }
  void setDimensions(const Size& d);
  const Size& getDimensions() const { return dimensions_; }
  // Full path of the font file, empty when it is not there.
  const std::string& getFontPath() const { return fontPath_; }

  std::string describe() const override;

 private:
  void layout();

  std::string text_, fontFile_, fontPath_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  Color4B textColor_{255, 255, 255, 255};
  Color4B outlineColor_{0, 0, 0, 0};
  int outlineWidth_ = 0;
};

}  // namespace engine
