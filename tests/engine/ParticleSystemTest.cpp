/*
 * Checks that a ParticleSystem reads its emitter settings from a property list, refuses a bad list
 * with one log line, and reports itself in the event log. The report is made at the end of a
 * frame, not on entering the scene, so these tests call frame() before they look for it. The order
 * of adding, moving, removing and frame() is therefore what each of them is about.
 */
#include <fstream>
#include <iterator>

#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

const char kFire[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>40</integer>
  <key>particleLifespan</key><real>0.75</real>
  <key>textureFileName</key><string>fire.png</string>
</dict></plist>
)";

class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addAsset("fire.plist", kFire);
    runScene();
  }
  // Hides the fixture's function of the same name and keeps its result. After restartEngine() this
  // must be called again, or scene would still point into the old engine.
  void runScene() { scene = EngineTest::runScene(); }
  Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, ReadsTheEmitterSettingsOfItsList) {
  ParticleSystem* p = ParticleSystem::create("fire.plist");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getFile(), "fire.plist");
  EXPECT_EQ(p->number("maxParticles"), 40);
  EXPECT_EQ(p->number("particleLifespan"), 0.75);
  // The second argument is what a key that is not in the list yields.
  EXPECT_EQ(p->number("absent", -1), -1);
  EXPECT_EQ(p->strings().at("textureFileName"), "fire.png");
  EXPECT_EQ(p->getContentSize(), Size(0, 0));
  EXPECT_EQ(p->describe(), "ParticleSystem fire.plist");
}

TEST_F(ParticleSystemTest, AMissingOrMalformedListYieldsNothingAndOneLogLine) {
  // The first 60 characters end right after the opening plist tag, so the document is never
  // closed.
  addAsset("broken.plist", std::string(kFire).substr(0, 60));
  EXPECT_EQ(ParticleSystem::create("none.plist"), nullptr);
  EXPECT_EQ(ParticleSystem::create("broken.plist"), nullptr);
  EXPECT_EQ(events("log"), (std::vector<std::string>{"W engine missing particle list none.plist",
                                                     "W engine unreadable particle list broken.plist"}));
}

TEST_F(ParticleSystemTest, AListHoldingANulByteIsUnreadableAndTheSceneGoesOn) {
  std::ifstream in(std::string(PLAYROOM_FIXTURES) + "/particle-key-with-nul.plist", std::ios::binary);
  // Building the string from iterators keeps a NUL byte and all that follows it; going through a C
  // string would cut the list there.
  addAsset("nul.plist", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  EXPECT_EQ(ParticleSystem::create("nul.plist"), nullptr);
  EXPECT_EQ(events("log"), (std::vector<std::string>{"W engine unreadable particle list nul.plist"}));
  EXPECT_NE(ParticleSystem::create("fire.plist"), nullptr);
}

TEST_F(ParticleSystemTest, ReportsOnceWithThePlaceItHasAtTheEndOfTheFrame) {
  ParticleSystem* p = ParticleSystem::create("fire.plist");
  scene->addChild(p, 3);
  p->setPosition(100, 50);
  EXPECT_TRUE(events("particle").empty());
  // Moved twice before the frame ends: only the last place is reported.
  p->setPosition(120.5f, 50);
  frame();
  EXPECT_EQ(events("particle"), std::vector<std::string>{"fire.plist at (120.5, 50) z 3"});
  // Moving, leaving and entering again is not a new report.
  RefPtr<ParticleSystem> keep(p);
  p->removeFromParent();
  // The reference in keep lets the system outlive its removal, so the very same object enters the
  // scene again.
  scene->addChild(p);
  frame();
  EXPECT_EQ(events("particle").size(), 1u);
}

TEST_F(ParticleSystemTest, ASystemInANewSceneReportsWhenTheSceneRuns) {
  Scene* next = Scene::create();
  ParticleSystem* p = ParticleSystem::create("fire.plist");
  p->setPosition(5, 6);
  next->addChild(p, -1);
  // Pushing alone reports nothing; the new scene's system is heard of only after the frame.
  eng().director().pushScene(next);
  EXPECT_TRUE(events("particle").empty());
  frame();
  EXPECT_EQ(events("particle"), std::vector<std::string>{"fire.plist at (5, 6) z -1"});
}

TEST_F(ParticleSystemTest, ASystemFreedBeforeTheFrameEndsIsNotReported) {
  RefPtr<Node> holder(Node::create());
  holder->addChild(ParticleSystem::create("fire.plist"));
  // The pool lets go of both; only the holder keeps the system now.
  frame();
  scene->addChild(holder.get());
  // The system has entered the running scene and left it within one frame. Clearing holder then
  // drops the last reference, so at the end of the frame there must be no report and no use of the
  // freed node.
  holder->removeFromParent();
  holder = nullptr;
  frame();
  EXPECT_TRUE(events("particle").empty());
}

TEST_F(ParticleSystemTest, ReportsAgainUnderANewEngine) {
  scene->addChild(ParticleSystem::create("fire.plist"));
  frame();
  restartEngine(window);
  // Replaces the scene pointer before the next line uses it.
  runScene();
  scene->addChild(ParticleSystem::create("fire.plist"));
  frame();
  // The system made after the restart must be reported although one from the same list was
  // reported before it.
  EXPECT_EQ(events("particle"), std::vector<std::string>{"fire.plist at (0, 0) z 0"});
}

}  // namespace
