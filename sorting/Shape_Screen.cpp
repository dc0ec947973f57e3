/*
 * Plays one round of matching three objects to three framed outlines. A random set is stored and
 * loaded, the objects are dealt to shuffled places, and a press hides the real object and drags a
 * copy with a small hit proxy. A match is decided during the move, not on release: the frame takes
 * the object's picture, and once all three are placed the scene dims and changes to the next.
 * Release handles only misses. The objects' opacities hold the progress that the steps read from
 * one another.
 */
#include "sorting/Shape_Screen.h"

#include "engine/Engine.h"
#include "frame/NodeBuilder.h"
#include "frame/RandomPick.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace frame;

namespace {

// All five states lie within 4 of full opacity, so they can share the opacity value with hardly a
// visible change.
constexpr uint8_t kFree = 255;
constexpr uint8_t kDragged = 254;
constexpr uint8_t kMatched = 253;
constexpr uint8_t kPlaced = 252;
constexpr uint8_t kCompleted = 251;

// Frame k always holds outline k, and object k fits it.
struct ShapeSet {
  // Index k ties the entries together: outline, object, shadow and place k belong to the same
  // shape. The places run left, middle, right.
  const char* outline[3];
  const char* object[3];
  const char* shadow[3];
  Vec2 place[3];
};

const ShapeSet kShapeSets[] = {
    {{"ShapeScreen_Shape_2.png", "ShapeScreen_Shape_4.png", "ShapeScreen_Shape_5.png"},
     {"ShapeScreen_OBJ_5.png", "ShapeScreen_OBJ_17.png", "ShapeScreen_OBJ_12_1.png"},
     {"ShapeScreen_OBJ_5_S.png", "ShapeScreen_OBJ_17_S.png", "ShapeScreen_OBJ_12_S.png"},
     {{298, 100}, {568, 95}, {838, 100}}},
    {{"ShapeScreen_Shape_1.png", "ShapeScreen_Shape_2.png", "ShapeScreen_Shape_3.png"},
     {"ShapeScreen_OBJ_6.png", "ShapeScreen_OBJ_2.png", "ShapeScreen_OBJ_9.png"},
     {"ShapeScreen_OBJ_6_S.png", "ShapeScreen_OBJ_2_S.png", "ShapeScreen_OBJ_9_S.png"},
     {{298, 95}, {568, 95}, {838, 60}}},
    {{"ShapeScreen_Shape_6.png", "ShapeScreen_Shape_7.png", "ShapeScreen_Shape_4.png"},
     {"ShapeScreen_OBJ_14.png", "ShapeScreen_OBJ_1.png", "ShapeScreen_OBJ_11_1.png"},
     {"ShapeScreen_OBJ_14_S.png", "ShapeScreen_OBJ_1_S.png", "ShapeScreen_OBJ_11_1_S.png"},
     {{298, 95}, {568, 100}, {838, 95}}},
    {{"ShapeScreen_Shape_3.png", "ShapeScreen_Shape_5.png", "ShapeScreen_Shape_2.png"},
     {"ShapeScreen_OBJ_16.png", "ShapeScreen_OBJ_8.png", "ShapeScreen_OBJ_3.png"},
     {"ShapeScreen_OBJ_16_S.png", "ShapeScreen_OBJ_8_S.png", "ShapeScreen_OBJ_3_S.png"},
     {{298, 72}, {568, 103}, {838, 98}}},
    {{"ShapeScreen_Shape_4.png", "ShapeScreen_Shape_6.png", "ShapeScreen_Shape_8.png"},
     {"ShapeScreen_OBJ_7.png", "ShapeScreen_OBJ_10.png", "ShapeScreen_OBJ_4.png"},
     {"ShapeScreen_OBJ_7_S.png", "ShapeScreen_OBJ_10_S.png", "ShapeScreen_OBJ_4_S.png"},
     {{298, 95}, {568, 98}, {838, 95}}},
    {{"ShapeScreen_Shape_7.png", "ShapeScreen_Shape_1.png", "ShapeScreen_Shape_3.png"},
     {"ShapeScreen_OBJ_1.png", "ShapeScreen_OBJ_15.png", "ShapeScreen_OBJ_9.png"},
     {"ShapeScreen_OBJ_1_S.png", "ShapeScreen_OBJ_15_S.png", "ShapeScreen_OBJ_9_S.png"},
     {{298, 103}, {568, 103}, {838, 62}}},
};
// Must equal the number of rows above: a larger value could index past the table, and with a
// smaller one the last rows would not be drawn.
constexpr int kShapeSetCount = 6;

// The frames' row: frame 1 in the middle, frame 2 on the left, frame 3 on the right.
const float kFrameX[3] = {568, 298, 838};

// The slot (1 left, 2 middle, 3 right of homeSlots) each object is dealt to; in no arrangement
// do all three stand on their own slots.
const int kArrangements[5][3] = {{3, 2, 1}, {2, 3, 1}, {3, 1, 2}, {2, 1, 3}, {1, 3, 2}};
// Three objects have 3! = 6 orders; the table holds the five that remain without 1, 2, 3. Row 0
// swaps the outer two objects and leaves the middle one.
constexpr int kArrangementCount = 5;

// The idle patterns: steps of 0.65 s, each a width and a height factor of minScale.
struct IdleStep {
  float width, height;
};
const std::vector<IdleStep> kIdlePatterns[3] = {
    {{0.9f, 0.945f}, {0.9f, 0.9f}, {0.81f, 0.9f}, {0.9f, 0.9f}},
    {{0.945f, 0.9f}, {0.9f, 0.81f}, {0.9f, 0.9f}},
    {{0.9f, 0.81f}, {0.9f, 0.9f}, {0.945f, 0.9f}},
};
constexpr int kIdlePatternCount = 3;

// Reads the stored index at every call, so the loading of a round and the later picture change in
// Shape_On_Board use the same set as long as the setting is not rewritten in between.
const ShapeSet& currentSet() { return kShapeSets[storedIndex("ShapeIndex1", kShapeSetCount)]; }

}  // namespace

