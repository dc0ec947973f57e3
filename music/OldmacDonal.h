#pragma once

#include "music/RhymeScene.h"

// The middle rhyme of the row: a farm with a turning fan, a farmer, a cow, a sheep and a pig
// that move on their own, and the words of the rhyme, whose verse changes on a timer, while
// "Old MacDonald had a farm E I E I O.mp3" loops. Leaving it stops the song.
class OldmacDonal : public RhymeScene {
 public:
  // The rigs' tags in contentContainer.
  static constexpr int kFarmerTag = 101;
  static constexpr int kSheepTag = 102;
  static constexpr int kPigTag = 103;
  static constexpr int kCowTag = 104;

  bool init() override;

  // Each builds its rig in contentContainer, first removing one built before.
  void Sheep_Animation();
  void Cow_Animation();
  void Man_Animation();
  void Pig_Animation();
  // The verse step, by the verse in lyricsLabel's tag.
  void Text_Change();

  engine::Sprite* fan = nullptr;
  engine::Sprite* sheepFrame = nullptr;
  engine::Sprite* cowFrame = nullptr;
  engine::Sprite* farmer = nullptr;
  engine::Sprite* pigFrame = nullptr;

 protected:
  void buildPicture() override;
};
