/*
 * Checks how a clipping node cuts its content to the shape of a stencil, by drawing small pictures
 * and comparing the pixels as rows of letters. The fixture registers a 6 by 3 mask and a red
 * picture of the same size, and scene() puts the two into a tree. Expected rows run from the top
 * of the canvas down, while positions count upwards from the bottom. The cases cover the alpha
 * threshold, single and grouped stencils, a stencil that is also drawn, nesting in a scroll view,
 * and stencils that let nothing through.
 */
#include <algorithm>
#include <functional>

#include "engine/ClippingNode.h"
#include "engine/RenderTexture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "tests/engine/RendererTest.h"

using namespace engine;

// Pictures with alphas just below and just above a threshold of 0.1 (25.5 of 255).
class ClippingNodeTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // An alpha of 25 is 0.098 and 26 is 0.102, so at a threshold of 0.1 the letter a is cut and b
    // is kept.
    palette['a'] = {255, 255, 255, 25};
    palette['b'] = {255, 255, 255, 26};
    addPicture("mask.png", {"WWWaaa",  //
                            "bbb...",  //
                            "KK.WW."});
    addPicture("red.png", {"RRRRRR", "RRRRRR", "RRRRRR"});
  }

  // A root with a clipping node at (1, 1) over a red picture of the mask's size.
  Node* scene(Node* stencil, float threshold) {
    // At (1, 1) the 6 by 3 pictures leave a border one pixel wide on an 8 by 5 canvas, so a shift
    // or a spill to any side shows up.
    Node* root = Node::create();
    root->setAnchorPoint({0, 0});
    clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(threshold);
    clip->setPosition(1, 1);
    clip->addChild(spriteAt("red.png", 0, 0));
    root->addChild(clip);
    return root;
  }

  // Set by scene() to the node it made last; a plain pointer that does not keep the node alive.
  ClippingNode* clip = nullptr;
};

