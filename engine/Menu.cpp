/*
 * Turns touches into highlighted and activated menu items. The menu registers one touch listener
 * when it is initialised, and its handlers share the pressed item: the start of a touch picks it,
 * a move hands the highlight on, and the end activates it.
 */
#include "engine/Menu.h"

#include "engine/Current.h"
#include "engine/EventDispatcher.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
  auto* item = makeNode<MenuItemImage>();
  item->normal_ = normal;
  item->selectedFile_ = selected;
  item->callback_ = std::move(callback);
  item->setTexture(normal);
  return item;
}

void MenuItemImage::selected() {
  selected_ = true;
  if (!selectedFile_.empty()) setTexture(selectedFile_, true);
}

void MenuItemImage::unselected() {
  selected_ = false;
  setTexture(normal_, true);
}

void MenuItemImage::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove this item, or the whole scene.
  RefPtr<MenuItemImage> self(this);
  // Run from a copy, since the callback may give this item a new callback while it is running.
  Callback cb = callback_;
  cb(this);
}

Menu* Menu::create() { return makeNode<Menu>(); }

Menu::~Menu() = default;

bool Menu::init() {
  setAnchorPoint({0, 0});
  listener_ = EventListenerTouchOneByOne::create();
  listener_->onTouchBegan = [this](Touch* touch, Event*) {
    if (!enabled_ || !isShown()) return false;
    pressed_ = itemAt(touch->getLocation());
    if (!pressed_) return false;
    pressed_->selected();
    return true;
  };
  listener_->onTouchMoved = [this](Touch* touch, Event*) {
    // Sliding off all items leaves none pressed, but the touch goes on and can press another item.
    MenuItemImage* under = itemAt(touch->getLocation());
    if (under == pressed_.get()) return;
    if (pressed_) pressed_->unselected();
    pressed_ = under;
    if (pressed_) pressed_->selected();
  };
  listener_->onTouchEnded = [this](Touch*, Event*) {
    RefPtr<MenuItemImage> item = pressed_;
    // Cleared before the item is activated: its callback may take the menu away, so no member is
    // touched after that.
    pressed_ = nullptr;
    if (!item) return;
    item->unselected();
    // An item taken out of the menu while the finger was down no longer answers.
    if (item->getParent() == this) item->activate();
  };
  listener_->onTouchCancelled = [this](Touch*, Event*) {
    if (pressed_) pressed_->unselected();
    pressed_ = nullptr;
  };
  Current<EventDispatcher>::need().addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

MenuItemImage* Menu::itemAt(const Vec2& worldPoint) const {
  // Items' bounding boxes are in the menu's own space, so the point is brought there first.
  Vec2 p = convertToNodeSpace(worldPoint);
  const auto& children = getChildren();
  // Backwards through the sorted children, so the highest z-order wins, then the latest added.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemImage*>(it->get());
    if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(p))
      return item;
  }
  return nullptr;
}

}  // namespace engine