Shape_Screen* Shape_Screen::create() { return createLayer<Shape_Screen>(); }

bool Shape_Screen::init() {
  if (!initSortingFrame()) return false;
  Engine::get().settings().setInt("playCount_ShapeScreen", 0);
  buildNodes();
  // Has to be stored before Call_Random_Shape, which reads it back through currentSet.
  Engine::get().settings().setInt("ShapeIndex1",
                                  static_cast<int>(Engine::get().platform().arc4random() % kShapeSetCount));
  Call_Random_Shape();
  startEntryMusic("BGSound_Puzzle.mp3");
  CallSound("Matchtheshapes.wav");
  endDimmer = addBackground("Black_Screen.png", 99);
  endDimmer->setOpacity(130);
  endDimmer->setVisible(false);
  addBackKeyListener();
  return true;
}

void Shape_Screen::buildNodes() {
  background = addBackground("ShapeScreen_BG.png");
  panel = addStretched("ShapeScreen_Panel.png", 568, 80, 0);
  homeButton = addHomeButton();

  // Placeholders until the round set-up loads the drawn set: set 1's outlines, objects and
  // places, and shadows of their own.
  const ShapeSet& placeholders = kShapeSets[1];
  const char* const shadowPlaceholders[3] = {"ShapeScreen_OBJ_1_S.png", "ShapeScreen_OBJ_2_S.png",
                                             "ShapeScreen_OBJ_3_S.png"};
  for (int k = 0; k < 3; ++k) {
    shapes[k].objectShadow = addSprite(this, {shadowPlaceholders[k], kBottomCentre, {}, 0, minScale});
  }
  for (int k = 0; k < 3; ++k) {
    shapes[k].shapeFrame =
        addSprite(this, {"ShapeScreen_Frame.png", {0.5f, 1}, designPoint(kFrameX[k], 600), 0, minScale});
    shapes[k].frameOutline = addSprite(shapes[k].shapeFrame, {placeholders.outline[k], kCentre, {130, 130}});
  }
  for (int k = 0; k < 3; ++k) {
    shapes[k].dropMarker =
        addHitBox("ShapeScreen_Shape_7.png", 0.25f * minScale, 100, designPoint(kFrameX[k], 440));
  }
  // Starts far off the screen; touchMoved brings it to the finger during a drag.
  dragProxy = addHitBox("ShapeScreen_Shape_7.png", 0.25f * minScale, 100, designPoint(320150, 775));

  for (int k = 0; k < 3; ++k) {
    shapes[k].shapeObject =
        addSprite(this, {placeholders.object[k], kBottomCentre,
                         designPoint(placeholders.place[k].x, placeholders.place[k].y), 0, minScale});
  }
  dragCopy =
      addSprite(this, {"ShapeScreen_OBJ_9.png", kCentre, designPoint(515, 18535), 0, minScale, 0, kHidden});
}

