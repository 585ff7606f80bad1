// Desktop keys play as the buttons do: a key and a tap on its button leave the same game behind
// (the same state, sounds and message), refusals included; the fire key passes the tap's filters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/PlayFixture.h"
#include "shell/UIManager.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

class KeyboardTest : public PlayTest {
 public:
  using PlayTest::game;
  using PlayTest::GoToStep;
  using PlayTest::Quiet;
  using PlayTest::touch;
  UIManager& ui() { return *scene().FindComponentWithTag<UIManager>("ui_manager"); }
  BGManager& bg() { return *scene().FindComponentWithTag<BGManager>("bg_manager"); }
  // A key pressed for one frame and let go, as long as a tap lasts.
  void Press(Key key) {
    scene().input().SetKey(key, true);
    game.Frames(1);
    scene().input().SetKey(key, false);
    game.Frames(1);
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& play : game.platform().playedSounds()) out.push_back(play.clip);
    return out;
  }
  // What a player could tell apart afterwards.
  struct Outcome {
    uint64_t hash;
    std::vector<std::string> sounds;
    std::string message;
    bool popup;
    uint64_t coin, stock;
    int32_t gems;
    uint64_t step;
  };
  Outcome Now() {
    return {scene().StateHash(),
            Sounds(),
            PopupShown() ? PopupText() : "",
            ui().isPopup(),
            GameVar.coin,
            GameVar.curr_jaksal_mess,
            GameVar.bosuk,
            GameVar.target_deep_level};
  }
};

struct Case {
  const char* what;
  std::function<void(KeyboardTest&)> setup;
  Key key;
  const char* button;  // the button a player would tap instead
};

// Each case runs twice from the same seed: once tapping the button, once pressing the key.
class KeyLikeItsButton : public KeyboardTest {
 public:
  void TestBody() override {}
  void Prepare(const Case& c) {
    game.Frames(30);
    c.setup(*this);
    game.Frames(2);
    Quiet();
  }
};

KeyboardTest::Outcome PlayOnce(const Case& c, bool by_key) {
  KeyLikeItsButton t;
  t.Prepare(c);
  if (by_key)
    t.Press(c.key);
  else
    t.game.TapObject(c.button);
  t.game.Seconds(1.5f);
  return t.Now();
}

void AtStep(KeyboardTest& t) {
  t.GoToStep();
}

