/*
 * Builds the title scene, plays its intro and then keeps it moving with endless loops. The sprites
 * are described in tables that refer to the layer's fields by member pointer, so init has to fill
 * those fields before the intro uses them. The pen's arrival starts the idle loops, while a
 * separate timer drives the chain of star bursts. Touching Play resets the chooser's state and
 * puts the chooser in place of the title; More goes to the Java side.
 */
#include "app/MainMenu.h"

#include "app/LevelScreen.h"
#include "engine/Action.h"
#include "frame/ActionBuilder.h"
#include "frame/Globals.h"
#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace frame;

namespace {

// The title's sprites in the order they are added; the intro places those without a place.
struct TitleSprite {
  Sprite* MainMenu::*member;
  const char* file;
  Vec2 anchor;
  // When false, the sprite is created at the origin and the intro gives it its start position.
  bool hasPlace;
  Vec2 place;
};

const TitleSprite kTitleSprites[] = {
    {&MainMenu::table, "Main_Screen_tabler.png", {0.5f, 0.5f}, false, {}},
    {&MainMenu::title, "Main_Screen_Tittle.png", {0.5f, 0.5f}, false, {}},
    {&MainMenu::moreGamesButton, "Main_Screen_more_btn.png", {0.5f, 0.5f}, true, {1065, 575}},
    {&MainMenu::playButton, "Main_Screen_play_btn.png", {0.5f, 0.5f}, true, {570, 145}},
    {&MainMenu::pen, "Main_Screen_pen.png", {0.9f, 0.1f}, false, {}},
    {&MainMenu::balloon, "Main_Screen_ballon.png", {0.5f, 0.0f}, false, {}},
    {&MainMenu::cornerPicture, "Main_Screen_2.png", {1.0f, 0.0f}, false, {}},
};

// Title and table drop or rise in, overshoot and settle.
struct DropIn {
  Sprite* MainMenu::*member;
  Vec2 start, arrive, overshoot;
};
const DropIn kDropIns[] = {
    {&MainMenu::title, {568, 1500}, {568, 450}, {568, 430}},
    {&MainMenu::table, {568, -360}, {568, 0}, {568, 20}},
};

// Corner picture, balloon and pen slide in once the drop is over.
struct SlideIn {
  Sprite* MainMenu::*member;
  Vec2 start, end;
};
const SlideIn kSlideIns[] = {
    {&MainMenu::cornerPicture, {1480, -160}, {1080, -160}},
    {&MainMenu::balloon, {-295, 250}, {95, 250}},
    {&MainMenu::pen, {-295, 45}, {295, 45}},
};
constexpr float kSlideDelay = 0.85f;

struct Shine {
  Vec2 place;
  // All three times belong to the repeated round, firstDelay included. The first shine repeats
  // every 0.01 + 0.6 + 4.0 = 4.61 s and the second every 0.15 + 0.01 + 0.5 + 3.5 = 4.16 s, so they
  // drift apart.
  float firstDelay, growTime, delay;
};
const Shine kShines[] = {
    {{225, 410}, 0.0f, 0.6f, 4.0f},
    {{285, 605}, 0.15f, 0.5f, 3.5f},
    {{845, 430}, 0.25f, 0.67f, 5.25f},
    {{1085, 445}, 0.3f, 0.57f, 6.35f},
};

using Star = ActivityScene::Star;
const Star kStarBursts[3][ActivityScene::kStarsPerBurst] = {
    {{"Main_Screen_Shine.png", {75, 90}, 200, 0.0f},
     {"Star_2.png", {40, 280}, 200, 0.0f},
     {"Star_2.png", {230, 450}, 200, 0.3f},
     {"Star_2.png", {515, 377}, 200, 0.2f},
     {"Star_2.png", {200, 585}, 200, 0.5f}},
    {{"Star_2.png", {575, 515}, 200, 0.2f},
     {"Star_2.png", {740, 375}, 200, 0.8f},
     {"Star_2.png", {935, 536}, 200, 0.4f},
     {"Star_2.png", {935, 404}, 200, 0.7f},
     {"Star_2.png", {1150, 60}, 200, 0.5f}},
    {{"Star_2.png", {200, 285}, 255, 0.3f},
     {"Star_2.png", {830, 335}, 255, 0.7f},
     {"Star_2.png", {363, 570}, 255, 0.2f},
     {"Star_2.png", {1070, 305}, 255, 0.5f},
     {"Star_2.png", {1085, 85}, 255, 0.3f}},
};
constexpr float kStarInterval = 1.0f;

// The slow breathing squash that title and Play share.
std::vector<Action*> breathe(float scale, float squash) {
  return {ScaleTo::create(2.0f, scale, scale * squash), ScaleTo::create(1.85f, scale * squash, scale),
          ScaleTo::create(1.6f, scale)};
}

// The angles are relative turns. In a repeated sequence they must add up to 0, or the sprite ends
// each round turned a little further.
std::vector<Action*> rotations(const std::vector<std::pair<float, float>>& timeAndAngle) {
  std::vector<Action*> steps;
  for (const auto& [seconds, degrees] : timeAndAngle) steps.push_back(RotateBy::create(seconds, degrees));
  return steps;
}

RepeatForever* forever(std::vector<Action*> steps) { return RepeatForever::create(Sequence::create(steps)); }

}  // namespace

