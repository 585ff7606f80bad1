// Every picture the game asks for exists in assets/art: the sprites of the play scene, of every
// object template, of every animation frame, and of the families whose names are built at run
// time from a kind or a level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "support/GameHarness.h"

namespace tolm {
namespace {

// Collects picture names into a sorted set and asks the art library which of them it lacks. One
// test takes the names from live objects: the roots of the running scene, then a fresh copy of
// each template path. The other builds them from number ranges, since such names are put together
// from a number and need not sit on an object. The walk recurses into children by itself, so
// callers hand it whole trees, and empty sprite names are left out because they ask for no
// picture.
void CollectSprites(GameObject& root, std::set<std::string>& names) {
  for (auto& c : root.components()) {
    if (auto* sprite = dynamic_cast<Sprite*>(c.get()); sprite && !sprite->sprite.empty())
      names.insert(sprite->sprite);
    if (auto* animator = dynamic_cast<SpriteAnimator*>(c.get()))
      for (auto& clip : animator->clips())
        for (auto& frame : clip.frames)
          if (!frame.sprite.empty()) names.insert(frame.sprite);  // empty: a blank frame
  }
  for (auto* child : root.children()) CollectSprites(*child, names);
}

// Returns the absent names instead of a yes or no, so a failed comparison with the empty set
// prints exactly which pictures are lacking.
std::set<std::string> Missing(const ArtLibrary& art, const std::set<std::string>& names) {
  std::set<std::string> missing;
  for (auto& n : names)
    if (!art.Has(n)) missing.insert(n);
  return missing;
}

TEST(ArtCoverage, ThePlaySceneAndEveryTemplateFindTheirPictures) {
  test::GameHarness game;
  Scene& scene = game.scene();
  ASSERT_NE(scene.services().art, nullptr);
  std::set<std::string> names;
  // Objects with a parent are skipped because CollectSprites reaches them from their root; without
  // the test, subtrees would be walked again.
  scene.ForEachObject([&](GameObject& o) {
    if (!o.parent()) CollectSprites(o, names);
  });
  for (const std::string& path : scene.resources().Paths()) {
    GameObject* copy = scene.Instantiate(path, {});
    ASSERT_NE(copy, nullptr) << path;
    CollectSprites(*copy, names);
    scene.Destroy(copy);
  }
  game.Frames(1);
  // Guards against an empty pass: if the walk found nothing, Missing would return an empty set and
  // the next check would succeed.
  EXPECT_GT(names.size(), 100u);
  EXPECT_EQ(Missing(*scene.services().art, names), std::set<std::string>{});
}

TEST(ArtCoverage, NamesBuiltFromKindsAndLevelsExist) {
  struct Family {
    const char* prefix;
    const char* suffix;
    int first, last;
  };
  // Both ends of a range are included, so {"airtong_", "_sprite", 1, 6} yields airtong_1_sprite to
  // airtong_6_sprite. The "_grap" range reaches 21 but the jak "_sprite" range stops at 20,
  // because the tool screen shows jak_20_sprite for level 21. The fish share one numbering: sfish_
  // ends at 26 and bfish_ goes on from 27.
  const Family families[] = {
      {"jak_", "_grap", 1, 21},   {"jaksal_", "", 1, 21},     {"jak_", "_sprite", 1, 20},
      {"airtong_", "", 1, 6},     {"airtong_", "_sprite", 1, 6}, {"sheep_", "", 1, 9},
      {"sheep_", "_sprite", 1, 9}, {"sfish_", "", 1, 26},      {"bfish_", "", 27, 78},
  };
  test::GameHarness game;
  std::set<std::string> names;
  for (const Family& f : families)
    for (int n = f.first; n <= f.last; ++n)
      names.insert(std::string(f.prefix) + std::to_string(n) + f.suffix);
  for (const char* pose : {"char_1", "char_ready", "item_glass_d", "item_glass_r", "item_cap_d",
                           "item_cap_r", "item_shoes_d", "item_shoes_r", "item_crown_d",
                           "item_crown_r", "item_light"})
    names.insert(pose);
  EXPECT_EQ(Missing(*game.scene().services().art, names), std::set<std::string>{});
}

}  // namespace
}  // namespace tolm