// Loads the drawn set into the existing sprites and resets each object to free. Frame tags become
// 1 to 3, the numbers a dragged copy is matched against.
void Shape_Screen::Call_Random_Shape() {
  TouchEnable(true);
  const ShapeSet& set = currentSet();
  for (int k = 0; k < 3; ++k) {
    shapes[k].frameOutline->setTexture(set.outline[k]);
    shapes[k].shapeObject->setTexture(set.object[k]);
    shapes[k].objectShadow->setTexture(set.shadow[k]);
    shapes[k].shapeObject->setPosition(designPoint(set.place[k].x, set.place[k].y));
    // Recorded while each object stands on its own place, before the shuffle below moves it.
    homeSlots[k] = shapes[k].shapeObject->getPosition();
    shapes[k].shapeFrame->setTag(k + 1);
    shapes[k].shapeObject->setOpacity(kFree);
    shapes[k].shapeObject->setVisible(true);
  }
  Call_Random_Possition();
}

void Shape_Screen::Call_Random_Possition() {
  int r = noRepeatPick(arrangementBag, kArrangementCount,
                       [](uint32_t draw) { return static_cast<int>(draw % kArrangementCount); });

  Sprite* inSlot[3] = {};
  for (int k = 0; k < 3; ++k) {
    int slot = kArrangements[r][k] - 1;
    // The x comes from the slot dealt, the y from the object's own place, so each picture keeps
    // the height set for it. In the second set with row 0, object 1 goes to x 838 at its own y of
    // 95, and object 3 to x 298 at y 60.
    shapes[k].shapeObject->setPosition(homeSlots[slot].x, homeSlots[k].y);
    inSlot[slot] = shapes[k].shapeObject;
  }
  // The objects pop in from left to right, whatever the arrangement.
  runAction(Sequence::create(
      DelayTime::create(1.1f), CallFunc::create([this, inSlot] { Call_Object_Animation(inSlot[0]); }),
      DelayTime::create(0.3f), CallFunc::create([this, inSlot] { Call_Object_Animation(inSlot[1]); }),
      DelayTime::create(0.3f), CallFunc::create([this, inSlot] { Call_Object_Animation(inSlot[2]); })));

  for (int k = 0; k < 3; ++k) {
    // Taken from the object's dealt position, so this has to follow the shuffle.
    shapes[k].objectShadow->setPosition(shapes[k].shapeObject->getPositionX(),
                                        shapes[k].shapeObject->getPositionY() - 13 * minScale);
  }
  for (int k = 0; k < 3; ++k) {
    shapes[k].frameOutline->setScale(0);
    shapes[k].frameOutline->runAction(Sequence::create(
        DelayTime::create(0.3f * k), popSequence(this, ScaleTo::create(0.25f, 1.1f),
                                                 ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f))));
  }
  for (int k = 0; k < 3; ++k) {
    shapes[k].shapeFrame->setRotation(0);
    // Each frame begins to wobble 0.2 s after its outline starts to pop: at 0.2, 0.5 and 0.8 s.
    shapes[k].shapeFrame->runAction(Sequence::create(DelayTime::create(0.2f + 0.3f * k), wobble(5, 0.3f)));
  }
  // The objects wait at scale 0 for their pops.
  for (Shape& shape : shapes) shape.shapeObject->setScale(0);
  // The last pop starts at 1.7 s and its three scale steps take 0.45 s, up to 2.15 s. Idling
  // begins at 2.5 s so that the two do not pull on the same scale.
  runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] {
                               for (Shape& shape : shapes) Call_Object_Cont_Anim(shape.shapeObject);
                             })));
}

// Ends at 0.9 of minScale, the size around which the idle patterns move.
void Shape_Screen::Call_Object_Animation(Sprite* sprite) {
  float m = minScale;
  sprite->runAction(popSequence(this, ScaleTo::create(0.25f, 0.9f * m, m),
                                ScaleTo::create(0.1f, 0.9f * m, 0.8f * m), ScaleTo::create(0.1f, 0.9f * m)));
}

// Uses the stored pattern and stores the next one, wrapping after the third. Three calls in a row
// thus give the three objects different patterns.
void Shape_Screen::Call_Object_Cont_Anim(Sprite* sprite) {
  int pattern = storedIndex("ShapeIndex_Anim", kIdlePatternCount);
  Engine::get().settings().setInt("ShapeIndex_Anim", (pattern + 1) % kIdlePatternCount);
  std::vector<Action*> steps;
  for (const IdleStep& step : kIdlePatterns[pattern]) {
    steps.push_back(ScaleTo::create(0.65f, step.width * minScale, step.height * minScale));
  }
  sprite->runAction(RepeatForever::create(Sequence::create(steps)));
}

