// The sound manager: the one instance, the two lists, the pitch runs, the switches and music.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace tolm::test {
namespace {

class SoundTest : public ::testing::Test {
 protected:
  // One frame runs first, so the scene has started before a test asks for the manager.
  SoundTest() { game.Frames(1); }
  // GetInstance returns null when the scene lacks the manager's template, so this may only be used
  // with the full game scene of the harness.
  SoundManager& manager() { return *SoundManager::GetInstance(game.scene()); }
  static AudioSource* Voice(GameObject* sound) { return sound->GetComponent<AudioSource>(); }
  float PitchOf(GameObject* sound) { return Voice(sound)->pitch(); }
  GameHarness game;
};

TEST_F(SoundTest, OneManagerSurvivesSceneLoads) {
  SoundManager* first = SoundManager::GetInstance(game.scene());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "SoundManager(Clone)");
  game.scene().LoadScene("LifeScene");
  game.Frames(1);
  EXPECT_EQ(SoundManager::GetInstance(game.scene()), first);
  int managers = 0;
  // The pointer check above would miss a second manager made by the new scene, so every object is
  // counted as well.
  game.scene().ForEachObject(
      [&](GameObject& o) { managers += o.GetComponent<SoundManager>() != nullptr; });
  EXPECT_EQ(managers, 1);
}

TEST_F(SoundTest, EachPlayMakesItsOwnObjectThatGoesWhenSilent) {
  GameObject* a = PlaySound(game.scene(), "button");
  GameObject* b = PlaySound(game.scene(), "button");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "button(Clone)");
  // The object is destroyed during the test. ObjectRef turns false then, while the plain pointer
  // would dangle.
  ObjectRef ref(a);
  game.Seconds(0.45f);
  EXPECT_TRUE(ref);  // the first check comes 0.5 s after the play
  // 0.65 s after the play the check at 0.5 s has run, found the short clip silent and removed its
  // object.
  game.Seconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(SoundTest, LoopingSoundsStayUntilRemovedByName) {
  GameObject* loop = PlaySound(game.scene(), "fever_bg", true);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(Voice(loop)->loop());
  // Twenty seconds cover many of the half-second checks. A loop never falls silent, so none of
  // them removes it, and it can still be found under its clip name plus "(Clone)".
  game.Seconds(20);
  EXPECT_EQ(game.scene().Find("fever_bg(Clone)"), loop);
}

TEST_F(SoundTest, UnknownOrEmptyNamesPlayNothing) {
  LogCapture log;
  EXPECT_EQ(PlaySound(game.scene(), "no_such_sound"), nullptr);
  EXPECT_EQ(PlaySound(game.scene(), ""), nullptr);
  // Exactly one error for two calls: the unknown name is logged, the empty one is ignored quietly.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Sound Not in List: no_such_sound");
}

TEST_F(SoundTest, WithoutItsTemplateTheManagerCannotBeMade) {
  LogCapture log;
  HeadlessPlatform bare;  // a scene without the game's templates
  EXPECT_EQ(SoundManager::GetInstance(bare.scene()), nullptr);
  // PlaySound has to cope with a missing manager and return null instead of using it.
  EXPECT_EQ(PlaySound(bare.scene(), "button"), nullptr);
  EXPECT_EQ(log.errors.back(), "SoundManager Instance Failed");
}

// Repeated every 0.1 s, a pitched sound climbs by 0.1 from its template pitch up to 3; the step
// that would pass 3 plays 2.9 and the run falls; the step that would pass below 1 plays 1.1.
TEST_F(SoundTest, QuickRepeatsRunThePitchUpAndDown) {
  std::vector<float> pitches;
  // 45 plays reach both turns. From 1.0, twenty steps of 0.1 give 3.0 at index 20; 3.1 would pass
  // the top, so index 21 plays 2.9. Nineteen steps down give 1.0 at index 40, and index 41 turns
  // up with 1.1.
  for (int i = 0; i < 45; ++i) {
    pitches.push_back(PitchOf(manager().PlaySound("hit")));
    // 0.1 s is longer than the 0.05 s within which repeats are dropped. A dropped play returns
    // null, and PitchOf would dereference it.
    game.Seconds(0.1f);
  }
  EXPECT_FLOAT_EQ(pitches[0], 1.0f);
  EXPECT_NEAR(pitches[1], 1.1f, 1e-5);
  EXPECT_NEAR(pitches[19], 2.9f, 1e-5);
  EXPECT_NEAR(pitches[20], 3.0f, 1e-5);
  EXPECT_FLOAT_EQ(pitches[21], 2.9f);  // the turn down
  EXPECT_NEAR(pitches[22], 2.8f, 1e-5);
  EXPECT_NEAR(pitches[40], 1.0f, 1e-5);
  EXPECT_FLOAT_EQ(pitches[41], 1.1f);  // the turn up
  EXPECT_NEAR(pitches[42], 1.2f, 1e-5);
  // The pitch is summed up in small float steps, so the limits need a little slack.
  for (float p : pitches) {
    EXPECT_GE(p, 1.0f - 1e-5);
    EXPECT_LE(p, 3.0f + 1e-5);
  }
}

