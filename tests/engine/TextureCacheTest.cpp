/*
 * Checks how the engine's texture cache loads images, shares them by name, answers files it cannot
 * use with a fallback texture, and purges. The tests put their own files in the asset folder, ask
 * the cache or a sprite for them, and compare the returned textures with the cache's counters. The
 * engine's log is read back as recorded events, so a silent load and a single warning can both be
 * checked.
 */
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
  // 30 x 20 pixels at four bytes each make 2400 bytes. The check must stop the test on failure,
  // because the next one reads the first four bytes and would run past the end of an empty buffer.
  ASSERT_EQ(t->pixels().size(), 30u * 20 * 4);
  EXPECT_EQ(std::vector<uint8_t>(t->pixels().begin(), t->pixels().begin() + 4),
            (std::vector<uint8_t>{10, 20, 30, 255}));
  EXPECT_TRUE(events("log").empty());
}

TEST_F(TextureCacheTest, MissingAndUnreadableFilesGetTheFallbackAndOneLogLineEach) {
  addAsset("notes.png", "this is text");
  // Headers claiming 100000 x 100000 or 8192 x 8192 with no pixels after them: taken at their
  // word, they would be giant invisible buttons.
  addAsset("giant.png", pngHeaderClaiming(100000, 100000));
  addFixture("header-only.png", "picture-header-only-8192.png");
  addFixture("cut-after-header.png", "picture-cut-after-header.png");
  addFixture("cut-in-data.png", "picture-cut-in-data.png");
  const std::vector<std::string> unreadable{"notes.png", "giant.png", "header-only.png",
                                            "cut-after-header.png", "cut-in-data.png"};
  for (int pass = 0; pass < 2; ++pass) {
    // Missing.png is asked for first because the expected log is compared in order and starts with
    // its line. The second request for it below must not log again either.
    std::vector<Texture*> refused{cache().addImage("Missing.png")};
    for (const std::string& file : unreadable) refused.push_back(cache().addImage(file));
    cache().addImage("Missing.png");
    for (Texture* t : refused) {
      SCOPED_TRACE(t->file());
      EXPECT_FALSE(t->found());
      EXPECT_EQ(t->size(), TextureCache::fallbackSize());
      EXPECT_EQ(t->path(), "");
      EXPECT_TRUE(t->pixels().empty());
    }
    // Purging and loading again does not repeat the line.
    cache().removeAllTextures();
  }
  std::vector<std::string> expected{"W engine missing image Missing.png"};
  for (const std::string& file : unreadable) expected.push_back("W engine unreadable image " + file);
  EXPECT_EQ(events("log"), expected);
  // The last pass ended with a purge, so these sprites make the cache load the files anew. A bad
  // image still gives a sprite, one of the fallback's size, and not null.
  Sprite* s = Sprite::create("Missing.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), TextureCache::fallbackSize());
  Sprite* cut = Sprite::create("cut-in-data.png");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->getContentSize(), TextureCache::fallbackSize());
}

TEST_F(TextureCacheTest, PurgeDropsTheCacheButLiveSpritesKeepTheirTextures) {
  addImage("Star.png", 8, 6);
  RefPtr<Sprite> sprite(Sprite::create("Star.png"));
  // This raw pointer stays valid after the purge only because the sprite, held by the RefPtr,
  // keeps its texture.
  Texture* before = sprite->getTexture();
  cache().removeAllTextures();
  EXPECT_EQ(cache().cachedCount(), 0u);
  EXPECT_EQ(cache().purgeCount(), 1u);
  EXPECT_EQ(lines().back(), "t=0.000 purge");
  // The sprite's texture still works; loading again makes a new one.
  EXPECT_EQ(sprite->getTexture(), before);
  EXPECT_EQ(before->size(), Size(8, 6));
  EXPECT_EQ(before->pixels().size(), 8u * 6 * 4);
  // The old texture is still alive, so its address cannot have been reused and a different pointer
  // does mean a new texture. The load count runs on through the purge: one load before it and one
  // after make 2.
  EXPECT_NE(cache().addImage("Star.png"), before);
  EXPECT_EQ(cache().loadCount(), 2u);
}

}  // namespace
