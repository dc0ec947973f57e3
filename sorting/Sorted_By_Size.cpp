#include "sorting/Sorted_By_Size.h"

#include "engine/Engine.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using namespace engine;

namespace {

constexpr uint8_t kFree = 255;
constexpr uint8_t kPickedUp = 254;
constexpr uint8_t kInContainer = 253;
constexpr uint8_t kCompleted = 252;

constexpr int kFish = 4;
constexpr int kDraggedFishZ = 5;
// The dragProxy rides this far (layer units) above the finger.
constexpr float kProxyLift = 100;

// A rotation by degrees, or a wait when degrees is 0.
struct Turn {
  float degrees, seconds;
};

// Two actions repeated for ever: a path to a point (shown mirrored) and back to a second point
// (unmirrored), offsets from where it starts; and a row of turns.
struct Motion {
  bool moves;
  Vec2 first;
  float firstTime;
  Vec2 second;
  float secondTime;
  std::vector<Turn> turns;
};

const std::vector<Turn> kFishWobble[3] = {
    {{7, 1.0f}, {-7, 1.0f}, {-7, 1.0f}, {7, 0.85f}},
    {{-7, 1.1f}, {7, 1.2f}, {-7, 1.0f}, {7, 0.85f}},
    {{-7, 1.1f}, {7, 1.1f}, {-7, 1.05f}, {7, 0.95f}},
};
const std::vector<Turn> kDuckRock = {{10, 0.85f}, {-10, 0.85f}, {-10, 0.85f}, {10, 0.85f}};

// The fish in the tank, before it is taken.
const Motion kTankSwim[3] = {
    {true, {80, 25}, 3.5f, {-70, 0}, 2.8f, kFishWobble[0]},
    {true, {70, 45}, 3.8f, {-70, 0}, 2.9f, kFishWobble[1]},
    {true, {-70, 45}, 2.8f, {70, 0}, 3.2f, kFishWobble[2]},
};

// Resting animations in the containers.
const Motion kDuckFloat[3] = {
    {true, {50, 0}, 2.0f, {-50, 0}, 1.5f, kDuckRock},
    {true, {50, 0}, 1.85f, {-50, 0}, 1.75f, kDuckRock},
    {true, {50, 0}, 2.15f, {-50, 0}, 1.7f, kDuckRock},
};
const Motion kBirdSwing[3] = {
    {false, {}, 0, {}, 0, {{5, 0.5f}, {-5, 0.5f}, {0, 2.5f}}},
    {false, {}, 0, {}, 0, {{0, 0.5f}, {5, 0.5f}, {-5, 0.5f}, {0, 1.8f}}},
    {false, {}, 0, {}, 0, {{0, 0.6f}, {5, 0.5f}, {-5, 0.5f}, {0, 1.95f}}},
};
const Motion kBowlSwim[3] = {
    {true, {30, 0}, 3.0f, {-30, 0}, 2.5f, kFishWobble[0]},
    {true, {40, 0}, 2.8f, {-40, 0}, 2.6f, kFishWobble[1]},
    {true, {25, 0}, 2.9f, {-25, 0}, 2.9f, kFishWobble[2]},
};

// Triples run over containers or items 1 (middle-sized), 2 (the biggest) and 3 (the smallest).
struct Pictures {
  const char* background;
  const char* container;
  const char* item;
  // Drawn over the containers; null: none.
  const char* front;
};
// Factors of minScale.
struct Scales {
  float containers[3];
  float items[3];
};
// Design points of the anchors (bottom centres).
struct Places {
  Vec2 containers[3];
  Vec2 items[3];
};
// How far above its container's anchor each drop target stands: in layer units, or in units
// of minScale when scaled.
struct Targets {
  float lift[3];
  bool scaled;
};
// The form an item takes in its container: a scale (of minScale), a place from the container's
// anchor (x in layer units, y in units of minScale), and what changes.
struct RestForm {
  float scale[3];
  float x;
  float y[3];
  int z;  // -1: unchanged
  bool centred;
  const char* picture;  // null: unchanged
  bool straight;        // rotation 0, unmirrored
  const Motion* motion;
};
struct SizeTheme {
  Pictures pictures;
  int itemZ, frontZ;
  // Water and stone behind the fish.
  bool tank;
  // The sound of a right drop; null: praiseRotation.
  const char* dropSound;
  Scales scales;
  Places places;
  Targets targets;
  RestForm rest;
};

// clang-format off
const SizeTheme kThemes[Sorted_By_Size::kThemeCount] = {
    // dog and dog house
    {{"SortedBySize_Duck_Bg.png", "SortedBySize_Dog_House.png", "SortedBySize_Dog.png", nullptr}, 0, 0, false,
     "dog_Voice.mp3",
     {{1.0f, 1.25f, 0.85f}, {0.8f, 1.0f, 0.6f}},
     {{{305, 360}, {568, 360}, {830, 360}}, {{336, 10}, {568, 10}, {800, 10}}},
     {{50, 70, 40}, false},
     {{0.38f, 0.5f, 0.35f}, 0, {8, 10, 10}, -1, false, nullptr, false, nullptr}},
    // duck and bathtub
    {{"SortedBySize_Duck_Bg.png", "SortedBySize_Duck_Bathtub.png", "SortedBySize_Duck.png", nullptr}, 1, 0, false,
     "water_in_DropObject.mp3",
     {{0.9f, 1.125f, 0.8f}, {0.8f, 1.0f, 0.6f}},
     {{{305, 310}, {568, 310}, {830, 310}}, {{336, 25}, {568, 25}, {800, 25}}},
     {{110, 130, 120}, false},
     {{0.4f, 0.5f, 0.36f}, 0, {85, 105, 80}, -1, false, nullptr, false, kDuckFloat}},
    // star and bucket
    {{"SortedBySize_Duck_Bg.png", "SortedBySize_Star_bucket.png", "SortedBySize_Star.png",
      "SortedBySize_Star_bucketUp1.png"}, 3, 2, false,
     nullptr,
     {{0.9f, 1.125f, 0.765f}, {0.8f, 1.0f, 0.6f}},
     {{{305, 310}, {568, 310}, {830, 310}}, {{336, 25}, {568, 25}, {800, 25}}},
     {{140, 170, 160}, false},
     {{0.5f, 0.6f, 0.42f}, 80, {65, 105, 55}, 1, false, nullptr, false, nullptr}},
    // bird and cage
    {{"SortedBySize_Duck_Bg.png", "SortedBySize_Bird_CageUp1.png", "SortedBySize_Bird.png",
      "SortedBySize_Bird_CageDown.png"}, 3, 2, false,
     nullptr,
     {{0.8f, 1.0f, 0.68f}, {0.72f, 0.9f, 0.55f}},
     {{{305, 310}, {568, 310}, {830, 310}}, {{336, 10}, {568, 10}, {800, 10}}},
     {{110, 140, 130}, true},
     {{0.9f, 1.05f, 0.8f}, 0, {125, 145, 110}, 1, true, "SortedBySize_BirdInCage.png", false, kBirdSwing}},
    // fish and fish bowl
    {{"SortedBySize_FishBg.png", "SortedBySize_FishBowl.png", "SortedBySize_Fish_Fish.png",
      "SortedBySize_FishBowlUP1.png"}, 2, 3, true,
     "water_in_DropObject.mp3",
     {{0.8f, 1.0f, 0.68f}, {0.72f, 0.9f, 0.54f}},
     {{{305, 340}, {568, 355}, {830, 340}}, {{306, 75}, {568, 65}, {830, 75}}},
     {{180, 230, 185}, true},
     {{0.6f, 0.75f, 0.5f}, 0, {110, 160, 100}, 1, true, nullptr, true, kBowlSwim}},
};
// clang-format on

// The scale an item takes when picked up, in every theme (factors of minScale).
const float kPickUpScale[3] = {0.8f, 1.0f, 0.6f};

// The order in which containers and fronts are added: the biggest first.
const int kContainerOrder[3] = {1, 0, 2};

enum Slot { kLeft, kMiddle, kRight };
// The deal: each item's slot and a shift to the left of it, in layer units.
struct Deal {
  Slot slot;
  float shift;
};
const Deal kDeals[4][3] = {
    {{kRight, 0}, {kLeft, 0}, {kMiddle, 0}},
    {{kMiddle, -50}, {kRight, 0}, {kLeft, -50}},
    {{kMiddle, 0}, {kLeft, 0}, {kRight, 0}},
    {{kLeft, -30}, {kRight, 0}, {kMiddle, -50}},
};

void startMotion(Node* node, const Motion& motion) {
  Vec2 from = node->getPosition();
  if (motion.moves) {
    node->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(motion.firstTime, from + motion.first), FlipX::create(true),
                         MoveTo::create(motion.secondTime, from + motion.second), FlipX::create(false))));
  }
  if (!motion.turns.empty()) {
    std::vector<Action*> steps;
    for (const Turn& turn : motion.turns) {
      if (turn.degrees == 0) {
        steps.push_back(DelayTime::create(turn.seconds));
      } else {
        steps.push_back(RotateBy::create(turn.seconds, turn.degrees));
      }
    }
    node->runAction(RepeatForever::create(Sequence::create(steps)));
  }
}

}  // namespace

