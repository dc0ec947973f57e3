#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/ActivityScene.h"

// The frame the three nursery rhymes share: background, the two arrows along the row of
// rhymes, the invisible content frame in design units, the lyrics style, the home button,
// the song and the back key. Each rhyme builds its own picture into contentContainer.
class RhymeScene : public ActivityScene {
 public:
  // opacityState of the arrows.
  static constexpr uint8_t kArrowActive = 255;
  static constexpr uint8_t kArrowInactive = 254;

  // An arrow's design point and the rhyme it opens; none: the arrow is grey and inert.
  struct Arrow {
    engine::Vec2 place;
    void (*opens)();
  };
  // What differs between the rhymes' frames.
  struct Frame {
    const char* background;
    const char* song;
    Arrow next, prev;
    int contentZ;
    // The lyrics label's size, colour and wrap width.
    float lyricsSize;
    engine::Color3B lyricsColour;
    float lyricsWidth;
    // The home button and the back key stop the song too.
    bool leavingStopsMusic;
    bool backKeyStopsEffects;
  };

  engine::Sprite* background = nullptr;
  engine::Sprite* prevRhymeArrow = nullptr;
  engine::Sprite* nextRhymeArrow = nullptr;
  engine::Sprite* contentContainer = nullptr;
  engine::Label* lyricsLabel = nullptr;
  engine::Sprite* homeButton = nullptr;

 protected:
  // The whole setup, with the rhyme's picture built in the middle; false when the layer's
  // own setup fails.
  bool setUpRhyme(const Frame& frame);
  // The rhyme's picture, lyrics and first timed calls, in contentContainer.
  virtual void buildPicture() = 0;
  // The lyrics label in the rhyme's style, at local z 10.
  engine::Label* addLyrics(engine::Node* parent, engine::Vec2 position, const std::string& text);

  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void backKeyHandler(int keyCode, engine::Event* event) override;

 private:
  engine::Sprite* addArrow(const Arrow& arrow, unsigned look);
  void addContentContainer();
  void startSong();
  // Opens the arrow's rhyme when the touch is on it and it is active.
  bool arrowTouched(engine::Sprite* arrowSprite, const Arrow& arrow);

  const Frame* frame_ = nullptr;
};