void Shape_Screen::touchBegan(Vec2 point) {
  // The object tests still follow a press on the home button.
  if (hits(homeButton, point)) homeButtonPressed();

  // Picks the first object in index order that is under the finger and still free; placed ones are
  // passed over.
  int k = 0;
  while (k < 3 && !(hits(shapes[k].shapeObject, point) && shapes[k].shapeObject->getOpacity() == kFree)) ++k;
  if (k == 3) return;

  CallSound("btn_click.mp3");
  grabPulse(dragCopy, minScale);
  // Makes the drag live: dragLive accepts 1 to 3, so moves and the release are handled from here
  // on.
  selectedItem = k + 1;
  shapes[k].shapeObject->setOpacity(kDragged);
  shapes[k].shapeObject->setVisible(false);
  dragCopy->setVisible(true);
  shapes[k].objectShadow->setVisible(false);
  // The copy keeps the size it was made with, whatever object it shows.
  dragCopy->setTexture(shapes[k].shapeObject->getFile(), true);
  dragCopy->setPosition(shapes[k].shapeObject->getPosition());
  // The frame's tag is the copy's key to its own frame; other frames do not react to it.
  dragCopy->setTag(shapes[k].shapeFrame->getTag());
}

void Shape_Screen::touchMoved(Vec2 point) {
  if (!dragLive()) return;
  // The proxy still lies where the last drag left it, so it must move to the finger before the
  // overlap test below.
  if (dragCopy->isVisible()) {
    dragCopy->setPosition(point);
    dragProxy->setPosition(point);
  }
  int j = 0;
  while (j < 3 && !(boxesMeet(dragProxy, shapes[j].dropMarker) &&
                    dragCopy->getTag() == shapes[j].shapeFrame->getTag()))
    ++j;
  if (j == 3) return;

  // Marks the object for Shape_On_Board, which finds its target by this state and so must be
  // called after it.
  shapes[j].shapeObject->setOpacity(kMatched);
  // Ends the drag at once. The release that follows then fails dragLive and does not bring the
  // object back as a miss.
  selectedItem = -1;
  dragCopy->setTag(-1);
  dragCopy->setVisible(false);
  Shape_On_Board();
  RandomSound();
  shapes[j].shapeFrame->runAction(
      Sequence::create(wobble(5, 0.5f), CallFunc::create([this] { Completed_Call(); })));
}

// Finds the object just matched and moves it on to placed. The real object stays hidden; its
// picture appears in the frame in place of the outline, pulses for 1 s and stays at 0.85. Nothing
// happens if no object is in the matched state.
void Shape_Screen::Shape_On_Board() {
  int j = 0;
  while (j < 3 && shapes[j].shapeObject->getOpacity() != kMatched) ++j;
  if (j == 3) return;
  Vec2 framePoint = shapes[j].shapeFrame->getPosition();
  shapes[j].frameOutline->runAction(Sequence::create(
      ScaleTo::create(0.25f, 1.2f),
      CallFunc::create([this, framePoint] { CallPartical(framePoint, "abcItemTouched_ShapeScreen.plist"); }),
      ScaleTo::create(0.25f, 1.0f), ScaleTo::create(0.25f, 1.2f), ScaleTo::create(0.25f, 0.85f)));
  shapes[j].shapeObject->setOpacity(kPlaced);
  shapes[j].frameOutline->setTexture(currentSet().object[j]);
}

void Shape_Screen::CallPartical(Vec2 point, const char* plistFile) {
  // The point is a frame's top centre; the burst goes to the frame's middle.
  particleBurst(Vec2(point.x, point.y - 220), plistFile, 50, minScale, 3.0f);
}

// Handles a miss. The object itself never moved during the drag, so showing it and its shadow
// again is enough to put it back; free opacity lets it be picked up again.
void Shape_Screen::touchEnded(Vec2) {
  if (!dragLive()) return;
  int k = selectedItem - 1;
  dragCopy->setVisible(false);
  shapes[k].shapeObject->setVisible(true);
  shapes[k].objectShadow->setVisible(true);
  selectedItem = -1;
  dragCopy->setTag(-1);
  shapes[k].shapeObject->setOpacity(kFree);
  CallSound("negative_ding_1.mp3");
  shapes[k].shapeObject->runAction(wobble(10, 0.1f));
}

// Called at the end of every matched frame's wobble and goes on only when all three objects are
// placed.
void Shape_Screen::Completed_Call() {
  for (const Shape& shape : shapes) {
    if (shape.shapeObject->getOpacity() != kPlaced) return;
  }
  TouchEnable(false);
  // Stops a second completion. If the third object is placed while the second frame still wobbles,
  // the second's call finds all three placed and finishes the round; the third's call then meets
  // this state and returns.
  shapes[0].shapeObject->setOpacity(kCompleted);
  CallPartical_1();
  Engine::get().settings().setInt("playCount_ShapeScreen", 0);
  endDimmer->setVisible(true);
  scheduleOnce([this](float) { Close_Gift(); }, 1.5f, "Close_Gift");
}

void Shape_Screen::Close_Gift() { SceneManager::OnSorted_By_Size(); }