Sorted_By_Size* Sorted_By_Size::create() { return createLayer<Sorted_By_Size>(); }

bool Sorted_By_Size::init() {
  if (!initSortingFrame()) return false;
  Engine::get().settings().setInt("playCount_Sorted_By_Size", 0);
  background = addBackground("SortedBySize_Duck_Bg.png");
  homeButton = addHomeButton();
  Vec2 outside = designPoint(33000, 690);
  containers[0].dropMarker = addHitBox("SortedBySize_Star.png", 0.3f * minScale, 10, outside);
  containers[1].dropMarker = addHitBox("SortedBySize_Star.png", 0.3f * minScale, 10, outside);
  containers[2].dropMarker = addHitBox("SortedBySize_Star.png", 0.2f * minScale, 10, outside);
  dragProxy = addHitBox("SortedBySize_Star.png", 0.2f * minScale, 10, outside);
  // The launch stores 1 to 4 and each hand-over 0 to 4; any other value has no theme and reads as 0.
  sizeTheme = storedIndex("SortedBySize_Lvl_Index", kThemeCount);
  Load_All();
  addBackKeyListener();
  startEntryMusic("BGSound_Puzzle.mp3");
  CallSound("SortbySize.wav");
  return true;
}

bool Sorted_By_Size::fishTheme() const { return sizeTheme == kFish; }

