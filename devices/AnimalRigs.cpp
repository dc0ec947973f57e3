/*
 * Holds the puppets of nine animals as constant tables and builds one of them on demand. Each
 * animal has an array of parts, and its row in the animal table ties that array to a cry, a body
 * picture, a name voice, a resting scale and a place. buildAnimalParts takes the row for a number,
 * walks its parts from first to last, hangs each sprite on the body or on a sprite made earlier in
 * the same walk, and starts its loops. Row order therefore carries meaning: part numbers are
 * positions, and the horse constants in the header count on them too.
 */
#include "devices/AnimalRigs.h"

using namespace engine;
using namespace frame;

namespace devices {

namespace {

// Anchors are fractions of the picture's width and height, here halfway across with y at 1. A part
// is placed by its anchor and turns about it, so changing one moves both the joint and the
// picture.
const Vec2 kFoot(0.5f, 1);
// The opposite edge from kFoot: halfway across with y at 0.
const Vec2 kHeel(0.5f, 0);

// Cow: the head (#8) is a transparent pivot that carries a visible copy of itself (#10).
const AnimalPart kCowParts[] = {
    {kOnBody, {"animal_3_part_11.png", {0.1f, 0.1f}, {319, 158}}, "swing -10 2"},
    {kOnBody, {"animal_3_part_7.png", kFoot, {130, 153}}},
    {kOnBody, {"animal_3_part_8.png", kFoot, {237, 167}}},
    {kOnBody, {"animal_3_part_12.png", kCentre, {219, 148}}},
    {kOnBody, {"animal_3_part_9.png", kFoot, {177, 147}}, "swing -10 0.5 x2; wait 6.85"},
    {kOnBody, {"animal_3_part_8.png", kFoot, {293, 159}}},
    {kOnBody, {"animal_3_part_6.png", {0.8f, 0.8f}, {105, 170}}, "swing -25 0.2 x2; wait 6.85"},
    {kOnBody, {"animal_3_part_1.png", {0.9f, 0.4f}, {178, 244}, 0, 1, 0, kInvisible}, "swing -8 1; wait 2"},
    {8, {"animal_3_part_5.png", {1, 0.5f}, {39, 97}}, "swing -25 0.2 x2; wait 5.45"},
    {8,
     {"animal_3_part_1.png", kCentre, {76, 84}},
     nullptr,
     "wait 3.5; say; frames 1.2 animal_3_part_2.png animal_3_part_1.png"},
    {8, {"animal_3_part_3.png", kCentre, {56, 87}, 0, 1, 0, kHidden}, "blink; wait 3.85"},
    {8, {"animal_3_part_4.png", {0, 0.5f}, {110, 105}}, "swing -25 0.2 x2; wait 5.7"},
};

// Elephant: the head (#7) carries the face.
const AnimalPart kElephantParts[] = {
    {kOnBody, {"animal_11_part_14.png", {0.5f, 0.75f}, {220, 163}}},
    {kOnBody, {"animal_11_part_12.png", {0.5f, 0.75f}, {358, 83}}},
    {kOnBody, {"animal_11_part_10.png", {0, 1}, {411, 172}}, "swing 15 2.25"},
    {kOnBody, {"animal_11_part_13.png", kHeel, {320, 71}}},
    {kOnBody, {"animal_11_part_11.png", kFoot, {273, 138}}, "wait 3; swing -10 0.65 x2"},
    {kOnBody, {"animal_11_part_9.png", kFoot, {412, 206}}},
    {kOnBody, {"animal_11_part_3.png", kHeel, {207, 146}}, "swing 10 0.75 x2; wait 3.85"},
    {7, {"animal_11_part_6.png", kCentre, {92, 110}}},
    {7, {"animal_11_part_4.png", kCentre, {55, 113}}, "bob 118 113 0.75 x2; wait 3.85"},
    {7, {"animal_11_part_5.png", kCentre, {129, 92}}, "bob 97 92 0.75 x2; wait 3.85"},
    {7, {"animal_11_part_8.png", {0, 0.55f}, {180, 100}}, "squash 0.8 1 0.85 x2; wait 3"},
    {7, {"animal_11_part_7.png", {1, 0.6f}, {50, 146}}, "squash 0.8 1 0.85 x2; wait 4.15"},
    {7, {"animal_11_part_3.png", kCentre, {94, 88}}},
    {7, {"animal_11_part_2.png", kCentre, {73, 22}}},
    {7,
     {"animal_11_part_1.png", {0.7f, 0.55f}, {75, 96}},
     nullptr,
     "wait 3.85; turn 20 0.75; say; turn -20 0.75; turn 20 0.75; turn -20 0.75"},
    {7, {"animal_11_part_15.png", kCentre, {92, 110}, 0, 1, 0, kHidden}, "wait 2.1; show; wait 0.65; hide"},
};

// Cat: parts 5 and 6 hang on part 4 and follow its swing, so their positions are measured on part
// 4 and not on the body. Turns are relative, so those of one round must add up to 0 or the part
// creeps further with each repeat. Part 2 goes -15 + 15 - 15 + 15 = 0 in 5.7 s, then rests 3.85 s:
// a round of 9.55 s.
const AnimalPart kCatParts[] = {
    {kOnBody, {"animal_5_part_3.png", kFoot, {123, 124}}},
    {kOnBody,
     {"animal_5_part_1.png", {0.1f, 0.1f}, {250, 48}},
     "turn -15 1.35; turn 15 1.5; turn -15 1.35; turn 15 1.5; wait 3.85"},
    {kOnBody, {"animal_5_part_4.png", kCentre, {175, 79}}},
    {kOnBody, {"animal_5_part_8.png", kHeel, {113, 113}}, "swing -5 0.35 x2; wait 3.85"},
    {4, {"animal_5_part_7.png", kCentre, {120, 83}}, "blink"},
    {4,
     {"animal_5_part_6.png", kCentre, {133, 36}},
     nullptr,
     "wait 3.85; show; say; frames 1.25 animal_5_part_6.png animal_5_part_5.png; hide"},
    {kOnBody,
     {"animal_5_part_2.png", {0.5f, 0.85f}, {178, 95}},
     "turn 150 1; swing -20 0.25 x2; turn -150 1; wait 3.85"},
};

// Pig: the head (#4) is a transparent pivot that carries a visible copy of itself (#7).
const AnimalPart kPigParts[] = {
    {kOnBody, {"animal_6_part_9.png", kCentre, {148, 118}}},
    {kOnBody, {"animal_6_part_8.png", {0.75f, 0.75f}, {90, 163}}, "swing 15 0.35 x3; wait 3.85"},
    {kOnBody, {"animal_6_part_7.png", {0.25f, 0.75f}, {201, 164}}, "swing -15 0.35 x3; wait 3.85"},
    {kOnBody, {"animal_6_part_4.png", kHeel, {145, 155}, 0, 1, 0, kInvisible}, "swing -5 0.25 x2; wait 3.85"},
    {4, {"animal_6_part_6.png", {0.6f, 0.4f}, {17, 118}}, "squash 0.75 1 0.35 x3; wait 3.85"},
    {4, {"animal_6_part_5.png", {0.4f, 0.4f}, {151, 122}}, "squash 0.75 1 0.35 x3; wait 3.85"},
    {4, {"animal_6_part_4.png", kCentre, {85, 80}}},
    {4, {"animal_6_part_3.png", kCentre, {84, 102}}},
    {4, {"animal_6_part_12.png", kCentre, {84, 102}, 0, 0.815f, 0, kHidden}, "blink"},
    {4,
     {"animal_6_part_13.png", kCentre, {86, 35}},
     nullptr,
     "wait 3.85; say; frames 1.25 animal_6_part_2.png animal_6_part_13.png"},
    {4, {"animal_6_part_1.png", kCentre, {87, 68}}, "pulse 1.15 0.5 x2; wait 3.85"},
    {kOnBody, {"animal_6_part_11.png", {0.5f, 0.8f}, {94, 59}}, "swing -15 0.35 x2; wait 3.85"},
    {kOnBody, {"animal_6_part_10.png", {0.5f, 0.8f}, {206, 62}}, "swing 15 0.35 x2; wait 3.85"},
};

// Dog: part 5 carries part 6 and has two loops, one for its tilt and one for the name. Part 4
// shows uneven turns that still cancel: -80 + 20 - 20 + 20 + 60 = 0. Its round lasts 1.45 + 3.85 =
// 5.3 s and part 5's tilt 3 * 0.85 + 3.85 = 6.4 s, so the two drift in and out of step.
const AnimalPart kDogParts[] = {
    {kOnBody, {"animal_7_part_4.png", {0.85f, 0.15f}, {70, 42}}, "swing -15 0.35 x3; wait 3.85"},
    {kOnBody, {"animal_7_part_6.png", {0.5f, 0.85f}, {208, 94}}},
    {kOnBody, {"animal_7_part_7.png", kCentre, {145, 95}}},
    {kOnBody,
     {"animal_7_part_5.png", {0.5f, 0.85f}, {173, 75}},
     "turn -80 0.65; turn 20 0.15; turn -20 0.15; turn 20 0.15; turn 60 0.35; wait 3.85"},
    {kOnBody,
     {"animal_7_part_1.png", kHeel, {152, 152}},
     "(turn -15 0.5; turn 15 0.35) x3; wait 3.85",
     "wait 3.85; say; frames 1.25 animal_7_part_2.png animal_7_part_1.png"},
    {5, {"animal_7_part_3.png", kCentre, {139, 98}, 0, 1, 0, kHidden}, "blink"},
};

// Lion: part 2 hangs on part 1 and adds its own turns to that part's swing; parts 8 and 9 ride on
// part 7. Part 6 must turn back by the same 60 it turned out, after the squashes. Part 7 tilts in
// rounds of 0.5 + 0.65 + 3.85 = 5 s.
const AnimalPart kLionParts[] = {
    {kOnBody, {"animal_8_part_6.png", {0.5f, 0.15f}, {263, 70}}, "swing -10 0.65 x3; wait 3.85"},
    {1, {"animal_8_part_7.png", {0.15f, 0.15f}, {25, 155}}, "(turn 15 0.5; turn -15 0.65) x3; wait 3.85"},
    {kOnBody, {"animal_8_part_3.png", kFoot, {89, 154}}},
    {kOnBody, {"animal_8_part_4.png", kCentre, {163, 91}}},
    {kOnBody, {"animal_8_part_5.png", kCentre, {163, 108}}},
    {kOnBody,
     {"animal_8_part_4.png", {0.65f, 1}, {128, 144}},
     "turn 60 0.75; squash 1 0.9 0.2 x2; turn -60 0.75; wait 3.85"},
    {kOnBody, {"animal_8_part_1.png", {0.45f, 0}, {99, 109}}, "turn 15 0.5; turn -15 0.65; wait 3.85"},
    {7, {"animal_8_part_2.png", kCentre, {88, 130}}, "blink"},
    {7, {"animal_8_part_8.png", kCentre, {88, 57}}, nullptr, "wait 3.85; say; show; wait 2.1; hide"},
};

// Horse: the step parts have no loops of their own; Call_Horse moves them.
const AnimalPart kHorseParts[] = {
    {kOnBody, {"animal_10_part_9.png", {0.95f, 0.9f}, {102, 190}}, "swing 10 0.6 x2; wait 5.5"},
    {kOnBody, {"animal_10_part_6.png", kHeel, {220, 13}}},
    {kOnBody, {"animal_10_part_7.png", kFoot, {122, 195}}},
    {kOnBody, {"animal_10_part_8.png", {0.45f, 1}, {295, 157}}},
    {kOnBody, {"animal_10_part_6.png", kCentre, {220, 159}}},
    {kOnBody, {"animal_10_part_3.png", {0, 1}, {92, 172}}},
    {kOnBody, {"animal_10_part_1.png", {0.45f, 1}, {266, 154}}},
    {kOnBody,
     {"animal_10_part_5.png", kCentre, {311, 276}},
     nullptr,
     "wait 6.35; turn -15 1; frames 0.01 animal_10_part_4.png; say; turn 15 1; frames 0.01 "
     "animal_10_part_5.png"},
    {8, {"animal_10_part_2.png", kCentre, {115, 64}, 0, 1, 0, kHidden}, "wait 2.1; show; wait 0.65; hide"},
};

// Panda: parts 7 to 9 hang on part 6 and swing with it. A row put in ahead of part 6 would shift
// its number, and the 6 in the last three rows would have to change too.
const AnimalPart kPandaParts[] = {
    {kOnBody, {"animal_4_part_9.png", {0.95f, 0.5f}, {180, 160}}, "swing -5 0.35 x2; wait 3.85"},
    {kOnBody, {"animal_4_part_10.png", {0.95f, 0.5f}, {202, 43}}, "squash 0.9 1 0.35 x3; wait 3.85"},
    {kOnBody, {"animal_4_part_7.png", {0, 0.5f}, {138, 160}}, "swing 5 0.35 x2; wait 3.85"},
    {kOnBody, {"animal_4_part_8.png", {0, 0.5f}, {125, 43}}, "squash 0.9 1 0.35 x3; wait 3.85"},
    {kOnBody, {"animal_4_part_6.png", kCentre, {165, 97}}, "squash 0.95 1 0.35 x3; wait 3.85"},
    {kOnBody, {"animal_4_part_1.png", kHeel, {165, 159}}, "swing -8 0.35 x2; wait 3.85"},
    {6, {"animal_4_part_2.png", kCentre, {123, 88}}, "blink"},
    {6,
     {"animal_4_part_3.png", kCentre, {120, 27}},
     nullptr,
     "wait 4.85; say; frames 1.25 animal_4_part_3.png animal_4_part_4.png"},
    {6, {"animal_4_part_5.png", kCentre, {121, 56}}},
};

// Bear: every part hangs on the body, and only part 6 moves. Its swing and its name call are
// separate loops on the one sprite, the first changing its rotation and the second its picture.
const AnimalPart kBearParts[] = {
    {kOnBody, {"animal_2_part_3.png", {0.75f, 0.75f}, {157, 148}}},
    {kOnBody, {"animal_2_part_4.png", kFoot, {341, 208}}},
    {kOnBody, {"animal_2_part_5.png", kCentre, {259, 187}}},
    {kOnBody, {"animal_2_part_1.png", kFoot, {232, 197}}},
    {kOnBody, {"animal_2_part_2.png", kFoot, {382, 196}}},
    {kOnBody,
     {"animal_2_part_6.png", {1, 0.5f}, {222, 231}},
     "swing -8 0.35 x2; wait 3.85",
     "wait 3.85; say; frames 0.8 animal_2_part_7.png animal_2_part_8.png animal_2_part_9.png"},
};

// Takes the array by reference, so its length is deduced at compile time: kBearParts, with six
// rows, gives 6. A plain pointer would not compile here, which keeps partCount equal to the real
// number of rows.
template <size_t N>
constexpr int count(const AnimalPart (&)[N]) {
  return static_cast<int>(N);
}

// Rows stand in the order of AnimalNumber, as animalRow finds them by position alone: kHorse is 7
// and picks index 6. The numbers in the picture names follow another order. A missing last row
// would still compile and be filled with null pointers. Rows that leave out the last field get
// tintBlack = true; the cow alone sets it to false.
const AnimalRow kAnimalTable[kAnimals] = {
    {"cow.mp3",
     "animal_3_full.png",
     "Latest_Voice_cow.mp3",
     0.8f,
     {420, 325},
     kCowParts,
     count(kCowParts),
     false},
    {"Latest_elephant.wav",
     "animal_11_full.png",
     "Latest_Voice_elephant.mp3",
     0.8f,
     {420, 320},
     kElephantParts,
     count(kElephantParts)},
    {"cat.mp3", "animal_5_full.png", "Latest_Voice_cat.mp3", 0.8f, {420, 320}, kCatParts, count(kCatParts)},
    {"pig.mp3", "animal_6_full.png", "pig_Voice.mp3", 0.9f, {420, 325}, kPigParts, count(kPigParts)},
    {"dog.mp3", "animal_7_full.png", "Latest_Voice_dog.mp3", 0.8f, {420, 320}, kDogParts, count(kDogParts)},
    {"lion.mp3",
     "animal_8_full.png",
     "Latest_Voice_lion.mp3",
     0.8f,
     {420, 325},
     kLionParts,
     count(kLionParts)},
    {"horse.mp3",
     "animal_10_full.png",
     "Latest_Voice_horse.mp3",
     0.8f,
     {420, 320},
     kHorseParts,
     count(kHorseParts)},
    {"panda.mp3", "animal_4_full.png", "panda_Voice.mp3", 0.8f, {420, 325}, kPandaParts, count(kPandaParts)},
    {"bear.mp3", "animal_2_full.png", "bear_Voice.mp3", 0.8f, {420, 320}, kBearParts, count(kBearParts)},
};

}  // namespace

// A number outside 1..9 yields the cow's row instead of reading past the table: 0 and 10 both give
// index 0, while 9 gives index 8. The reference points into constant data, so it and the strings
// in it stay valid for the whole run.
const AnimalRow& animalRow(int n) { return kAnimalTable[n < 1 || n > kAnimals ? 0 : n - 1]; }

// The body must already exist; this adds to it and removes nothing, so the caller clears the
// previous animal's parts first. An n out of range builds the cow.
std::vector<Sprite*> buildAnimalParts(Sprite* body, int n, const std::function<void()>& say) {
  const AnimalRow& row = animalRow(n);
  std::vector<Sprite*> parts;
  parts.reserve(static_cast<size_t>(row.partCount));
  for (int i = 0; i < row.partCount; ++i) {
    const AnimalPart& part = row.parts[i];
    // Part numbers start at 1 and the vector at 0: the cow's part 9 hangs on 8, which is parts[7].
    // A part may name only a lower number than its own, since a later one is not in the vector yet
    // and the index would run past its end.
    Node* parent = part.on == kOnBody ? static_cast<Node*>(body) : parts[static_cast<size_t>(part.on - 1)];
    Sprite* sprite = addSprite(parent, part.sprite);
    parts.push_back(sprite);
    StepWords words;
    // Fresh words for each part: say is the same callback throughout, while ownX is the x of this
    // part alone.
    words.say = say;
    words.ownX = part.sprite.position.x;
    // The loop and the name call start as two independent runs on the same sprite. Either text may
    // be null and is passed on as it is; the cow's second part has neither.
    runSteps(sprite, part.loop, words, true);
    runSteps(sprite, part.nameCall, words, true);
  }
  // The pointers are plain references to sprites in the body's tree, so the caller must drop them
  // when it removes the parts.
  return parts;
}

}  // namespace devices