TEST_F(SoundTest, RepeatInsideTheIntervalIsDroppedAndOldRunsAreForgotten) {
  ASSERT_NE(manager().PlaySound("kill"), nullptr);
  EXPECT_EQ(manager().PlaySound("kill"), nullptr);  // same frame: inside 0.05 s
  game.Frames(2);                                   // 0.033 s
  EXPECT_EQ(manager().PlaySound("kill"), nullptr);
  game.Frames(2);  // 0.067 s
  // The 0.05 s count from the last play that was heard. If the dropped one at 0.033 s restarted
  // them, this call would be dropped too. Dropped calls don't move the pitch either: it is 1.1,
  // one step above the first play.
  GameObject* second = manager().PlaySound("kill");
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(PitchOf(second), 1.1f, 1e-4);

  // A run outlives a pause of 4.5 s and climbs on to 1.2, but after 6 s it is forgotten and the
  // next play begins at 1.0.
  game.Seconds(4.5f);
  EXPECT_NEAR(PitchOf(manager().PlaySound("kill")), 1.2f, 1e-4);  // still the same run
  game.Seconds(6);
  EXPECT_TRUE(manager().useInfoContainer.empty());
  EXPECT_FLOAT_EQ(PitchOf(manager().PlaySound("kill")), 1.0f);
}

TEST_F(SoundTest, EffectsOffSilencesEverythingButTheFeverLoop) {
  GameVar.EFFECT_OFF = true;
  // The music clip is in the list too: asked for through PlaySound it counts as an effect and is
  // refused, while PlayBGM below starts the same clip.
  for (const char* name : {"button", "clear", "hit", "shoot", "timer_bgm"})
    EXPECT_EQ(PlaySound(game.scene(), name), nullptr) << name;
  EXPECT_NE(PlaySound(game.scene(), "fever_bg", true), nullptr);
  manager().PlayBGM("timer_bgm");  // music follows the music switch, not the effects one
  EXPECT_TRUE(manager().BGM);
}

TEST_F(SoundTest, MusicOffStartsNoMusicButEffectsStillPlay) {
  GameVar.SOUND_OFF = true;
  manager().PlayBGM("timer_bgm");
  EXPECT_FALSE(manager().BGM);
  // The empty BGM could also mean a copy that was made and lost track of, so the scene is searched
  // as well.
  EXPECT_EQ(game.scene().Find("timer_bgm(Clone)"), nullptr);
  EXPECT_NE(PlaySound(game.scene(), "button"), nullptr);
}

TEST_F(SoundTest, MusicFadesInOverASecondAndASecondCallOnlyStopsIt) {
  manager().PlayBGM("timer_bgm");
  GameObject* music = manager().BGM.get();
  ASSERT_NE(music, nullptr);
  AudioSource* voice = Voice(music);
  EXPECT_TRUE(voice->loop());
  // Halfway through the one-second fade; the wide range allows for frame steps.
  game.Seconds(0.5f);
  EXPECT_GT(voice->volume(), 0.3f);
  EXPECT_LT(voice->volume(), 0.7f);
  game.Seconds(0.6f);
  EXPECT_FLOAT_EQ(voice->volume(), 1.0f);

  // While music is set, PlayBGM works as a stop: it silences the voice and clears BGM without
  // starting another. Whoever wants a restart has to call it twice.
  manager().PlayBGM("timer_bgm");
  EXPECT_FALSE(manager().BGM);
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_EQ(game.scene().Find("timer_bgm(Clone)"), music);  // stopped, left in the scene

  manager().PlayBGM("timer_bgm");
  ASSERT_TRUE(manager().BGM);
  // The old object is still in the scene under the same name, so the new one is told apart through
  // BGM and not by Find.
  EXPECT_NE(manager().BGM.get(), music);
}

TEST_F(SoundTest, TheSwitchStopsAndRestartsTheMusic) {
  manager().PlayBGM("timer_bgm");
  AudioSource* voice = Voice(manager().BGM.get());
  // Unlike a second PlayBGM, this keeps the music object, so switching on again restarts the same
  // voice.
  manager().SetOnSound(false);
  EXPECT_FALSE(manager().OnSound());
  EXPECT_FALSE(voice->isPlaying());
  manager().SetOnSound(true);
  EXPECT_TRUE(voice->isPlaying());
}

}  // namespace
}  // namespace tolm::test