Sprite* Sorted_By_Size::addThemeSprite(const char* file, float scale, int zOrder) {
  return frame::addSprite(this, {file, frame::kBottomCentre, {}, zOrder, scale * minScale});
}

void Sorted_By_Size::buildFishTank() {
  Sprite* water = addStretched("SortedBySize_FishWater.png", 568, 170, 3);
  water->setOpacity(200);
  float sx = designScale.x, sy = designScale.y;
  // The water swells and shrinks for ever.
  water->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(1.2f, 0.95f * sx, sy),
                                                          ScaleTo::create(0.85f, sx, 0.95f * sy),
                                                          ScaleTo::create(1.2f, sx, sy))));
  Sprite* stone = addStretched("SortedBySize_FishStone.png", 568, 170, 4);
  themeDecor.push_back(water);
  themeDecor.push_back(stone);
}

void Sorted_By_Size::Load_All() {
  const SizeTheme& theme = kThemes[sizeTheme];
  background->setTexture(theme.pictures.background);
  if (theme.tank) buildFishTank();

  for (int k : kContainerOrder) {
    containers[k].sizeContainer = addThemeSprite(theme.pictures.container, theme.scales.containers[k], 0);
  }
  for (int k = 0; k < 3; ++k) {
    containers[k].sizeItem = addThemeSprite(theme.pictures.item, theme.scales.items[k], theme.itemZ);
  }
  Sprite* fronts[3] = {};
  if (theme.pictures.front) {
    for (int k : kContainerOrder) {
      fronts[k] = addThemeSprite(theme.pictures.front, theme.scales.containers[k], theme.frontZ);
      themeDecor.push_back(fronts[k]);
    }
  }

  for (int k = 0; k < 3; ++k) {
    Vec2 place = designPoint(theme.places.containers[k].x, theme.places.containers[k].y);
    containers[k].sizeContainer->setPosition(place);
    if (fronts[k]) fronts[k]->setPosition(place);
    containers[k].sizeItem->setPosition(designPoint(theme.places.items[k].x, theme.places.items[k].y));
    float offset = theme.targets.lift[k] * (theme.targets.scaled ? minScale : 1);
    containers[k].dropMarker->setPosition(place.x, place.y + offset);
  }
  for (int k = 0; k < 3; ++k) homeSlots[k] = containers[k].sizeItem->getPosition();
  Position();
  TouchEnable(true);
}