TEST_F(ClippingNodeTest, TheContentShowsOnlyWhereTheStencilsAlphaIsAboveTheThreshold) {
  struct Case {
    const char* name;
    float threshold;
    std::function<void(Sprite* stencil)> setup;
    std::vector<std::string> expected;
  };
  // The comparison is strict: at 0 the a pixels show but fully transparent ones do not, and at 1
  // even opaque ones fail. Opacity counts too: at 128 of 255 a b pixel falls from 26 to about 13
  // and its row vanishes, while W falls to 128 and stays. The moved stencil goes one right and one
  // up, so its top row leaves the red picture and only its two lower rows still show any red.
  const Case cases[] = {
      {"0.1", 0.1f, [](Sprite*) {}, {"........", ".RRR....", ".RRR....", ".RR.RR..", "........"}},
      {"0: all it draws", 0, [](Sprite*) {}, {"........", ".RRRRRR.", ".RRR....", ".RR.RR..", "........"}},
      {"1: nothing", 1, [](Sprite*) {}, {"........", "........", "........", "........", "........"}},
      {"a faded stencil",
       0.1f,
       [](Sprite* s) { s->setOpacity(128); },
       {"........", ".RRR....", "........", ".RR.RR..", "........"}},
      {"a moved stencil",
       0.1f,
       [](Sprite* s) { s->setPosition(1, 1); },
       {"........", "..RRR...", "..RR.RR.", "........", "........"}},
      {"a flipped stencil",
       0.1f,
       [](Sprite* s) { s->setFlippedY(true); },
       {"........", ".RR.RR..", ".RRR....", ".RRR....", "........"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* stencil = spriteAt("mask.png", 0, 0);
    c.setup(stencil);
    Node* root = scene(stencil, c.threshold);
    Bitmap drawn = draw(root, 8, 5);
    EXPECT_EQ(grid(drawn), c.expected);
    // A render texture draws it the same.
    RenderTexture* rt = RenderTexture::create(8, 5);
    rt->begin();
    rt->visit(root);
    rt->end();
    EXPECT_EQ(rt->getImage(), drawn);
  }
}

// A lone sprite is read straight into the mask; a group is drawn into a picture first.
TEST_F(ClippingNodeTest, AStencilOfOneSpriteMasksAsTheSameSpriteInAGroupDoes) {
  // The red content is as large as the 12 by 8 canvas, so a pixel missing from the result was cut
  // by the mask and not by the content's own edge.
  addPicture("wide.png", std::vector<std::string>(8, "RRRRRRRRRRRR"));
  struct Case {
    const char* name;
    std::function<void(Sprite* stencil)> setup;
  };
  const Case cases[] = {
      {"as it is", [](Sprite*) {}},
      {"moved and scaled", [](Sprite* s) { s->setPosition(2.25f, 1), s->setScale(1.5f, 0.75f); }},
      {"turned", [](Sprite* s) { s->setPosition(3, 0), s->setRotation(-30); }},
      {"flipped", [](Sprite* s) { s->setFlippedX(true); }},
      {"faded and tinted",
       [](Sprite* s) {
         s->setOpacity(128), s->setColor({10, 20, 30});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto drawThrough = [&](Node* stencil) {
      ClippingNode* clipping = ClippingNode::create(stencil);
      clipping->setAlphaThreshold(0.1f);
      clipping->addChild(spriteAt("wide.png", 0, 0));
      return draw(clipping, 12, 8);
    };
    Sprite* alone = spriteAt("mask.png", 0, 0);
    c.setup(alone);
    Node* group = Node::create();
    Sprite* member = spriteAt("mask.png", 0, 0);
    c.setup(member);
    group->addChild(member);
    Bitmap drawn = drawThrough(alone);
    EXPECT_EQ(drawn, drawThrough(group));
    auto rows = grid(drawn);
    // Two empty pictures would be equal as well, so at least one red pixel has to be there.
    EXPECT_TRUE(
        std::any_of(rows.begin(), rows.end(), [](const std::string& r) { return r.find('R') != r.npos; }));
  }
}

TEST_F(ClippingNodeTest, AStencilThatIsAlsoDrawnUnderItsClippingNode) {
  // As a display does it: the mask picture and the clipping node side by side on one parent.
  Node* display = Node::create();
  display->setAnchorPoint({0, 0});
  display->setPosition(1, 1);
  Sprite* mask = spriteAt("mask.png", 0, 0);
  display->addChild(mask);
  ClippingNode* c = ClippingNode::create(mask);
  c->setAlphaThreshold(0.1f);
  c->setPosition(0, 0);
  // With display at (1, 1) the red picture covers columns 3 to 8, counted from 0, and the three
  // lowest rows. It meets the mask in the b at column 3 and the WW at columns 4 and 5; elsewhere
  // the mask's own pixels are seen.
  Sprite* vehicle = spriteAt("red.png", 2, -1);
  c->addChild(vehicle);
  display->addChild(c);
  EXPECT_EQ(grid(draw(display, 8, 5)), (std::vector<std::string>{"........",  //
                                                                 ".WWWaaa.",  //
                                                                 ".bbR....",  //
                                                                 ".KK.RR..",  //
                                                                 "........"}));
  // Driven out of the picture, nothing of it is seen.
  vehicle->setPosition(7, 0);
  EXPECT_EQ(grid(draw(display, 8, 5)), (std::vector<std::string>{"........",  //
                                                                 ".WWWaaa.",  //
                                                                 ".bbb....",  //
                                                                 ".KK.WW..",  //
                                                                 "........"}));
}

TEST_F(ClippingNodeTest, InsideAScrollViewBothClipsHold) {
  ScrollView* view = ScrollView::create();
  // The view is 4 wide and keeps columns 0 to 3. The mask's lowest row alone would give red at 1,
  // 2, 4 and 5, and the view takes away the last two.
  view->setContentSize({4, 5});
  view->setInnerContainerSize({4, 5});
  Node* root = scene(spriteAt("mask.png", 0, 0), 0.1f);
  view->addChild(root);
  EXPECT_EQ(grid(draw(view, 8, 5)),
            (std::vector<std::string>{"........", ".RRR....", ".RRR....", ".RR.....", "........"}));
}

TEST_F(ClippingNodeTest, AMissingHiddenOrSelfHoldingStencilShowsNothingOfTheContent) {
  struct Case {
    const char* name;
    // A function and not a node, so that the stencil is built after clearLog() and what it logs
    // belongs to its own case.
    std::function<Node*()> stencil;
    std::string logged;
  };
  const Case cases[] = {
      {"no stencil", [] { return nullptr; }, ""},
      {"a missing picture", [this] { return spriteAt("gone.png", 0, 0); },
       "clipping stencil picture missing: gone.png"},
      {"a hidden stencil",
       [this] {
         Sprite* s = spriteAt("mask.png", 0, 0);
         s->setVisible(false);
         return s;
       },
       ""},
  };
  const std::vector<std::string> empty(5, "........");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearLog();
    Node* root = scene(c.stencil(), 0.1f);
    EXPECT_EQ(grid(draw(root, 8, 5)), empty);
    if (!c.logged.empty()) {
      auto logs = events("log");
      EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                             [&](const std::string& s) { return s.find(c.logged) != std::string::npos; }),
                logs.end());
    }
  }
  // A stencil that holds its own clipping node is refused: the two would keep each other.
  clearLog();
  Node* root = scene(nullptr, 0.1f);
  Node* holder = Node::create();
  holder->setAnchorPoint({0, 0});
  holder->addChild(spriteAt("mask.png", 0, 0));
  root->removeChild(clip, false);
  holder->addChild(clip);
  // By now clip is already a child of holder, so the loop is there for setStencil() to find. The
  // stencil stays null, and clip then draws nothing, like the case without a stencil above: only
  // holder's mask sprite is seen.
  clip->setStencil(holder);
  EXPECT_EQ(clip->getStencil(), nullptr);
  EXPECT_EQ(grid(draw(holder, 8, 5)), (std::vector<std::string>{"........",  //
                                                                "........",  //
                                                                "WWWaaa..",  //
                                                                "bbb.....",  //
                                                                "KK.WW..."}));
  auto logs = events("log");
  EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                         [](const std::string& s) {
                           return s.find("holds its own clipping node") != std::string::npos;
                         }),
            logs.end());
}