Scene* MainMenu::createScene() {
  MainMenu* layer = create();
  // A null result makes the launch code skip running a scene.
  if (!layer) return nullptr;
  Scene* scene = Scene::create();
  scene->addChild(layer);
  return scene;
}

bool MainMenu::init() {
  if (!initFrame()) return false;

  background = addBackground("Level_Screen_bg.png");
  for (const TitleSprite& entry : kTitleSprites) {
    Vec2 place = entry.hasPlace ? designPoint(entry.place.x, entry.place.y) : Vec2();
    this->*entry.member = addSprite(this, {entry.file, entry.anchor, place, 0, minScale});
  }
  playButton->setScale(0);
  // A child of the corner picture, so it slides and bobs with it; its place is in that picture's
  // coordinates.
  fan = addSprite(cornerPicture, {"Main_Screen_fan.png", {0.51f, 0.49f}, {25, 305}});

  scheduleOnce([this](float) { StarAnimation_1(); }, kStarInterval, "StarAnimation_1");
  // Needs every sprite created above, since it reaches them through the member pointers.
  Load_All_item_Call();

  addBackKeyListener();
  return true;
}

void MainMenu::Load_All_item_Call() {
  for (const DropIn& drop : kDropIns) {
    Sprite* sprite = this->*drop.member;
    sprite->setPosition(designPoint(drop.start.x, drop.start.y));
    // Moves to the resting place, 20 units past it and back: the title goes from 1500 to 450, 430
    // and 450 in 1.05 s.
    sprite->runAction(Sequence::create(MoveTo::create(0.5f, designPoint(drop.arrive.x, drop.arrive.y)),
                                       MoveTo::create(0.25f, designPoint(drop.overshoot.x, drop.overshoot.y)),
                                       MoveTo::create(0.3f, designPoint(drop.arrive.x, drop.arrive.y))));
  }

  for (Sprite* button : {playButton, moreGamesButton}) {
    button->setScale(0);
    // Grows to a tenth over the final size, then settles; the buttons are done at 0.85 + 0.5 +
    // 0.35 = 1.70 s.
    button->runAction(frame::afterDelay(
        kSlideDelay, {ScaleTo::create(0.5f, minScale * 1.1f), ScaleTo::create(0.35f, minScale)}));
  }

  for (const SlideIn& slide : kSlideIns) {
    Sprite* sprite = this->*slide.member;
    sprite->setPosition(designPoint(slide.start.x, slide.start.y));
    std::vector<Action*> steps = {MoveTo::create(0.45f, designPoint(slide.end.x, slide.end.y))};
    // The idle loops start when the pen, the last to arrive, is in place.
    if (sprite == pen) steps.push_back(CallFunc::create([this] { Animated_All(); }));
    sprite->runAction(frame::afterDelay(kSlideDelay, steps));
  }
}

