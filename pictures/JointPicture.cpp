/*
 * Runs a puzzle in which the right halves of six pictures are dragged from a tray onto their left
 * halves on a board. Load_All_Item deals a round: Call_Bird gives the spots their pictures,
 * Position_Call places spots, pieces and drop markers, and then the pop-in starts. A touch passes
 * through pickUp and onTouchesMoved, which calls place as soon as the held piece's proxy meets its
 * own marker, so a lift that still finds a piece in hand is a miss. A piece's visible flag is the
 * record of progress: place clears it, Completed_Call looks for any still set, and the next pop-in
 * sets it again.
 */
#include "pictures/JointPicture.h"

#include <string>

#include "engine/Action.h"
#include "engine/Engine.h"
#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"
#include "frame/Praise.h"
#include "frame/RandomPick.h"
#include "frame/SceneManager.h"

using namespace engine;
using frame::addSprite;
using frame::kCentre;

namespace {

// Outside the window until a layout or a drag moves it.
const Vec2 kOffBoard(568340, 530);

// The board's cells, design units.
enum Cell { T1, T2, T3, B1, B2, B3 };
// Indexed by Cell, so the order here must follow the enum: T3 is index 2 and reads {768, 505}.
const Vec2 kCells[] = {{368, 505}, {568, 505}, {768, 505}, {368, 320}, {568, 320}, {768, 320}};

// Layout v (1 to 6): the cell of each spot, and the tray place (1 to 6) of each piece.
struct Layout {
  Cell spot[JointPicture::kSpots];
  int piece[JointPicture::kSpots];
};
// Both lists of a row must be permutations, or two pictures would share a cell or two pieces a
// tray place. In layout 2 the first spot stands in T3 at (768, 505), and its piece takes tray
// place 4, home slot index 3, at (374, 70).
const Layout kLayoutTable[JointPicture::kLayouts] = {
    {{T1, T2, T3, B1, B2, B3}, {1, 2, 3, 4, 5, 6}}, {{T3, T2, T1, B2, B3, B1}, {4, 3, 5, 2, 6, 1}},
    {{T2, T1, T3, B2, B1, B3}, {3, 6, 1, 4, 2, 5}}, {{T2, T3, T1, B2, B3, B1}, {4, 1, 5, 2, 6, 3}},
    {{B1, B3, B2, T2, T3, T1}, {3, 1, 2, 5, 4, 6}}, {{B2, B1, B3, T3, T1, T2}, {6, 3, 1, 4, 2, 5}},
};

// In the tray's own space, because the pieces are its children; that is why these points do not go
// through designPoint as the cells do.
const Vec2 kHomeSlots[JointPicture::kSpots] = {{65, 70},  {168, 70}, {276, 70},
                                               {374, 70}, {477, 70}, {580, 70}};

// Where the halves and the whole picture stand in a spot's or a piece's picture.
const Vec2 kPictureCentre(84, 84);

}  // namespace

JointPicture* JointPicture::create() { return createLayer<JointPicture>(); }

// The nodes must exist before the home slots are applied, and the slots must be filled before
// Load_All_Item, whose Position_Call reads them.
bool JointPicture::init() {
  if (!initFrame()) return false;
  // A cancelled finger lets go of its piece like a lifted one.
  touchListener->onTouchesCancelled = touchListener->onTouchesEnded;
  buildNodes();
  for (int k = 0; k < kSpots; ++k) {
    homeSlots[k] = kHomeSlots[k];
    spots[k].trayPiece->setPosition(homeSlots[k]);
  }
  Load_All_Item();
  addBackKeyListener();
  startEntryMusic("BGSound_Puzzle.mp3");
  CallSound("completeThePicture.mp3");
  InterfaceJNI::IntertialCall();
  return true;
}

void JointPicture::buildNodes() {
  background = addBackground("BG_Playarea.png");
  background->setTag(1);
  boardFrame = addBackground("Complete_Picture_tab.png");
  homeButton = addHomeButton();
  const unsigned hitBox = frame::kInvisible | frame::kBlack;
  dragProxy = addSprite(this, {"BT_setting_1.png", kCentre, designPoint(kOffBoard.x, kOffBoard.y), 0,
                               0.5f * minScale, 0, hitBox});
  pieceTray = addSprite(this, {"Complete_Picture_Penal_1.png", kCentre, designPoint(568, 145), 1, minScale});
  for (int k = 0; k < kSpots; ++k) {
    Spot& s = spots[k];
    s.trayPiece = addSprite(pieceTray, {"Complete_Picture_white_part_2_Penal.png", kCentre, kHomeSlots[k]});
    // pickUp copies this tag to the proxy, and onTouchesMoved matches it against the spot number,
    // so it has to stay k + 1.
    s.trayPiece->setTag(k + 1);
    s.pictureTarget = addSprite(this, {"Complete_Picture_white_part_2.png", kCentre,
                                       designPoint(kCells[k].x, kCells[k].y), 0, minScale});
    s.pictureTarget->setTag(k + 1);
    s.dropMarker = addSprite(this, {"BT_setting_1.png", kCentre, designPoint(kOffBoard.x, kOffBoard.y), 100,
                                    0.5f * minScale, 0, hitBox});
  }
}