TEST(KeysAndButtons, AKeyLeavesTheSameGameAsATapOnItsButton) {
  const Case cases[] = {
      {"dive", [](KeyboardTest&) {}, Key::Dive, "HUD/dive_btn"},
      {"dive with the info screen open", [](KeyboardTest& t) { t.ui().hadan_button("info"); },
       Key::Dive, "HUD/dive_btn"},
      {"info", [](KeyboardTest&) {}, Key::Info, "HUD/bottom/info"},
      {"upgrade", [](KeyboardTest&) {}, Key::Upgrade, "HUD/bottom/upgrade"},
      {"tools", [](KeyboardTest&) {}, Key::Tools, "HUD/bottom/dogu"},
      {"heritage", [](KeyboardTest&) {}, Key::Heritage, "HUD/bottom/item"},
      {"store", [](KeyboardTest&) {}, Key::Store, "HUD/bottom/store"},
      {"info again closes it", [](KeyboardTest& t) { t.ui().hadan_button("info"); }, Key::Info,
       "HUD/bottom/info"},
      {"a tab over the settings screen", [](KeyboardTest& t) { t.ui().env(); }, Key::Tools,
       "HUD/bottom/dogu"},
      {"up", AtStep, Key::Up, "HUD/up_btn"},
      {"next before the goal", AtStep, Key::Next, "HUD/next_btn"},
      {"next when the goal is met",
       [](KeyboardTest& t) {
         t.GoToStep();
         GameVar.current_kill_fish_num = 1000;
       },
       Key::Next, "HUD/next_btn"},
      {"power x2 without gems", AtStep, Key::Boost1, "HUD/item_btn/boost_panel/boost_1"},
      {"auto 3m with gems",
       [](KeyboardTest& t) {
         t.GoToStep();
         GameVar.bosuk = 100;
       },
       Key::Boost5, "HUD/item_btn/boost_panel/boost_5"},
      {"dive behind the exit question (no screen, but in front)",
       [](KeyboardTest& t) { t.game.Object("Screens/ExitPop")->SetActive(true); }, Key::Dive,
       "HUD/dive_btn"},
      {"a boost behind a confirmation's backdrop",
       [](KeyboardTest& t) {
         t.GoToStep();
         GameVar.bosuk = 100;
         t.touch().ShowBack();
       },
       Key::Boost1, "HUD/item_btn/boost_panel/boost_1"},
      {"power x10 with gems",
       [](KeyboardTest& t) {
         t.GoToStep();
         GameVar.bosuk = 100;
       },
       Key::Boost3, "HUD/item_btn/boost_panel/boost_3"},
      {"auto 1m with gems",
       [](KeyboardTest& t) {
         t.GoToStep();
         GameVar.bosuk = 100;
       },
       Key::Boost4, "HUD/item_btn/boost_panel/boost_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyboardTest::Outcome tap = PlayOnce(c, false);
    KeyboardTest::Outcome key = PlayOnce(c, true);
    EXPECT_EQ(key.hash, tap.hash);
    EXPECT_EQ(key.sounds, tap.sounds);
    EXPECT_EQ(key.message, tap.message);
    EXPECT_EQ(key.popup, tap.popup);
    EXPECT_EQ(key.stock, tap.stock);
    EXPECT_EQ(key.gems, tap.gems);
    EXPECT_EQ(key.step, tap.step);
  }
}

TEST_F(KeyboardTest, RefusalsAnswerAsTheyDoForButtons) {
  // With a screen open the dive key does nothing at all.
  ui().hadan_button("upgrade");
  game.Frames(2);
  Quiet();
  Press(Key::Dive);
  game.Seconds(1);
  EXPECT_EQ(bg().phase(), BGManager::Phase::Surface);
  EXPECT_TRUE(Sounds().empty());
  ui().hadan_button("upgrade");

  // Boost keys do nothing at the surface, where the boost buttons are not shown.
  GameVar.bosuk = 100;
  Press(Key::Boost1);
  EXPECT_FALSE(GameVar.POWER_2BE);
  EXPECT_EQ(GameVar.bosuk, 100);
  GameVar.bosuk = 0;

  GoToStep();
  Quiet();
  Press(Key::Boost2);
  EXPECT_EQ(PopupText(), "Not enough gems");
  EXPECT_FALSE(GameVar.POWER_5BE);

  // Out of stock: the fire key shows the same alert a tap does.
  GameVar.curr_jaksal_mess = 0;
  Press(Key::Fire);
  EXPECT_EQ(PopupText(), "Exhausted the harpoon");
  EXPECT_EQ(Played("shoot"), 0);
}

TEST_F(KeyboardTest, TheFireKeyIsATapThatIsNeverOnAControl) {
  GoToStep();
  auto fires = [&] {
    game.Seconds(0.5f);  // past the shot delay
    Quiet();
    uint64_t before = GameVar.curr_jaksal_mess;
    Press(Key::Fire);
    bool fired = Played("shoot") == 1;
    EXPECT_EQ(fired, GameVar.curr_jaksal_mess == before - 1);
    return fired;
  };
  EXPECT_TRUE(fires());
  // The pointer resting on a HUD button does not matter to a key.
  scene().input().PointerMove({320, 218});
  EXPECT_TRUE(fires());
  struct {
    const char* what;
    std::function<void(bool)> set;
  } filters[] = {
      {"a screen open", [&](bool on) { ui().MapPop->SetActive(on); }},
      {"shooting not allowed", [](bool on) { GameVar.PUNCH_AVAIL = !on; }},
      {"auto-shooting 1m", [](bool on) { GameVar.AUTO_TOUCH_TIME_1M = on; }},
      {"auto-shooting 3m", [](bool on) { GameVar.AUTO_TOUCH_TIME_5M = on; }},
  };
  for (auto& f : filters) {
    f.set(true);
    EXPECT_FALSE(fires()) << f.what;
    f.set(false);
    EXPECT_TRUE(fires()) << f.what;
  }
}

TEST_F(KeyboardTest, F1ShowsAndHidesTheKeyHelp) {
  GameObject* help = game.Object("Screens/KeyHelp");
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->activeSelf());
  Press(Key::Help);
  EXPECT_TRUE(help->activeSelf());
  EXPECT_EQ(game.TextOf("Screens/KeyHelp/panel/does_D"), "Dive");
  EXPECT_FALSE(ui().isPopup()) << "the help is no screen that stops play";
  game.TapObject("Screens/KeyHelp/panel/close");
  EXPECT_FALSE(help->activeSelf());
  Press(Key::Help);
  Press(Key::Help);
  EXPECT_FALSE(help->activeSelf());
}

TEST(IntroKeys, SpaceOrEnterIsTheTouchThatStartsTheGame) {
  GameOptions options;
  options.scene = "IntroScene";
  options.load_save = false;
  GameHarness game(options);
  game.Frames(1);
  for (Key key : {Key::Fire, Key::Enter}) {  // the first signs in, the second starts
    game.scene().input().SetKey(key, true);
    game.Frames(1);
    game.scene().input().SetKey(key, false);
    game.Frames(3);
  }
  EXPECT_EQ(game.scene().sceneName(), "LifeScene");
}

}  // namespace
}  // namespace tolm::test
