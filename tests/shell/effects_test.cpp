// The effect components: floating texts, outlines, self-removing effects, lights, fade-ins,
// spinning, and the effect spawner.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/Text.h"
#include "shell/CtrAppearEffect.h"
#include "shell/CtrMoney.h"
#include "shell/DestroyLight.h"
#include "shell/EffectLoader.h"
#include "shell/Papyun.h"
#include "shell/ParticleAutoDestruct.h"
#include "shell/Ratate.h"
#include "shell/TextOutline.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace tolm::test {
namespace {

// Checks how short-lived visuals change and disappear, by running the game for set times and
// looking at alpha, position and existence at moments on either side of each expected change.
// Objects built by hand get their components and field values first and are then committed to the
// scene. An ObjectRef is kept wherever an object may be destroyed, because it turns false then,
// while a plain pointer would dangle.
class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() { game.Frames(1); }
  Scene& scene() { return game.scene(); }
  GameObject* MovingText(const char* colour) {
    GameObject* text = scene().Instantiate("Prefabs/aMovingText", {300, 400, -600});
    text->SendMessage("SetText", "12");
    if (colour) text->SendMessage(colour);
    return text;
  }
  // The sprite is added before T, so it is already on the object when T arrives. The object is not
  // committed here; the caller does that.
  template <class T>
  GameObject& With(const char* name, Sprite** sprite = nullptr) {
    GameObject& o = scene().CreateObject(name);
    Sprite& s = o.AddComponent<Sprite>("effect_sparkle");
    if (sprite) *sprite = &s;
    o.AddComponent<T>();
    return o;
  }
  GameHarness game;
};

TEST_F(EffectsTest, AFloatingTextRisesHoldsThenFadesInItsColourAndGoes) {
  struct {
    const char* message;
    // Without a colour message the text fades in black.
    Color fade;
  } cases[] = {{"Red", {255, 0, 0, 255}}, {"Yello", {255, 255, 0, 255}}, {nullptr, {0, 0, 0, 255}}};
  for (auto& c : cases) {
    GameObject* object = MovingText(c.message);
    Text* text = object->GetComponent<Text>();
    EXPECT_EQ(text->text, "12");
    ObjectRef ref(object);
    game.Seconds(0.25f);
    // Rising at 300 units a second, the text gains 75 in 0.25 s and stands near 475. The tolerance
    // of 12 allows for a little over two frames of 5 units.
    EXPECT_NEAR(object->transform().position().y, 400 + 300 * 0.25f, 12);
    EXPECT_EQ(text->color.a, 255);
    game.Seconds(0.3f);  // fading since 0.5 s
    EXPECT_LT(text->color.a, 255);
    EXPECT_GT(text->color.a, 0);
    EXPECT_EQ(text->color.r, c.fade.r);
    EXPECT_EQ(text->color.g, c.fade.g);
    EXPECT_EQ(text->color.b, c.fade.b);
    // The checks have now run for 0.25 + 0.3 + 0.25 = 0.8 s, just past the end at 0.755 s. From
    // here only the ref may be used, not object or text.
    game.Seconds(0.25f);  // 0.5 s + 51 steps of 0.005 s = 0.755 s
    EXPECT_FALSE(ref) << (c.message ? c.message : "plain");
  }
}

TEST_F(EffectsTest, OutlineCopiesSitAroundTheTextWithTheSquareOfItsAlpha) {
  GameObject& label = scene().CreateObject("label");
  label.transform().localPosition = {200, 200, -10};
  Text& text = label.AddComponent<Text>("hello", 30);
  text.color = Color{255, 255, 255, 128};
  auto& outline = label.AddComponent<TextOutline>();
  outline.pixelSize = 2;
  scene().Commit(label);
  game.Frames(2);
  int copies = 0;
  for (GameObject* child : label.children()) {
    Text* copy = child->GetComponent<Text>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text, "hello");
    // The text's alpha of 128 is about 0.502 of full; squared that is 0.252, and 0.252 * 255 gives
    // 64.
    EXPECT_EQ(copy->color, (Color{0, 0, 0, 64}));
    Vec3 offset = child->transform().position() - label.transform().position();
    // GetOffset gives the offset for a pixel size of 1, so it is scaled by the pixelSize of 2 set
    // above. The children are expected in the order of their offsets.
    Vec2 expected = TextOutline::GetOffset(copies) * 2;
    EXPECT_NEAR(offset.x, expected.x, 1e-3);
    EXPECT_NEAR(offset.y, expected.y, 1e-3);
    EXPECT_GT(offset.z, 0);  // behind the text
    ++copies;
  }
  EXPECT_EQ(copies, 8);
  // Indexes outside the eight copies still return a value: 9 gives a corner offset, a negative one
  // gives none.
  EXPECT_EQ(TextOutline::GetOffset(9), (Vec2{1, 1}));
  EXPECT_EQ(TextOutline::GetOffset(-1), (Vec2{0, 0}));

  outline.dead();
  // The removal is checked a frame after dead(): the copies and the outline component are gone,
  // but the text itself stays.
  game.Frames(1);
  EXPECT_TRUE(label.children().empty());
  EXPECT_EQ(label.GetComponent<TextOutline>(), nullptr);
  EXPECT_NE(label.GetComponent<Text>(), nullptr);
}

