#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class EventListenerTouchOneByOne;

// An item of a menu, showing its normal or (while pressed) selected picture.
class MenuItemImage : public Sprite {
 public:
  using Callback = std::function<void(Ref* sender)>;
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);

  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  void selected();
  void unselected();
  bool isSelected() const { return selected_; }
  void activate();
  void setCallback(Callback cb) { callback_ = std::move(cb); }
  const std::string& normalFile() const { return normal_; }
  const std::string& selectedFile() const { return selectedFile_; }

 private:
  std::string normal_, selectedFile_;
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// A menu handles its own touches, before the scene's listeners, and keeps working while the
// listeners of the layer under it are paused.
class Menu : public Node {
 public:
  static Menu* create();
  template <class... Items>
  static Menu* create(Items*... items) {
    Menu* m = create();
    (m->addChild(items), ...);
    return m;
  }
  ~Menu() override;
  bool init() override;
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

 private:
  MenuItemImage* itemAt(const Vec2& worldPoint) const;

  EventListenerTouchOneByOne* listener_ = nullptr;
  RefPtr<MenuItemImage> pressed_;
  bool enabled_ = true;
};

}  // namespace engine
