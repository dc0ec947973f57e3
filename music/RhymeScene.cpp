/*
 * Builds and drives the frame around a rhyme: setUpRhyme keeps the rhyme's Frame table, adds
 * background, arrows and container, lets buildPicture fill the container, then adds the home
 * button and starts the song. Later, touches and the back key are answered from the same table,
 * which says where the arrows lead and what stops on leaving.
 */
#include "music/RhymeScene.h"

#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using namespace engine;
using frame::addSprite;

bool RhymeScene::setUpRhyme(const Frame& frame) {
  if (!initFrame()) return false;
  // Must come before the steps below: the container, the lyrics and the song read it. The pointer
  // is kept, not a copy, so the table has to outlive the scene.
  frame_ = &frame;
  background = addBackground(frame.background);
  prevRhymeArrow = addArrow(frame.prev, frame::kFlipped);
  nextRhymeArrow = addArrow(frame.next, 0);
  addContentContainer();
  buildPicture();
  homeButton = addHomeButton();
  homeButton->setPosition(designPoint(60, 500));
  startSong();
  addBackKeyListener();
  return true;
}

Sprite* RhymeScene::addArrow(const Arrow& arrow, unsigned look) {
  Sprite* sprite = addSprite(this, {"bt_Back.png", frame::kCentre, designPoint(arrow.place.x, arrow.place.y),
                                    100, minScale, 0, look});
  // An opacity of 254 looks like 255 on screen, yet it marks the arrow as inactive for
  // arrowTouched; the grey is for the eye.
  if (!arrow.opens) {
    sprite->setColor(Color3B(166, 166, 166));
    sprite->setOpacity(kArrowInactive);
  }
  return sprite;
}

// Its picture measures 1136 x 640, so a child's position in it is a design position.
void RhymeScene::addContentContainer() {
  contentContainer = addSprite(this, {"johny_Dummy.png", frame::kCentre, designPoint(568, 320),
                                      frame_->contentZ, minScale, 0, frame::kInvisible});
}

Label* RhymeScene::addLyrics(Node* parent, Vec2 position, const std::string& text) {
  const Color3B& c = frame_->lyricsColour;
  Label* label = frame::addLabel(
      parent, {text, "Arial Bold.ttf", frame_->lyricsSize, position, Color4B(c.r, c.g, c.b, 255), 10,
               TextHAlignment::CENTER, TextVAlignment::TOP, Size(frame_->lyricsWidth, 0)});
  label->setAnchorPoint(frame::kCentre);
  return label;
}

// The song plays whatever "BG_Sound" says.
void RhymeScene::startSong() {
  Audio& audio = Engine::get().audio();
  audio.stopBackgroundMusic();
  audio.playBackgroundMusic(frame_->song, true);
}

void RhymeScene::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  if (hits(homeButton, touchPoint)) {
    homeButtonPressed(frame_->leavingStopsMusic);
    return;
  }
  // A hit on the first arrow ends the touch, so one touch opens at most one rhyme.
  if (arrowTouched(prevRhymeArrow, frame_->prev)) return;
  arrowTouched(nextRhymeArrow, frame_->next);
}

bool RhymeScene::arrowTouched(Sprite* arrowSprite, const Arrow& arrow) {
  // The null test guards the call through opens below.
  if (!arrow.opens || arrowSprite->getOpacity() != kArrowActive || !hits(arrowSprite, touchPoint))
    return false;
  CallSound("10 - tools selcet.mp3");
  arrow.opens();
  return true;
}

void RhymeScene::backKeyHandler(int keyCode, Event*) {
  if (keyCode != kKeyBack) return;
  Audio& audio = Engine::get().audio();
  if (frame_->backKeyStopsEffects) audio.stopAllEffects();
  if (frame_->leavingStopsMusic) audio.stopBackgroundMusic();
  SceneManager::GoBack();
}
