#pragma once

#include <string>

#include "engine/Types.h"

// What the learning keyboard's keys show and say: the letters, animals, numbers and
// instruments, the notes of both pianos and the four song buttons. Key k is row k - 1.
// Scales are factors of the scene's minScale; places are design points.
namespace music {

constexpr int kLetterKeys = 26;
constexpr int kAnimalKeys = 10;
constexpr int kNumberKeys = 10;
constexpr int kInstrumentKeys = 8;
constexpr int kPianoKeys = 10;
constexpr int kSongButtons = 4;
constexpr int kFloatingNotes = 5;

struct LetterKey {
  const char* word;
  // Said at the press; a tap on the picture says letterReplayVoice instead.
  const char* voice;
  float labelScale;
};
extern const LetterKey kLetterKeyTable[kLetterKeys];

// An animal piano key of the letters board; its itemIndex is 26 + k.
struct AnimalKey {
  const char* picture;
  const char* firstSound;
  // Also the animal's voice when its picture is tapped.
  const char* lastSound;
};
extern const AnimalKey kAnimalKeyTable[kAnimalKeys];
constexpr int kFirstAnimalItem = 27;

struct NumberKey {
  const char* word;
  const char* pressedPicture;
  engine::Vec2 picturePlace;
  engine::Vec2 labelPlace;
  float labelScale;
  float popInScale;
};
extern const NumberKey kNumberKeyTable[kNumberKeys];

// A floating note of an instrument: it rises from its start to (targetX, 720).
struct FloatingNote {
  engine::Vec2 start;
  float targetX;
};

struct Instrument {
  const char* picture;
  const char* selectedPicture;
  const char* voice;
  float popInScale;
  // The instrument's key on its board.
  engine::Vec2 keyPlace;
  float keyScale;
  // What piano key 1 to 10 plays on it.
  const char* notes[kPianoKeys];
  FloatingNote floatingNotes[kFloatingNotes];
};
extern const Instrument kInstrumentTable[kInstrumentKeys];

// The numbers board's piano.
extern const char* const kNumberPianoNotes[kPianoKeys];

struct SongButton {
  const char* picture;
  engine::Vec2 place;
  const char* song;
};
extern const SongButton kSongButtonTable[kSongButtons];

// The numbered picture and sound families, by key or item number.
std::string letterItemPicture(int k);
std::string letterRaisedPicture(int k);
std::string letterPressedPicture(int k);
std::string letterReplayVoice(int k);
std::string numberItemPicture(int k);
std::string numberRaisedPicture(int k);
std::string numberVoice(int k);
std::string pianoRaisedPicture(int k);
std::string pianoPressedPicture(int k);
std::string animalPianoRaisedPicture(int k);
std::string animalPianoPressedPicture(int k);

}  // namespace music
