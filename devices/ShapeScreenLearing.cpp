/*
 * Runs the shape scene from one table, in which row k - 1 holds everything key k needs. Setup
 * builds the board, then gives the keys their pictures and pops in the first shape. After that a
 * touch reaches afterHomeTest, which calls pressKey for armed keys, and pressKey swaps the
 * pictures on the one display and starts the pop-in again. The key tags link the start of a touch
 * with its end.
 */
#include "devices/ShapeScreenLearing.h"

#include "devices/StepNotation.h"
#include "engine/Action.h"
#include "frame/Globals.h"
#include "frame/NodeBuilder.h"

using namespace engine;
using namespace frame;

namespace {

// The mouth point is in the display's space and places the eyes as well.
struct ShapeRow {
  const char* shape;
  const char* eyes;
  const char* key;
  Vec2 mouth;
  const char* spokenName;
};

const ShapeRow kShapeTable[DeviceBoard::kKeys] = {
    {"ShapedLearning_1.png",
     "ShapedLearning_eye_1.png",
     "ShapedLearning_icon_1.png",
     {250, 210},
     "Diamond.wav"},
    {"ShapedLearning_2.png",
     "ShapedLearning_eye_2.png",
     "ShapedLearning_icon_2.png",
     {250, 190},
     "Triangle.wav"},
    {"ShapedLearning_3.png",
     "ShapedLearning_eye_3.png",
     "ShapedLearning_icon_3.png",
     {250, 220},
     "Rectangle.wav"},
    {"ShapedLearning_4.png",
     "ShapedLearning_eye_4.png",
     "ShapedLearning_icon_4.png",
     {250, 220},
     "Square.wav"},
    {"ShapedLearning_5.png",
     "ShapedLearning_eye_5.png",
     "ShapedLearning_icon_5.png",
     {240, 200},
     "Pentagon.wav"},
    {"ShapedLearning_6.png", "ShapedLearning_eye_6.png", "ShapedLearning_icon_6.png", {240, 210}, "Oval.wav"},
    {"ShapedLearning_7.png",
     "ShapedLearning_eye_7.png",
     "ShapedLearning_icon_7.png",
     {250, 220},
     "Heart.wav"},
    {"ShapedLearning_8.png",
     "ShapedLearning_eye_8.png",
     "ShapedLearning_icon_8.png",
     {250, 220},
     "Circle.wav"},
    {"ShapedLearning_9.png", "ShapedLearning_eye_9.png", "ShapedLearning_icon_9.png", {250, 170}, "Star.wav"},
};

// The face stands here until the first key press, which moves it to the pressed row's mouth point.
const Vec2 kFacePlace(250, 220);
constexpr float kBounceStep = 0.25f;

// Nine pictures of 0.3 s and the wait make a cycle of 3.2 s. The literals join into one text, so
// the space at the end of a piece keeps two file names apart.
const char* const kMouthTalk =
    "frames 0.3 ShapedLearning_mouth_1.png ShapedLearning_mouth_2.png ShapedLearning_mouth_3.png "
    "ShapedLearning_mouth_4.png ShapedLearning_mouth_1.png ShapedLearning_mouth_2.png "
    "ShapedLearning_mouth_3.png "
    "ShapedLearning_mouth_4.png ShapedLearning_mouth_2.png; wait 0.5";
// A cycle lasts 1.8 s, with the eyes picture showing for the first 0.4 s of it once the first pass
// is over.
const char* const kEyesBlink = "wait 0.4; hide; wait 1.4; show";

}  // namespace

bool ShapeScreenLearing::init() {
  if (!initFrame()) return false;
  Level_Index = 5;
  addDeviceFrame(addBackgroundAndTable());
  homeButton = addHomeButton();
  // Keys and twins all start with the first icon; AddItem then gives each its own.
  addKeys("ShapedLearning_icon_1.png", "ShapedLearning_icon_1.png");
  addDisplay();
  // Needs the keys, the twins and the display, so it follows the steps that create them.
  AddItem();
  addBackKeyListener();
  finishSetup();
  return true;
}

void ShapeScreenLearing::AddItem() {
  for (Sprite* icon : keyIcons) icon->setTag(Armed);
  addTalkingFace();
  for (int k = 1; k <= kKeys; ++k) {
    iconTwin[k - 1]->setTexture(kShapeTable[k - 1].key);
    key(k)->setTexture(kShapeTable[k - 1].key);
  }
  displaySprite->setTexture(kShapeTable[0].shape);
  displaySprite->setScale(0);
  shapePopIn(kShapeTable[0].spokenName);
  startMusic();
}

void ShapeScreenLearing::addTalkingFace() {
  faceMouth = addSprite(displaySprite, {"ShapedLearning_mouth_2.png", kCentre, kFacePlace});
  faceMouth->runAction(devices::stepsForever(kMouthTalk));
  faceEyes = addSprite(displaySprite, {"ShapedLearning_eye_1.png", kCentre, kFacePlace, 0, 1, 0, kHidden});
  faceEyes->runAction(devices::stepsForever(kEyesBlink));
}

// The name starts after 0.2 s, at half size, and the growth ends at 0.4 s. The lambda keeps only
// the pointer, so spokenName must outlive the action, as the table's literals do.
void ShapeScreenLearing::shapePopIn(const char* spokenName) {
  displaySprite->runAction(Sequence::create(ScaleTo::create(0.2f, 0.5f),
                                            CallFunc::create([this, spokenName] { CallSound(spokenName); }),
                                            ScaleTo::create(0.1f, 0.52f), ScaleTo::create(0.1f, 0.55f)));
}

void ShapeScreenLearing::startMusic() {
  if (!Engine::get().settings().getBool("BG_Sound")) return;
  Audio& audio = Engine::get().audio();
  audio.stopBackgroundMusic();
  audio.playBackgroundMusic("BGSound_Drizzet.mp3", true);
}

void ShapeScreenLearing::homeButtonTouched() {
  // Ends a pop-in still under way, so a name not yet started is not spoken after the home press.
  displaySprite->stopAllActions();
  homeButtonPressed();
}

void ShapeScreenLearing::afterHomeTest(Vec2 framePoint, bool) {
  for (int k = 1; k <= kKeys; ++k)
    if (hits(key(k), framePoint) && key(k)->getTag() == Armed) pressKey(k);
}

void ShapeScreenLearing::pressKey(int k) {
  const ShapeRow& row = kShapeTable[k - 1];
  buttonBounce(k, kBounceStep);
  key(k)->setTag(Pressed);
  CallSound("button_general.mp3");
  faceEyes->setTexture(row.eyes);
  displaySprite->setTexture(row.shape);
  // The face is a child of the display, so it shrinks and grows with the shape.
  displaySprite->setScale(0);
  faceMouth->setPosition(row.mouth);
  faceEyes->setPosition(row.mouth);
  shapePopIn(row.spokenName);
}

void ShapeScreenLearing::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
  Vec2 layerPoint, framePoint;
  if (!touchPoints(touches, &layerPoint, &framePoint)) return;
  // It does not matter where the touch began: sliding from key 2 to key 5 arms 5 and leaves 2
  // pressed.
  for (Sprite* icon : keyIcons)
    if (hits(icon, framePoint) && icon->isVisible()) icon->setTag(Armed);
}
