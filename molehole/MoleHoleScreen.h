#pragma once

#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/ActivityScene.h"

// The whack-an-animal game: animals of four kinds pop out of four holes on a lawn, and the
// child hits the kind that the target popup asked for before the clock runs out. The goal
// and the time grow with a stored level of six steps.
class MoleHoleScreen : public ActivityScene {
 public:
  static constexpr int kHoles = 4;
  static constexpr int kKinds = 4;
  // Room for the parts of one rig in the rig table; the bear, the biggest, uses 18.
  static constexpr int kRigParts = 25;
  static constexpr int kLevels = 6;
  static constexpr const char* kLevelKey = "MoleHoleScreen_Level";
  // animalKind: holes 1 and 2 are the small upper ones, 3 and 4 the big lower ones.
  enum AnimalKind { kBear = 1, kPanda = 2, kBlueMole = 3, kPinkMole = 4 };
  // rigPhase, kept in the tag of each rig's base; only an animal that is up can be hit.
  enum RigPhase { kDown = 1, kRising = 2, kUp = 3, kGoingDown = 4 };

  static MoleHoleScreen* create() { return createLayer<MoleHoleScreen>(); }

  bool init() override;

  // The stored level "MoleHoleScreen_Level", 0..5; anything else reads as 0.
  static int StoredLevel();

  // --- the round
  // Loads the level, shows the target popup and draws the target; the round starts 2 s later.
  void All_Call_Load();
  void Call_RandomTarget();
  void StartGameAgain();
  void StartGame();
  void Timer_Call();
  void Alert_Open_Call();
  // A burst at z-order 501, over the popups, removed after 2.0 s.
  void CallPartical(engine::Vec2 position, const char* plistFile);

  // --- the rigs of one hole and its hit circle
  void Load_All_Animal_1() { Load_All_Animal(1); }
  void Load_All_Animal_2() { Load_All_Animal(2); }
  void Load_All_Animal_3() { Load_All_Animal(3); }
  void Load_All_Animal_4() { Load_All_Animal(4); }

  // --- the hole cycle
  void Animal_Random_1() { Animal_Random(1); }
  void Animal_Random_2() { Animal_Random(2); }
  void Animal_Random_3() { Animal_Random(3); }
  void Animal_Random_4() { Animal_Random(4); }
  void Animale_1_Call() { Animale_Call(1); }
  void Animale_2_Call() { Animale_Call(2); }
  void Animale_3_Call() { Animale_Call(3); }
  void Animale_4_Call() { Animale_Call(4); }
  void Call_Reset_Value(int hole, int kind);
  // The hurt pose of rig n = 4 x (hole - 1) + kind.
  void Hit_Animal_Call(int n);

  // A part of a rig by hole 1..4, kind 1..4 and the part's slot (AnimalRigs.h); null if none.
  engine::Sprite* rigPart(int hole, int kind, int slot) const;
  engine::Sprite* rigBase(int hole, int kind) const { return rigPart(hole, kind, 0); }

  // One hole: its anchor on the lawn, the hammer that swings over it, the hit circle of the
  // animal up in it, the kind in it, the no-repeat bag its kinds come from, and its rigs' parts
  // by kind and slot.
  struct Hole {
    engine::Sprite* holeAnchor = nullptr;
    engine::Sprite* hammer = nullptr;
    engine::Sprite* hitCircle = nullptr;
    int holeKind = 0;
    std::vector<int> kindBag;
    engine::Sprite* rigs[kKinds][kRigParts] = {};
  };
  // Hole 1..4.
  Hole& holeAt(int hole) { return holes[hole - 1]; }
  const Hole& holeAt(int hole) const { return holes[hole - 1]; }

  // --- state
  Hole holes[kHoles];
  int hitCount = 0;
  int hitsNeeded = 0;
  int secondsLeft = 0;
  int clockSeconds = 0;
  int gameResult = -1;
  int targetKind = -1;
  std::vector<int> targetBag;
  int popDelay = 1;
  float moleScale = 0;
  engine::Vec2 moleRestPosition;

  // --- nodes on the layer
  engine::Sprite* backdrop = nullptr;
  engine::Sprite* targetOverlay = nullptr;
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* targetPopup = nullptr;
  engine::Sprite* boardFrame = nullptr;
  engine::Sprite* boardCover = nullptr;
  engine::Sprite* resultOverlay = nullptr;
  engine::Sprite* resultPopup = nullptr;
  // the target popup's
  engine::Label* targetCountLabel = nullptr;
  engine::Sprite* targetPicture = nullptr;
  // the board's
  engine::Sprite* lawnBoard = nullptr;
  engine::Sprite* clockPanel = nullptr;
  engine::Sprite* clockFace = nullptr;
  engine::Label* clockLabel = nullptr;
  engine::Sprite* targetPanel = nullptr;
  engine::Sprite* targetFace = nullptr;
  engine::Label* hitsLabel = nullptr;
  engine::Label* goalLabel = nullptr;
  // the result popup's
  engine::Sprite* resultAnimal = nullptr;
  engine::Sprite* resultTitle = nullptr;
  engine::Label* resultText = nullptr;
  engine::Sprite* scoreRibbon = nullptr;
  engine::Label* ribbonLabel = nullptr;
  engine::Sprite* popupHammer = nullptr;
  engine::Sprite* popupClockShadow = nullptr;
  engine::Sprite* popupClock = nullptr;
  engine::Sprite* popupHomeButton = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Sprite* restartButton = nullptr;

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

 private:
  // Setup: the nodes, in the order they are drawn among equals.
  void makeTargetPopup();
  void makeBoard();
  void makeClockPanel();
  void makeTargetPanel();
  void makeResultPopup();

  // The round's touch: the result popup's buttons, and the whack test in hole order 3, 4, 1, 2.
  void resultPopupTouched(engine::Vec2 location);
  void whackTest(engine::Vec2 location);
  void rigHit(int hole, int kind);
  void winRound();
  // What a win and a time-out share: the result, its sound, the clock and the holes stop.
  void endRound(int result, const char* sound);
  void stopAllRigs();
  // A step of a sequence that plays a file once.
  engine::Action* soundStep(const char* file);

  // The rigs: the previous round's go, then one builder walks the rig tables for a hole.
  void clearHole(int hole);
  void Load_All_Animal(int hole);
  void buildRig(int hole, int kind);

  // The hole cycle of hole 1..4.
  void Animal_Random(int hole);
  void Animale_Call(int hole);
  void rise(int hole, int kind);
  void voice(int hole, int kind);
  void goDown(int hole, int kind);
  void restartMoleLoops(int hole, int kind);
  // A bear's or a panda's face, and a mole's whole figure, at rest or hurt.
  void poseFace(int hole, int kind, bool hurt);
  void poseMole(int hole, int kind, bool hurt);
  // A kind from a no-repeat bag, drawn from the game's one rand stream.
  int drawKind(std::vector<int>* bag);
};
