#pragma once

#include "music/RhymeScene.h"

// The first rhyme of the row: a boy who changes the pose of his arms every few seconds while
// his lips move and his head rocks, a toy car that drives to the right and back, and the
// words on a text panel, while "jonyjony.mp3" loops.
class Joney_Joney : public RhymeScene {
 public:
  static constexpr int kPoses = 4;

  bool init() override;

  // The four poses; each schedules the next one once.
  void Animation_1() { showPose(1); }
  void Animation_2() { showPose(2); }
  void Animation_3() { showPose(3); }
  void Animation_4() { showPose(4); }

  // The pose shown, 1..4.
  int pose = 0;

  engine::Sprite* toyCar = nullptr;
  engine::Sprite* textPanel = nullptr;
  engine::Sprite* boyFrame = nullptr;
  engine::Sprite* torsoFrame = nullptr;
  engine::Sprite* face = nullptr;
  engine::Sprite* closedEyes = nullptr;
  engine::Sprite* lips = nullptr;
  engine::Sprite* leftEyebrow = nullptr;
  engine::Sprite* rightEyebrow = nullptr;
  engine::Sprite* torso = nullptr;
  engine::Sprite* leftLeg = nullptr;
  engine::Sprite* rightLeg = nullptr;
  engine::Sprite* pose1ArmA = nullptr;
  engine::Sprite* pose1ArmB = nullptr;
  engine::Sprite* pose2ArmA = nullptr;
  engine::Sprite* pose2ArmB = nullptr;
  engine::Sprite* pose3ArmA = nullptr;
  engine::Sprite* pose3ArmB = nullptr;
  engine::Sprite* pose4ArmA = nullptr;
  engine::Sprite* pose4ArmB = nullptr;

  // The two arms of a pose 1..4.
  engine::Sprite* poseArm(int posed, int arm) const;

 protected:
  void buildPicture() override;

 private:
  void addToyCar();
  void addTextPanel();
  // The boy's sprites with their own endless motions, from the boy's table.
  void addBoy();
  void showPose(int posed);
  void startLipFrames();
  void rockHead();
};