TEST_F(EffectsTest, AnEffectGoesWithinHalfASecondOfItsAnimationsEnd) {
  GameObject* burst =
      EffectLoader::GetInstance(scene())->SpawnEffect("hit_burst", {300, 300, -900});
  ASSERT_NE(burst, nullptr);
  ObjectRef ref(burst);
  auto* animator = burst->GetComponent<SpriteAnimator>();
  game.Seconds(0.3f);
  EXPECT_FALSE(animator->IsPlaying());  // four frames of 0.06 s
  EXPECT_TRUE(ref);
  // The animation ends at 4 * 0.06 = 0.24 s and the object may outlast it by up to half a second,
  // so it is still there at 0.3 s and gone by 0.6 s.
  game.Seconds(0.3f);
  EXPECT_FALSE(ref);

  // Without any animation there is nothing to be spent: it stays.
  GameObject& bare = scene().CreateObject("bare");
  bare.AddComponent<ParticleAutoDestruct>();
  scene().Commit(bare);
  ObjectRef kept(&bare);
  game.Seconds(2);
  EXPECT_TRUE(kept);
}

TEST_F(EffectsTest, ADelayedLightIsDarkThenFullThenFadesOut) {
  Sprite* light = nullptr;
  GameObject& o = scene().CreateObject("light");
  light = &o.AddComponent<Sprite>("effect_sparkle");
  auto& fade = o.AddComponent<DestroyLight>();
  fade.delay = 0.3f;
  fade.duration = 1;
  scene().Commit(o);
  game.Frames(1);
  EXPECT_FALSE(light->enabled());
  game.Seconds(0.25f);
  EXPECT_FALSE(light->enabled());
  // This is 0.35 s in all, 0.05 s past the delay, so the alpha is about 255 * 0.95 = 242.
  game.Seconds(0.1f);
  EXPECT_TRUE(light->enabled());
  EXPECT_GT(light->color.a, 240);
  game.Seconds(0.5f);  // 0.55 s into a 1 s fade
  EXPECT_NEAR(light->color.a, 255 * 0.45f, 8);
  game.Seconds(0.7f);
  EXPECT_LT(light->color.a, 8);
  // The faded light stays in the scene; only its alpha runs out.
  EXPECT_FALSE(o.destroyed());
}

TEST_F(EffectsTest, AnImageFadesInWhenShownTheFirstTimeAfterAShortWait) {
  GameObject& o = scene().CreateObject("panel");
  auto& image = o.AddComponent<Sprite>("panel");
  image.color = Color{255, 255, 255, 0};
  o.AddComponent<CtrAppearEffect>();
  scene().Commit(o);
  game.Seconds(0.08f);
  EXPECT_EQ(image.color.a, 0);
  // About 0.28 s of fading at 2 a second, where 1 is full alpha, gives 0.56 * 255, or about 143.
  // The wide limits leave room for frame timing.
  game.Seconds(0.3f);  // 0.1 s wait, then 2 alpha units a second
  EXPECT_GT(image.color.a, 60);
  EXPECT_LT(image.color.a, 200);
  game.Seconds(0.4f);
  EXPECT_EQ(image.color.a, 255);

  o.SetActive(false);
  // Hiding resets the alpha at once, with no frame run in between, so the next showing starts from
  // clear.
  EXPECT_EQ(image.color.a, 0);
  o.SetActive(true);  // later showings fade in at once
  // Half of full alpha is about 127. With the 0.1 s wait it would be only about 76, so the lower
  // limit of 100 proves that the wait is skipped.
  game.Seconds(0.25f);
  EXPECT_GT(image.color.a, 100);
  EXPECT_LT(image.color.a, 160);
}

TEST_F(EffectsTest, TimedEffectsGoOnTime) {
  GameObject& puff = With<Papyun>("puff");
  GameObject& money = With<CtrMoney>("money");
  scene().Commit(puff);
  scene().Commit(money);
  ObjectRef puff_ref(&puff), money_ref(&money);
  // The checks bracket each lifetime: the puff goes between 0.45 and 0.55 s, the money between 2.4
  // and 2.55 s.
  game.Seconds(0.45f);
  EXPECT_TRUE(puff_ref);
  game.Seconds(0.1f);
  EXPECT_FALSE(puff_ref);
  game.Seconds(1.85f);
  EXPECT_TRUE(money_ref);
  game.Seconds(0.15f);
  EXPECT_FALSE(money_ref);
}

TEST_F(EffectsTest, ASpinnerTurnsFiftyDegreesASecond) {
  GameObject& o = With<Ratate>("spinner");
  scene().Commit(o);
  game.Seconds(2);
  // The component's own angle and the transform's rotation must agree; 2 degrees is a little over
  // two frames of turning.
  EXPECT_NEAR(o.GetComponent<Ratate>()->angle, 100, 2);
  EXPECT_NEAR(o.transform().eulerZ(), 100, 2);
}

TEST_F(EffectsTest, TheSpawnerKnowsItsEffectsAndSaysWhenItDoesNot) {
  // The capture must exist before the failing spawn. An unknown name gives null and exactly one
  // logged error that names the effect.
  LogCapture log;
  EffectLoader* loader = EffectLoader::GetInstance(scene());
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(EffectLoader::GetInstance(scene()), loader);
  EXPECT_EQ(loader->SpawnEffect("fireworks", {0, 0, 0}), nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Effect Not in List: fireworks");

  GameObject* turned = loader->SpawnEffect("sparkle", {10, 20, 0}, Vec3{0, 0, 45});
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(turned->name(), "sparkle(Clone)");
  EXPECT_EQ(turned->transform().localEulerAngles.z, 45);
  GameObject* own = loader->SpawnEffect("sparkle", {30, 40, 0}, true);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->transform().position().xy(), (Vec2{30, 40}));

  // The same pointer must come back after the scene change, which shows that the spawner was kept
  // and not created anew.
  scene().LoadScene("LifeScene");  // the spawner survives
  game.Frames(1);
  EXPECT_EQ(EffectLoader::GetInstance(scene()), loader);
}

}  // namespace
}  // namespace tolm::test
