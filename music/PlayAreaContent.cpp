/*
 * Holds the learning keyboard's content as constant tables, together with small builders for file
 * names that differ only by a number or a letter. A key press in PlayArea takes its key number k,
 * reads row k - 1 for what follows no pattern, such as words, voices, places and scales, and
 * passes k itself to a builder for the rest. The order of the rows therefore has to agree with the
 * numbers in the file names. Neither side checks k, and a builder returns a name without looking
 * whether the file exists.
 */
#include "music/PlayAreaContent.h"

namespace music {

// The spelling of the words is the app's own, "Kivi" and "Ice creame" included.
const LetterKey kLetterKeyTable[kLetterKeys] = {
    {"Apple", "Alphabet_name_1_Name.wav", 0.65f},      {"Ball", "Alphabet_name_2_Name.wav", 0.65f},
    {"Cow", "Alphabet_name_3_Name.wav", 0.65f},        {"Dog", "Alphabet_name_4_Name.wav", 0.65f},
    {"Elephant", "Alphabet_name_5_Name.wav", 0.65f},   {"Frog", "Alphabet_name_6_Name.mp3", 0.65f},
    {"Grapes", "Alphabet_name_7_Name.wav", 0.65f},     {"Helicopter", "Alphabet_name_8_Name.wav", 0.6f},
    {"Ice creame", "Alphabet_name_9_Name.mp3", 0.6f},  {"Jug", "Alphabet_name_10_Name.mp3", 0.65f},
    {"Kivi", "Alphabet_name_11_Name.wav", 0.65f},      {"Lion", "Alphabet_name_12_Name.wav", 0.65f},
    {"Monkey", "Alphabet_name_13_Name.wav", 0.65f},    {"Nose", "Alphabet_name_14_Name.mp3", 0.65f},
    {"Orange", "Alphabet_name_15_Name.wav", 0.65f},    {"Pineapple", "Alphabet_name_16_Name.wav", 0.65f},
    {"Queen", "Alphabet_name_17_Name.mp3", 0.65f},     {"Rocket", "Alphabet_name_18_Name.wav", 0.65f},
    {"Sun", "Alphabet_name_19_Name.mp3", 0.65f},       {"Truck", "Alphabet_name_20_Name.wav", 0.65f},
    {"Umbrella", "Alphabet_name_21_Name.mp3", 0.6f},   {"Violin", "Alphabet_name_22_Name.wav", 0.65f},
    {"Watermelon", "Alphabet_name_23_Name.wav", 0.6f}, {"Xylophone", "Alphabet_name_24_Name.wav", 0.6f},
    {"Yo Yo", "Alphabet_name_25_Name.mp3", 0.65f},     {"Zebra", "Alphabet_name_26_Name.wav", 0.65f},
};

// The row order ties three things together: the key's place on the piano, the number in its key
// pictures and its itemIndex. Key 3, the dog, is row 2, draws "Piyano_key_press_3_Animal.png" and
// becomes item 27 - 1 + 3 = 29. Swapping two rows changes the animal and its sounds but not the
// drawing on the key. The array size is fixed, so a row too many does not compile, while a row too
// few compiles and leaves null pointers at the end.
const AnimalKey kAnimalKeyTable[kAnimalKeys] = {
    {"Camel.png", "Latest_camel.wav", "Latest_Voice_camel.mp3"},
    {"Cow.png", "Latest_cow.wav", "Latest_Voice_cow.mp3"},
    {"Dog.png", "Latest_dog.wav", "Latest_Voice_dog.mp3"},
    {"Elephant.png", "Latest_elephant.wav", "Latest_Voice_elephant.mp3"},
    {"Horse.png", "Latest_horse.wav", "Latest_Voice_horse.mp3"},
    {"Latest_Cat.png", "Latest_cat.wav", "Latest_Voice_cat.mp3"},
    {"Latest_Monkey.png", "Latest_monkey.wav", "Latest_Voice_monkey.mp3"},
    {"Latest_Zibra.png", "Latest_zebra.wav", "Latest_Voice_zebra.mp3"},
    {"Lion.png", "Latest_lion.wav", "Latest_Voice_lion.mp3"},
    {"Giraff.png", "Latest_giraffe.mp3", "Latest_Voice_giraffe.mp3"},
};

// Key 4 shows key 3's pressed picture: the app has always done so.
const NumberKey kNumberKeyTable[kNumberKeys] = {
    {"One", "Number_Key_Press_1.png", {480, 480}, {609, 485}, 0.8f, 0.65f},
    {"Two", "Number_Key_Press_2.png", {480, 480}, {617, 485}, 0.8f, 0.65f},
    {"Three", "Number_Key_Press_3.png", {480, 480}, {617, 481}, 0.8f, 0.65f},
    {"Four", "Number_Key_Press_3.png", {480, 480}, {617, 485}, 0.8f, 0.65f},
    {"Five", "Number_Key_Press_5.png", {480, 480}, {617, 485}, 0.8f, 0.65f},
    {"Six", "Number_Key_Press_6.png", {480, 480}, {611, 485}, 0.8f, 0.65f},
    {"Seven", "Number_Key_Press_7.png", {480, 480}, {611, 485}, 0.77f, 0.65f},
    {"Eight", "Number_Key_Press_8.png", {480, 480}, {619, 485}, 0.77f, 0.65f},
    {"Nine", "Number_Key_Press_9.png", {480, 480}, {615, 485}, 0.8f, 0.65f},
    {"Ten", "Number_Key_Press_10.png", {495, 480}, {639, 485}, 0.8f, 0.7f},
};

// Keys 9 and 10 repeat notes of the row; the guitar and the violin share the harp strings.
const Instrument kInstrumentTable[kInstrumentKeys] = {
    {"drum.png",
     "drum_shadow.png",
     "Latest_drum.wav",
     0.85f,
     {335, 330},
     0.5f,
     {"drum1.mp3", "drum2.mp3", "drum3.mp3", "drum4.mp3", "hihat1.mp3", "hihat2.mp3", "hithat1.mp3",
      "hithat2.mp3", "hithat3.mp3", "hihat1.mp3"},
     {{{520, 514}, 520}, {{573, 445}, 573}, {{607, 445}, 607}, {{567, 547}, 567}, {{600, 561}, 600}}},
    {"guitar.png",
     "guitar_shadow.png",
     "Latest_guitar.wav",
     0.9f,
     {485, 320},
     0.5f,
     {"harp_string_1.mp3", "harp_string_2.mp3", "harp_string_3.mp3", "harp_string_4.mp3", "harp_string_5.mp3",
      "harp_string_6.mp3", "harp_string_7.mp3", "harp_string_8.mp3", "harp_string_1.mp3",
      "harp_string_2.mp3"},
     {{{528, 439}, 528}, {{538, 457}, 538}, {{556, 477}, 556}, {{571, 507}, 571}, {{591, 545}, 591}}},
    {"organ.png",
     "organ_shadow.png",
     "Latest_organ.wav",
     1,
     {635, 330},
     0.5f,
     {"piano_black_key1.mp3", "piano_black_key2.mp3", "piano_black_key3.mp3", "piano_black_key4.mp3",
      "piano_black_key5.mp3", "piano_black_key6.mp3", "piano_black_key1.mp3", "piano_black_key2.mp3",
      "piano_black_key3.mp3", "piano_black_key4.mp3"},
     {{{564, 477}, 564}, {{522, 477}, 522}, {{476, 477}, 476}, {{633, 475}, 633}, {{671, 475}, 671}}},
    {"harmonium.png",
     "harmonium_shadow.png",
     "Latest_harmonium.wav",
     1,
     {785, 330},
     0.6f,
     {"harmonica_sound1.mp3", "harmonica_sound2.mp3", "harmonica_sound3.mp3", "harmonica_sound4.mp3",
      "harmonica_sound5.mp3", "harmonica_sound6.mp3", "harmonica_sound7.mp3", "harmonica_sound8.mp3",
      "harmonica_sound1.mp3", "harmonica_sound2.mp3"},
     {{{583, 431}, 583}, {{562, 483}, 562}, {{546, 535}, 546}, {{609, 531}, 609}, {{597, 477}, 597}}},
    {"piano.png",
     "piano_shadow.png",
     "Latest_piano.wav",
     1,
     {335, 230},
     0.5f,
     {"piano_white_key1.mp3", "piano_white_key2.mp3", "piano_white_key3.mp3", "piano_white_key4.mp3",
      "piano_white_key5.mp3", "piano_white_key6.mp3", "piano_white_key7.mp3", "piano_white_key8.mp3",
      "piano_white_key1.mp3", "piano_white_key2.mp3"},
     {{{500, 477}, 500}, {{516, 465}, 516}, {{528, 461}, 528}, {{567, 497}, 567}, {{611, 495}, 611}}},
    {"tuba.png",
     "tuba_shadow.png",
     "Latest_tuba.wav",
     1,
     {485, 230},
     0.5f,
     {"trumpet_sound1.mp3", "trumpet_sound2.mp3", "trumpet_sound3.mp3", "trumpet_sound4.mp3",
      "trumpet_sound5.mp3", "trumpet_sound6.mp3", "trumpet_sound7.mp3", "trumpet_sound1.mp3",
      "trumpet_sound2.mp3", "trumpet_sound3.mp3"},
     {{{665, 547}, 665}, {{679, 517}, 679}, {{685, 475}, 685}, {{695, 545}, 695}, {{705, 505}, 705}}},
    {"violin.png",
     "violin_shadow.png",
     "Latest_Violin.wav",
     0.9f,
     {635, 235},
     0.5f,
     {"harp_string_1.mp3", "harp_string_2.mp3", "harp_string_3.mp3", "harp_string_4.mp3", "harp_string_5.mp3",
      "harp_string_6.mp3", "harp_string_7.mp3", "harp_string_8.mp3", "harp_string_1.mp3",
      "harp_string_2.mp3"},
     {{{512, 443}, 512}, {{538, 469}, 537}, {{552, 503}, 552}, {{573, 537}, 573}, {{593, 553}, 593}}},
    {"xylophone.png",
     "xylophone_shadow.png",
     "Latest_xylophone.wav",
     1,
     {785, 230},
     0.5f,
     {"xylophone_sound1.mp3", "xylophone_sound2.mp3", "xylophone_sound3.mp3", "xylophone_sound4.mp3",
      "xylophone_sound5.mp3", "xylophone_sound6.mp3", "xylophone_sound7.mp3", "xylophone_sound8.mp3",
      "xylophone_sound1.mp3", "xylophone_sound2.mp3"},
     {{{482, 445}, 480}, {{530, 450}, 530}, {{566, 450}, 566}, {{613, 463}, 613}, {{660, 467}, 660}}},
};

// Eight notes serve ten keys, so keys 9 and 10 start again with notes 1 and 2. The piano row of
// kInstrumentTable holds the same ten names as its own copy, so a note changed here sounds
// different on the numbers board only.
const char* const kNumberPianoNotes[kPianoKeys] = {
    "piano_white_key1.mp3", "piano_white_key2.mp3", "piano_white_key3.mp3", "piano_white_key4.mp3",
    "piano_white_key5.mp3", "piano_white_key6.mp3", "piano_white_key7.mp3", "piano_white_key8.mp3",
    "piano_white_key1.mp3", "piano_white_key2.mp3",
};

// The places form two columns, x 315 and 810, by two rows, y 520 and 425. Picture and song are
// both written out because neither name can be built from the other: "Jackandjill.png" goes with
// "27_jack_and_jill.mp3". Spaces and hyphens belong to the file names.
const SongButton kSongButtonTable[kSongButtons] = {
    {"BT_Baa-Baa-Black-Sheep.png", {315, 520}, "Baa-Baa-Black-Sheep-.mp3"},
    {"BT_ifyouhappy.png", {315, 425}, "ifyouhappy.mp3"},
    {"BT_Twinkle Twinkle Full Mix w cheer.png", {810, 520}, "Twinkle Twinkle Full Mix w cheer.mp3"},
    {"Jackandjill.png", {810, 425}, "27_jack_and_jill.mp3"},
};

namespace {
// The number is written without leading zeros, so key 7 gives "7" and key 10 gives "10"; files
// have to be named the same way. The result is a new string that the caller owns, and k is not
// checked against any table.
std::string numbered(const char* prefix, int k, const char* suffix) {
  return prefix + std::to_string(k) + suffix;
}
std::string lettered(const char* prefix, int k) {
  // Counts on from 'a', so k = 1 gives 'a', k = 3 gives 'c' and k = 26 gives 'z'. Outside 1 to 26
  // the character is no longer a lower-case letter and the name matches no key.
  return prefix + std::string(1, char('a' + k - 1)) + ".png";
}
}  // namespace

// The large picture goes by number but the key pictures go by letter: for k = 3 they are
// "AtoZ_Main_img3.png", "Atoz_up_c.png" and "Atoz_Press_c.png". The capital Z occurs only in the
// first, which matters where file names are case-sensitive.
std::string letterItemPicture(int k) { return numbered("AtoZ_Main_img", k, ".png"); }
std::string letterRaisedPicture(int k) { return lettered("Atoz_up_", k); }
std::string letterPressedPicture(int k) { return lettered("Atoz_Press_", k); }
// Every letter's replay is a ".wav", also where its press plays an ".mp3".
std::string letterReplayVoice(int k) { return numbered("Alphabet_name_", k, "_Name.wav"); }
std::string numberItemPicture(int k) { return numbered("", k, ".png"); }
// Only the raised pictures of the number keys are built by number. The pressed ones come from
// kNumberKeyTable, since two keys share one there.
std::string numberRaisedPicture(int k) { return numbered("Number_Key_UP_", k, ".png"); }
// NumberKey has no voice field, so NumberKeyPress gets its sound from here: k = 10 gives
// "Number_name_10.mp3".
std::string numberVoice(int k) { return numbered("Number_name_", k, ".mp3"); }
// Has the form std::string(int) that PlayArea::setPianoPictures takes as a function pointer, so an
// added parameter, even one with a default, would stop it from fitting there.
std::string pianoRaisedPicture(int k) { return numbered("Piyano_key_up_", k, ".png"); }
// Used by pianoKeyPress, and so for the pianos of both the numbers and the instruments board.
std::string pianoPressedPicture(int k) { return numbered("Piyano_key_press_", k, ".png"); }
std::string animalPianoRaisedPicture(int k) { return numbered("Piyano_key_up_", k, "_Animal.png"); }
// The letters board's counterpart, used by AnimalKeyPress; "_Animal" stands after the number, as
// in "Piyano_key_press_4_Animal.png".
std::string animalPianoPressedPicture(int k) { return numbered("Piyano_key_press_", k, "_Animal.png"); }

}  // namespace music
