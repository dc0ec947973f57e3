#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/engine/FileHelpers.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TextureCacheTest : public EngineTest {
 protected:
  TextureCache& cache() { return eng().textures(); }
};

TEST_F(TextureCacheTest, SizeComesFromTheFileAndTexturesAreCachedByName) {
  addImage("Background.png", 30, 20, {10, 20, 30, 255});
  Texture* t = cache().addImage("Background.png");
  EXPECT_TRUE(t->found());
  EXPECT_EQ(t->size(), Size(30, 20));
  EXPECT_EQ(t->path(), assetDir + "/Background.png");
  EXPECT_EQ(cache().addImage("Background.png"), t);
  EXPECT_EQ(cache().loadCount(), 1u);
  EXPECT_EQ(cache().cachedCount(), 1u);
  ASSERT_EQ(t->pixels().size(), 30u * 20 * 4);
  EXPECT_EQ(std::vector<uint8_t>(t->pixels().begin(), t->pixels().begin() + 4),
            (std::vector<uint8_t>{10, 20, 30, 255}));
  EXPECT_TRUE(events("log").empty());
}

TEST_F(TextureCacheTest, MissingAndForeignFilesGetTheFallbackAndOneLogLineEach) {
  addAsset("notes.png", "this is text");
  // A header claiming 100000 x 100000: taken at its word, it would be a giant invisible button.
  addAsset("giant.png", pngHeaderClaiming(100000, 100000));
  for (int pass = 0; pass < 2; ++pass) {
    Texture* missing = cache().addImage("Missing.png");
    Texture* foreign = cache().addImage("notes.png");
    Texture* giant = cache().addImage("giant.png");
    cache().addImage("Missing.png");
    for (Texture* t : {missing, foreign, giant}) {
      EXPECT_FALSE(t->found());
      EXPECT_EQ(t->size(), TextureCache::fallbackSize());
      EXPECT_EQ(t->path(), "");
      EXPECT_TRUE(t->pixels().empty());
    }
    // Purging and loading again does not repeat the line.
    cache().removeAllTextures();
  }
  EXPECT_EQ(events("log"), (std::vector<std::string>{"W engine missing image Missing.png",
                                                     "W engine not a PNG image notes.png",
                                                     "W engine not a PNG image giant.png"}));
  Sprite* s = Sprite::create("Missing.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), TextureCache::fallbackSize());
}

TEST_F(TextureCacheTest, PurgeDropsTheCacheButLiveSpritesKeepTheirTextures) {
  addImage("Star.png", 8, 6);
  RefPtr<Sprite> sprite(Sprite::create("Star.png"));
  Texture* before = sprite->getTexture();
  cache().removeAllTextures();
  EXPECT_EQ(cache().cachedCount(), 0u);
  EXPECT_EQ(cache().purgeCount(), 1u);
  EXPECT_EQ(lines().back(), "t=0.000 purge");
  // The sprite's texture still works; loading again makes a new one.
  EXPECT_EQ(sprite->getTexture(), before);
  EXPECT_EQ(before->size(), Size(8, 6));
  EXPECT_EQ(before->pixels().size(), 8u * 6 * 4);
  EXPECT_NE(cache().addImage("Star.png"), before);
  EXPECT_EQ(cache().loadCount(), 2u);
}

}  // namespace
