// The settings screen: the switches and what they silence, the language buttons, the reset behind
// its confirmation, the exit popup with its links, and the support mail.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "shell/EnvPop.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "shell/rewards_fixture.h"

namespace tolm::test {
namespace {

// Each test begins with the settings screen already open. f.ui->EnvPop is the screen's object,
// while the type EnvPop is the component on it that holds the logic.
class Settings : public ::testing::Test {
 protected:
  Settings() {
    // Opening the screen can itself make a sound, so tests that count "button" call ForgetSounds
    // first.
    f.ui->env();
    env = f.ui->EnvPop->GetComponent<EnvPop>();
  }
  RewardsFixture f;
  EnvPop* env = nullptr;
};

TEST_F(Settings, LabelsInBothLanguages) {
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/title_txt"), "Option");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/effect_txt"), "Sound Effect");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/init/txt"), "Reset All");
  // The screen stays open during the switch, so the labels below must be rewritten in place and
  // not only on the next opening.
  f.PressOn("EnvPop/panel/korean");
  EXPECT_EQ(GameVar.nara, "Korean");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/title_txt"), "설정");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/music_txt"), "배경음설정");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/review/txt"), "평점과리뷰");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/exit/txt"), "게임종료");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/cupon/txt"), "쿠폰 입력");
  // Counted from the start of the scene: the language press is the only thing so far that played
  // "clear".
  EXPECT_EQ(f.Played("clear"), 1);
}