// Meant to run once per layer: each call adds four more shine sprites and another set of endless
// loops on top of those running. It starts at 0.85 + 0.45 = 1.30 s, after the title has settled at
// 1.05 s.
void MainMenu::Animated_All() {
  for (const Shine& shine : kShines) {
    Sprite* sprite = addSprite(
        this, {"Main_Screen_Shine.png", kCentre, designPoint(shine.place.x, shine.place.y), 0, minScale});
    sprite->runAction(RepeatForever::create(frame::afterDelay(
        shine.firstDelay, {ScaleTo::create(0.01f, 0), ScaleTo::create(shine.growTime, minScale),
                           DelayTime::create(shine.delay)})));
  }

  fan->runAction(forever({RotateBy::create(8.5f, 360)}));

  // This loop changes only the position and the next one only the rotation, so both can run on the
  // balloon together. Their rounds last 6.5 s and 14 s, which keeps the combined motion from
  // repeating soon.
  balloon->runAction(forever({MoveTo::create(1.5f, designPoint(95, 256)),
                              MoveTo::create(1.0f, designPoint(95, 250)), DelayTime::create(4.0f)}));
  std::vector<Action*> sway = rotations({{1.5f, 3}, {1.5f, -3}, {1.5f, 3}, {1.5f, -3}});
  sway.push_back(DelayTime::create(2.0f));
  // The second half mirrors the first, swinging to the other side after the pause.
  for (Action* step : rotations({{1.5f, -3}, {1.5f, 3}, {1.5f, -3}, {1.5f, 3}})) sway.push_back(step);
  balloon->runAction(forever(sway));

  // Ends where the slide-in left the picture, so neither the first round nor a repeat jumps.
  cornerPicture->runAction(forever({MoveTo::create(1.0f, designPoint(1080, -150)),
                                    MoveTo::create(1.0f, designPoint(1080, -160)), DelayTime::create(2.0f)}));

  title->runAction(forever(breathe(minScale, 0.95f)));

  // The two turns take 0.6 s, so the first scaling step comes at about 1.90 s, after the button's
  // own pop-in has ended at 1.70 s. Without them both would set the scale at the same time.
  std::vector<Action*> wiggle = rotations({{0.3f, 85}, {0.3f, -85}});
  for (Action* step : breathe(minScale, 0.9f)) wiggle.push_back(step);
  wiggle.push_back(DelayTime::create(1.5f));
  playButton->runAction(forever(wiggle));

  std::vector<Action*> nod = rotations({{1.5f, 5}, {1.35f, -5}, {1.5f, 5}, {1.25f, -5}});
  nod.push_back(DelayTime::create(2.75f));
  pen->runAction(forever(nod));
}

// The three bursts form a ring, the third leading back to this one, so the stars go on as long as
// the layer's timers run.
void MainMenu::StarAnimation_1() {
  starBurst(
      kStarBursts[0], [this] { StarAnimation_2(); }, "StarAnimation_2");
}
void MainMenu::StarAnimation_2() {
  starBurst(
      kStarBursts[1], [this] { StarAnimation_3(); }, "StarAnimation_3");
}
void MainMenu::StarAnimation_3() {
  starBurst(
      kStarBursts[2], [this] { StarAnimation_1(); }, "StarAnimation_1");
}

void MainMenu::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  TouchOnSprite();
}

void MainMenu::TouchOnSprite() {
  Audio& audio = Engine::get().audio();
  if (hits(playButton, touchPoint)) {
    // Comes before CallSound, or it would cut off the sound of this touch as well.
    audio.stopAllEffects();
    CallSound("next.mp3");
    // Both are set before the chooser is created, because its init reads them: it opens on page 1
    // and plays the pop-in.
    LevelScreen_Status = 1;
    Next_Index_XMas = 1;
    SceneManager::openInPlace(&LevelScreen::create);
  } else if (hits(moreGamesButton, touchPoint)) {
    CallSound("click.mp3");
    InterfaceJNI::MoreGame();
  }
}

void MainMenu::backKeyHandler(int keyCode, Event*) {
  if (keyCode != kKeyBack) return;
  // The title is the last stop of the back key: the chooser's handler leads here, and from here
  // the director ends.
  director().end();
}