void Sorted_By_Size::Position() {
  int arrangement = static_cast<int>(Engine::get().platform().arc4random() & 3);
  for (int k = 0; k < 3; ++k) {
    const Deal& deal = kDeals[arrangement][k];
    containers[k].sizeItem->setPosition(homeSlots[deal.slot].x + deal.shift, homeSlots[deal.slot].y);
  }
  if (fishTheme()) {
    for (int k = 0; k < 3; ++k) startFishSwim(k);
  }
}

void Sorted_By_Size::startFishSwim(int k) { startMotion(containers[k].sizeItem, kTankSwim[k]); }

void Sorted_By_Size::touchBegan(Vec2 point) {
  touchPoint = point;
  // No item lies under the button, so the item test may follow.
  if (hits(homeButton, point)) {
    Engine::get().audio().stopAllEffects();
    SceneManager::GoBack();
  }
  int k = 0;
  while (k < 3 && !(hits(containers[k].sizeItem, point) && containers[k].sizeItem->getOpacity() == kFree))
    ++k;
  if (k == 3) return;

  Sprite* item = containers[k].sizeItem;
  grabPosition = item->getPosition();
  grabScale = item->getScale();
  grabZOrder = item->getLocalZOrder();
  selectedItem = k + 1;
  CallSound("button_general.mp3");
  item->setOpacity(kPickedUp);
  // A fish stops where it is, keeping its turn and mirroring.
  grabPulse(item, kPickUpScale[k] * minScale);
}

void Sorted_By_Size::touchMoved(Vec2 point) {
  if (!dragLive()) return;
  int k = selectedItem - 1;
  containers[k].sizeItem->setPosition(point);
  if (fishTheme()) containers[k].sizeItem->setLocalZOrder(kDraggedFishZ);
  dragProxy->setPosition(point.x, point.y + kProxyLift);
  if (boxesMeet(dragProxy, containers[k].dropMarker)) dropIntoContainer(k);
}

void Sorted_By_Size::dropIntoContainer(int k) {
  const SizeTheme& theme = kThemes[sizeTheme];
  if (theme.dropSound) {
    CallSound(theme.dropSound);
  } else {
    RandomSound();
  }
  Sprite* item = containers[k].sizeItem;
  selectedItem = -1;
  item->setOpacity(kInContainer);
  item->stopAllActions();

  Vec2 base = containers[k].sizeContainer->getPosition();
  const RestForm& rest = theme.rest;
  if (rest.picture) item->setTexture(rest.picture);
  if (rest.centred) item->setAnchorPoint(Vec2(0.5f, 0.5f));
  if (rest.straight) {
    item->setRotation(0);
    item->setFlippedX(false);
  }
  if (rest.z >= 0) item->setLocalZOrder(rest.z);
  item->setScale(rest.scale[k] * minScale);
  item->setPosition(base.x + rest.x, base.y + rest.y[k] * minScale);
  if (rest.motion) startMotion(item, rest.motion[k]);

  CallPartical(item->getPosition(), "abcItemTouched_ShapeScreen.plist");
}

void Sorted_By_Size::CallPartical(Vec2 point, const char* plistFile) {
  particleBurst(point, plistFile, 50, minScale, 2.0f);
}

void Sorted_By_Size::touchEnded(Vec2) {
  if (dragLive()) {
    int k = selectedItem - 1;
    Sprite* item = containers[k].sizeItem;
    item->stopAllActions();
    item->setPosition(grabPosition);
    item->setLocalZOrder(grabZOrder);
    item->setScale(grabScale);
    item->setOpacity(kFree);
    if (fishTheme()) startFishSwim(k);
    selectedItem = -1;
  }
  for (const Container& c : containers) {
    if (c.sizeItem->getOpacity() != kInContainer) return;
  }
  Completed_Call();
}

void Sorted_By_Size::Completed_Call() {
  TouchEnable(false);
  containers[0].sizeItem->setOpacity(kCompleted);
  CallPartical_1();
  scheduleOnce([this](float) { Close_Gift(); }, 1.5f, "Close_Gift");
}

void Sorted_By_Size::Close_Gift() {
  int stored = storedIndex("SortedBySize_Lvl_Index", kThemeCount);
  sizeTheme = stored > 3 ? 0 : stored + 1;
  Engine::get().settings().setInt("SortedBySize_Lvl_Index", sizeTheme);
  SceneManager::OnSort_By_Color();
}