TEST_F(Settings, TheMusicSwitchSilencesTheSceneMusicAndKeepsTimeMusicFromStarting) {
  ASSERT_NE(env->bg_audio, nullptr);
  // Compares the pointers, so a second source with the same clip would not pass.
  EXPECT_EQ(env->bg_audio, f.Object("SceneMusic")->GetComponent<AudioSource>()) << "the scene music";
  SoundManager* sounds = SoundManager::GetInstance(f.scene());
  ASSERT_NE(sounds, nullptr);

  f.PressOn("EnvPop/panel/music");
  EXPECT_TRUE(GameVar.SOUND_OFF);
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/music/txt"), "OFF");
  // The scene music is muted by its volume and not stopped, which lets the second press bring it
  // back by setting the volume to 1.
  EXPECT_EQ(env->bg_audio->volume(), 0.0f);
  f.ForgetSounds();
  sounds->PlayBGM("timer_bgm");
  EXPECT_EQ(f.Played("timer_bgm"), 0) << "time-mode music never starts while music is off";
  // Music and effects have separate flags, SOUND_OFF and EFFECT_OFF, and neither may touch the
  // other's sounds.
  PlaySound(f.scene(), "hit");
  EXPECT_EQ(f.Played("hit"), 1) << "effects still play";

  f.PressOn("EnvPop/panel/music");
  EXPECT_FALSE(GameVar.SOUND_OFF);
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/music/txt"), "ON");
  EXPECT_EQ(env->bg_audio->volume(), 1.0f);
  sounds->PlayBGM("timer_bgm");
  EXPECT_EQ(f.Played("timer_bgm"), 1);
  // The switch mutes the scene music and blocks new starts of the time music. A copy that is
  // already playing is a separate object, and the switch leaves it alone.
  f.PressOn("EnvPop/panel/music");  // off again: what already plays goes on
  f.game().Frames(2);
  GameObject* timer = f.Object("timer_bgm(Clone)");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(Settings, TheEffectsSwitchIsHeardSwitchingOffAndSparesTheFeverLoop) {
  f.ForgetSounds();
  f.PressOn("EnvPop/panel/effect");
  EXPECT_TRUE(GameVar.EFFECT_OFF);
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/effect/txt"), "OFF");
  // The sound is asked for before the flag changes. Switching off, it still gets through;
  // switching on, the flag is still set and it is dropped, so the count stays at 1. Changing the
  // flag first would reverse both results.
  EXPECT_EQ(f.Played("button"), 1) << "the press that switches effects off still sounds";
  PlaySound(f.scene(), "hit");
  // The fever loop is exempt from the effects switch, so it plays where "hit" is dropped.
  PlaySound(f.scene(), "fever_bg", true);
  EXPECT_EQ(f.Played("hit"), 0);
  EXPECT_EQ(f.Played("fever_bg"), 1);
  f.PressOn("EnvPop/panel/effect");
  EXPECT_EQ(f.TextOf("Screens/EnvPop/panel/effect/txt"), "ON");
  EXPECT_EQ(f.Played("button"), 1) << "silent while switching back on";
}

TEST_F(Settings, ChoosingKoreanRewritesTheListeningScreensUntilTheNextStart) {
  // Kept as a copy, because the label is rewritten below and must read the same again after the
  // restart.
  const std::string banner_english = f.TextOf("AdBanner/tip_txt");
  f.PressOn("EnvPop/panel/korean");
  EXPECT_NE(f.TextOf("AdBanner/tip_txt"), banner_english) << "the banner listens";
  // rfind with start position 0 can only match at the very beginning, so this checks that the tip
  // starts with the Korean word.
  EXPECT_EQ(f.TextOf("AdBanner/tip_txt").rfind("팁", 0), 0u);
  // The screens of the top bar don't open over another one, so the settings have to be closed
  // before the mission screen is asked for.
  f.ui->x_env();
  f.ui->mission();
  EXPECT_EQ(f.TextOf("Screens/MissionPop/panel/title_txt"), "업적보상");
  f.game().Restart();  // the device is English: the choice is not kept
  f.game().Frames(1);
  EXPECT_EQ(GameVar.nara, "English");
  EXPECT_EQ(f.TextOf("AdBanner/tip_txt"), banner_english);
}

TEST_F(Settings, ResetAsksFirstThenQuitsAndTheNextStartShowsTheDefaults) {
  // All five values differ from their defaults and are saved, so the reset has something to erase
  // in the save as well as in memory.
  GameVar.coin = 123456;
  GameVar.bosuk = 77;
  GameVar.deep_level = 30;
  GameVar.mission_level[2] = 4;
  GameVar.free_bosuk_time = 40;
  ASSERT_TRUE(GameVar.Save());
  // The coupon mark lies in the store under a key of its own, outside the GameVar values that the
  // reset clears.
  f.game().store().SetInt("DIVE", 1);  // a used coupon outlives the reset

  f.PressOn("EnvPop/panel/init");
  ASSERT_TRUE(f.Shown("Screens/InitPop"));
  EXPECT_EQ(f.TextOf("Screens/InitPop/panel/question_txt"), "Do you want to initialize the game?");
  EXPECT_EQ(f.TextOf("Screens/InitPop/panel/yes/txt"), "YES");
  f.PressOn("InitPop/panel/no");
  EXPECT_FALSE(f.Shown("Screens/InitPop"));
  // Refusing must leave the values alone and must not ask the app to quit.
  EXPECT_EQ(GameVar.coin, 123456u);
  EXPECT_FALSE(f.game().app().quitRequested());

  f.PressOn("EnvPop/panel/init");
  f.PressOn("InitPop/panel/yes");
  EXPECT_TRUE(f.game().app().quitRequested());
  // The values are checked only after the restart, so they come from a new start and not from
  // memory. The best depth goes back to 1, the others to 0.
  f.game().Restart();
  EXPECT_EQ(GameVar.coin, 0u);
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_EQ(GameVar.deep_level, 1u);
  EXPECT_EQ(GameVar.mission_level[2], 0);
  EXPECT_EQ(GameVar.free_bosuk_time, 0);
  EXPECT_EQ(f.game().store().GetInt("DIVE"), 1);
}

TEST_F(Settings, TheExitPopupAsksAndLinksTheMakersPages) {
  // The expected addresses come from the build settings, so changing a link doesn't break the
  // test.
  const BuildLinks& links = f.game().settings().links;
  f.ForgetSounds();
  f.PressOn("EnvPop/panel/exit");
  ASSERT_TRUE(f.Shown("Screens/ExitPop"));
  EXPECT_EQ(f.Played("button"), 0) << "opening the exit popup is silent";
  EXPECT_EQ(f.TextOf("Screens/ExitPop/panel/question_txt"), "Do you want to quit?");
  EXPECT_EQ(f.TextOf("Screens/ExitPop/panel/no/txt"), "NO");

  // The presses follow the order of the expected list below, because the opened links are compared
  // as a sequence.
  for (const char* button : {"developer", "videos", "game_1", "game_2", "game_3", "game_4"})
    f.PressOn(std::string("ExitPop/panel/") + button);
  // link0101 is called by name and opens the same page as game_4, so that link appears twice. Six
  // presses and this call make seven links and seven sounds.
  f.ui->gameObject().scene().Find("ExitPop")->SendMessage("link0101");
  const std::vector<std::string> expected = {links.developer_page, links.video_channel,
                                             links.other_games[0], links.other_games[1],
                                             links.other_games[2], links.other_games[3],
                                             links.other_games[3]};
  EXPECT_EQ(f.game().app().openedUrls(), expected);
  EXPECT_EQ(f.Played("button"), 7);

  f.PressOn("ExitPop/panel/no");
  EXPECT_FALSE(f.Shown("Screens/ExitPop"));
  f.PressOn("EnvPop/panel/exit");
  f.PressOn("ExitPop/panel/yes");
  // The quit is looked for a few frames after the press, whereas the reset's quit is checked right
  // after its tap.
  f.game().Frames(3);
  EXPECT_TRUE(f.game().app().quitRequested());
}

TEST_F(Settings, SettingsLinksAndTheSupportMail) {
  const BuildLinks& links = f.game().settings().links;
  for (const char* button : {"review", "others", "utube", "mail"})
    f.PressOn(std::string("EnvPop/panel/") + button);
  const auto& urls = f.game().app().openedUrls();
  // ASSERT rather than EXPECT, since the lines below index four entries and would read past the
  // end of a shorter list.
  ASSERT_EQ(urls.size(), 4u);
  EXPECT_EQ(urls[0], links.store_page);
  EXPECT_EQ(urls[1], links.developer_page);
  EXPECT_EQ(urls[2], links.video_channel);
  // The subject goes through EscapeURL because a raw blank or & would break up the mail link. The
  // body is left empty for the player to fill in.
  EXPECT_EQ(urls[3], "mailto:" + links.support_mail + "?subject=" +
                         EnvPop::EscapeURL(links.mail_subject) + "&body=");
  EXPECT_EQ(EnvPop::EscapeURL(links.mail_subject).find(' '), std::string::npos);
}

TEST(EscapeURL, BlanksBecomePercentTwentyAndEveryOtherSignIsEscaped) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"THE TOLM KING support", "THE%20TOLM%20KING%20support"},
      {"a+b&c=d?e#f", "a%2Bb%26c%3Dd%3Fe%23f"},
      {"safe-_.~09AZaz", "safe-_.~09AZaz"},
      {"문의", "%EB%AC%B8%EC%9D%98"},
      {"\"quote' 100%", "%22quote%27%20100%25"},
  };
  for (const Case& c : cases) EXPECT_EQ(EnvPop::EscapeURL(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tolm::test