// Used for the first deal and again after each solved round. Old children go first because
// dressSpot adds new halves without removing any, and the scale is set to 0 only after everything
// has its new place, so the pop-in starts there.
void JointPicture::Load_All_Item() {
  Sprite* flash = addBackground("Black_Screen.png", 1000);
  flash->setOpacity(200);
  flash->runAction(Sequence::create(FadeOut::create(1.0f), RemoveSelf::create()));
  for (Spot& s : spots) {
    s.pictureTarget->removeAllChildren();
    s.trayPiece->removeAllChildren();
  }
  Call_Bird();
  Position_Call();
  for (Spot& s : spots) {
    s.pictureTarget->setScale(0);
    s.trayPiece->setScale(0);
  }
  for (Spot& s : spots) {
    s.pictureTarget->runAction(Sequence::create(Show::create(), ScaleTo::create(0.5f, minScale),
                                                ScaleTo::create(0.15f, 0.9f * minScale),
                                                ScaleTo::create(0.15f, minScale)));
    // Show brings back the pieces that place hid in the last round. 0.7 is the resting scale,
    // which a missed drop restores as well.
    s.trayPiece->runAction(Sequence::create(Show::create(), ScaleTo::create(0.5f, 0.7f),
                                            ScaleTo::create(0.15f, 0.63f), ScaleTo::create(0.15f, 0.7f)));
  }
  // Runs beside the pop-in of the same piece: one sound at the start and one at 0.8 s, when the
  // three scale steps (0.5 + 0.15 + 0.15) are done.
  spot(1).trayPiece->runAction(Sequence::create(CallFunc::create([this] { CallSound("button_touch.mp3"); }),
                                                DelayTime::create(0.8f),
                                                CallFunc::create([this] { CallSound("button_touch.mp3"); })));
}

void JointPicture::Call_Bird() {
  for (int s = 1; s <= kSpots; ++s) {
    // Maps a draw to 1 to 24: 47 % 24 is 23, which gives picture 24.
    int picture = noRepeatPick(usedObjects, kPictures,
                               [](uint32_t draw) { return static_cast<int>(draw % kPictures) + 1; });
    background->setTag(s < kSpots ? s + 1 : 1);
    dressSpot(s, picture);
  }
}

// Expects a spot without children. The left half goes to the board and the right half to the tray
// piece, and the node name keeps the whole picture's file for place to load later.
void JointPicture::dressSpot(int k, int picture) {
  Sprite* target = spot(k).pictureTarget;
  target->setName(frame::numbered("Complete_Picture_Object_%d.png", picture));
  for (const char* half : {"Complete_Picture_Object_Black_%d.png", "Complete_Picture_Object_L_%d.png"}) {
    addSprite(target, {frame::numbered(half, picture).c_str(), kCentre, kPictureCentre});
  }
  Sprite* piece = spot(k).trayPiece;
  // Opacity rather than the visible flag, since that flag says whether the piece is still to be
  // placed and is tested by the touch code and Completed_Call.
  piece->setOpacity(0);
  addSprite(piece,
            {frame::numbered("Complete_Picture_Object_R_%d.png", picture).c_str(), kCentre, kPictureCentre});
}

// A draw of 8 gives layout 2, and a draw of 12 leaves 0 and so gives 6; the table is then read at
// v - 1. The markers are moved last because they copy the positions the spots have just received.
void JointPicture::Position_Call() {
  int v = noRepeatPick(usedLayouts, kLayouts, [](uint32_t draw) {
    int value = static_cast<int>(draw % kLayouts);
    return value == 0 ? kLayouts : value;
  });
  const Layout& layout = kLayoutTable[v - 1];
  for (int k = 0; k < kSpots; ++k) {
    Vec2 cell = kCells[layout.spot[k]];
    spots[k].pictureTarget->setPosition(designPoint(cell.x, cell.y));
    spots[k].trayPiece->setPosition(homeSlots[layout.piece[k] - 1]);
  }
  for (Spot& s : spots) s.dropMarker->setPosition(s.pictureTarget->getPosition());
}

