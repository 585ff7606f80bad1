// The intro scene: device settings, language, texts, the blinking prompt, sign-in and the way into
// play on the first and on later runs.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/GameServices.h"
#include "platform/store/PrefStore.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace tolm::test {
namespace {

// The tests here start from IntroScene with load_save off. A test that needs an earlier run or a
// saved game puts it in place itself, through the start_game flag or GameVar.Save().
GameOptions Intro(const char* language = "English") {
  GameOptions options;
  options.scene = "IntroScene";
  options.load_save = false;
  options.language = language;
  return options;
}

// A provider whose sign-in always fails, answering when told to.
class RefusingServices : public GameServices {
 public:
  // Stays false even after an answer, so play can only be reached through the sign-in callback and
  // not through a signed-in state.
  bool IsSignedIn() const override { return false; }
  void SignIn(SignInDone done) override { pending = std::move(done); }
  void ReportScore(std::string_view, int64_t) override {}
  void LoadPlayerScore(std::string_view, ScoreLoaded done) override { done(std::nullopt); }
  void ShowLeaderboards() override {}
  // Holds the callback of the latest SignIn and is empty until then, so a test can check that
  // sign-in was asked for before it answers.
  SignInDone pending;
};

class IntroTest : public ::testing::Test {
 protected:
  // The language is a parameter so that a derived fixture can pick another one. The one frame runs
  // before the test body looks at any text or object.
  explicit IntroTest(const char* language = "English") : game(Intro(language)) { game.Frames(1); }
  void Touch() { game.TapScreen({320, 480}); }
  bool InPlay() { return game.scene().sceneName() == "LifeScene"; }
  // Counts the entries of the platform's sound list with exactly this clip name. The helper clears
  // nothing, so the number is a total and not what the last touch added.
  int Played(const std::string& name) {
    int n = 0;
    for (const auto& play : game.platform().playedSounds()) n += play.clip == name;
    return n;
  }
  GameHarness game;
};

TEST_F(IntroTest, SetsUpTheDeviceAndWritesTheEnglishTitles) {
  EXPECT_FALSE(game.app().multiTouch());
  EXPECT_EQ(game.app().targetFrameRate(), 60);
  EXPECT_FALSE(game.app().screenSleepAllowed());
  EXPECT_EQ(GameVar.nara, "English");
  EXPECT_EQ(game.TextOf("Intro/title_1"), "-TAP-");
  EXPECT_EQ(game.TextOf("Intro/title_2"), "THE TOLM KING");
  EXPECT_EQ(game.TextOf("Intro/TouchShow/touch"), "-Touch-");
  EXPECT_EQ(game.TextOf("Intro/ver"), "ver.1.01");
}

class KoreanIntroTest : public IntroTest {
 protected:
  KoreanIntroTest() : IntroTest("Korean") {}
};

TEST_F(KoreanIntroTest, WritesTheKoreanTitles) {
  EXPECT_EQ(GameVar.nara, "Korean");
  EXPECT_EQ(game.TextOf("Intro/title_1"), "하르벤");
  EXPECT_EQ(game.TextOf("Intro/title_2"), "키우기");
  EXPECT_EQ(game.TextOf("Intro/TouchShow/touch"), "-터치하세요-");
}

TEST_F(IntroTest, AnyOtherDeviceLanguageReadsEnglish) {
  // A second game is built beside the fixture's English one. GameVar is shared, so nara now holds
  // the language of the harness built last, while the titles are read from the new harness.
  GameHarness japanese(Intro("Japanese"));
  EXPECT_EQ(GameVar.nara, "Japanese");
  EXPECT_EQ(japanese.TextOf("Intro/title_2"), "THE TOLM KING");
}

// The prompt is sampled just before and just after the first change, at 0.95 s and 1.05 s. Whole
// seconds after that keep each look about 0.05 s past a change: shown at 2.05 s, hidden at 3.05 s.
TEST_F(IntroTest, ThePromptBlinksEverySecondFromTheFirstSecond) {
  GameObject* prompt = game.Object("Intro/TouchShow");
  EXPECT_TRUE(prompt->activeSelf());
  game.Seconds(0.95f);
  EXPECT_TRUE(prompt->activeSelf());
  game.Seconds(0.1f);
  EXPECT_FALSE(prompt->activeSelf());
  game.Seconds(1);
  EXPECT_TRUE(prompt->activeSelf());
  game.Seconds(1);
  EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(IntroTest, FirstRunTheFirstTouchOnlySignsInAndTheNextStartsTheGame) {
  Touch();
  game.Frames(5);
  EXPECT_FALSE(InPlay());
  // The first touch leaves this flag in the store, and the flag alone sends later runs straight to
  // play.
  EXPECT_EQ(game.store().GetInt("start_game"), 1);
  EXPECT_EQ(Played("clear"), 0);

  Touch();  // the game starts from StartGame
  EXPECT_EQ(Played("clear"), 1);
  game.Frames(3);
  EXPECT_TRUE(InPlay());
}

TEST_F(IntroTest, LaterRunsGoStraightToPlayAfterTheSignInAnswer) {
  game.store().SetInt("start_game", 1);
  // The flag has to be in the store before the restart, so that the new run finds it from its
  // start.
  game.Restart();  // the next run of the game
  Touch();
  game.Frames(3);
  EXPECT_TRUE(InPlay());
  EXPECT_EQ(Played("clear"), 0);
}

TEST_F(IntroTest, AFailedSignInStillStartsTheGameOnceAnswered) {
  game.store().SetInt("start_game", 1);
  RefusingServices refusing;
  // Installed after the intro has already run a frame, which works because the provider is looked
  // up when the touch signs in. Only its address is stored, so it must outlive the frames run
  // below.
  game.scene().services().game_services = &refusing;
  Touch();
  game.Seconds(1);
  EXPECT_FALSE(InPlay());  // waiting for the answer
  ASSERT_TRUE(refusing.pending);
  // The answer is a refusal, yet play follows: the intro waits for an answer, not for a success.
  refusing.pending(false);
  game.Frames(3);
  EXPECT_TRUE(InPlay());
}

TEST_F(IntroTest, TheLoadReadsTheSavedGameBeforePlay) {
  GameVar.coin = 4321;
  ASSERT_TRUE(GameVar.Save());
  // Memory is cleared after the save, so the 4321 found in play can only have come from the load
  // the touch sets off.
  GameVar.coin = 0;
  game.store().SetInt("start_game", 1);
  Touch();
  game.Frames(3);
  ASSERT_TRUE(InPlay());
  EXPECT_EQ(GameVar.coin, 4321u);
}

TEST_F(IntroTest, PauseAndResumeAreLogged) {
  LogCapture log;
  game.scene().NotifyPause(true);
  game.scene().NotifyPause(false);
  // Exactly two entries: the two notifications must log one info line each, with no other info
  // line in between.
  ASSERT_EQ(log.infos.size(), 2u);
  EXPECT_EQ(log.infos[0], "go to Background");
  EXPECT_EQ(log.infos[1], "go to Foreground");
}

}  // namespace
}  // namespace tolm::test