void JointPicture::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (touches.empty() || !touches.front()) return;
  const Touch* touch = touches.front();
  // The home button is tested in the scene's space, the pieces below in the tray's, so the touch
  // is converted twice.
  if (hits(homeButton, convertToNodeSpace(touch->getLocation()))) {
    Engine::get().audio().stopAllEffects();
    SceneManager::GoBack();
    return;
  }
  // A second finger takes no piece while one is held: that one would be left mid-board.
  if (isDragging == 1) return;
  Vec2 point = pieceTray->convertToNodeSpace(touch->getLocation());
  for (int k = 1; k <= kSpots; ++k) {
    Sprite* piece = spot(k).trayPiece;
    if (piece->isVisible() && hits(piece, point)) {
      pickUp(k, touch);
      return;
    }
  }
}

// Stopping the actions ends a pop-in that is still running, which would otherwise fight the pulse
// started here. The pulse dips to 0.6975, nine tenths of the held scale 0.775. grabStart must be
// taken before the first move, as a miss returns the piece there.
void JointPicture::pickUp(int k, const Touch* touch) {
  Sprite* piece = spot(k).trayPiece;
  CallSound("button_general.mp3");
  selectedItem = k;
  isDragging = 1;
  holdingFinger = touch->getId();
  piece->setScale(0.775f);
  dragProxy->setTag(piece->getTag());
  grabStart = piece->getPosition();
  piece->stopAllActions();
  piece->runAction(Sequence::create(ScaleTo::create(0.25f, 0.6975f), ScaleTo::create(0.25f, 0.775f)));
}

// Follows the holding finger alone. The piece is moved in tray space and the proxy in scene space,
// and the proxy has to move before its box is tested.
void JointPicture::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
  if (isDragging != 1) return;
  for (const Touch* touch : touches) {
    if (!touch || touch->getId() != holdingFinger) continue;
    spot(selectedItem).trayPiece->setPosition(pieceTray->convertToNodeSpace(touch->getLocation()));
    dragProxy->setPosition(convertToNodeSpace(touch->getLocation()));
    for (int k = 1; k <= kSpots; ++k) {
      if (dragProxy->getTag() == k && boxesMeet(dragProxy, spot(k).dropMarker)) {
        place(k);
        // place has set selectedItem to -1, so going on to another touch would index spots out of
        // range.
        return;
      }
    }
  }
}

// Called in mid-drag. Clearing selectedItem makes the later lift of the finger do nothing, and the
// piece must be hidden before Completed_Call looks at the visible flags.
void JointPicture::place(int k) {
  Spot& s = spot(k);
  CallPartical(s.pictureTarget->getPosition(), "abcItemTouched_ShapeScreen.plist");
  Random_Sound();
  selectedItem = -1;
  isDragging = -1;
  s.trayPiece->setVisible(false);
  s.trayPiece->removeAllChildren();
  s.pictureTarget->removeAllChildren();
  Sprite* whole = addSprite(s.pictureTarget, {s.pictureTarget->getName().c_str(), kCentre, kPictureCentre});
  whole->runAction(Sequence::create(ScaleTo::create(0.25f, 0.9f), ScaleTo::create(0.25f, 1.0f)));
  Completed_Call();
}

// The range test covers both idle values, 0 and -1. Stopping the pulse before setting 0.7 matters,
// or it would carry on and leave the piece at 0.775.
void JointPicture::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
  if (selectedItem < 1 || selectedItem > kSpots) return;
  for (const Touch* touch : touches) {
    if (!touch || touch->getId() != holdingFinger) continue;
    Sprite* piece = spot(selectedItem).trayPiece;
    CallSound("negative_ding_1.mp3");
    piece->setPosition(grabStart);
    selectedItem = -1;
    isDragging = -1;
    piece->stopAllActions();
    piece->setScale(0.7f);
    return;
  }
}

// Returns at the first piece still visible. After the last one the celebration starts at 0.65 s
// and the new deal at 3.9 s; until then no piece can be picked up, since all are hidden.
void JointPicture::Completed_Call() {
  for (const Spot& s : spots) {
    if (s.trayPiece->isVisible()) return;
  }
  runAction(Sequence::create(DelayTime::create(0.65f), CallFunc::create([this] { Call_Full_Partical(); }),
                             DelayTime::create(3.25f), CallFunc::create([this] { Load_All_Item(); })));
}

void JointPicture::Call_Full_Partical() { CallPartical_5(); }

void JointPicture::CallPartical_5() {
  runAction(Sequence::create(
      CallFunc::create([this] { CallPartical_55(designPoint(568, 320), "explosion_3.plist"); }),
      CallFunc::create([this] { CallSound("random_effect_sparkle.mp3"); })));
}

void JointPicture::CallPartical_55(Vec2 position, const char* file) {
  celebrationBurst(position, file, {180, 3.0f, 1.0f, 2.8f});
}

void JointPicture::CallPartical(Vec2 position, const char* file) {
  particleBurst(position, file, 1001, minScale, 2.25f);
}

void JointPicture::Random_Sound() { praiseRotation(); }
