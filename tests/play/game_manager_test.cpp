// The play scene's driver: the back key and the exit, saving on focus, pause and quit, pausing
// time, sign-in and the language event.
#include "PlayFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Text.h"
#include "platform/services/LocalGameServices.h"
#include "play/GameManager.h"
#include "support/LogCapture.h"

namespace tolm::test {
namespace {

// Sends the scene's manager the messages and platform events it answers to, then compares the
// store, the HUD, the recorded sounds and the quit request with what should follow. A test changes
// GameVar first, triggers the event and runs frames where the effect needs them. Saves are read
// back through a second record, so the live values and the stored ones can be told apart.
class GameManagerTest : public PlayTest {
 protected:
  GameManager& gm() { return *scene().FindComponentWithTag<GameManager>("gamemanager"); }
  // The coin amount in the store, as the next start would read it.
  uint64_t SavedCoin() {
    // A separate record is loaded, which leaves GameVar alone and shows only what was really
    // saved.
    GameVarRecord saved;
    saved.Load();
    return saved.coin;
  }
  // The exit popup the settings screens build; a stand-in when they have not built it yet.
  GameObject& ExitPop() {
    // Built at most once: later calls return the popup the manager already holds.
    if (!gm().ExitPop) {
      GameObject& pop = scene().CreateObject("ExitPop", game.Object("Screens"));
      pop.SetActive(false);
      scene().Commit(pop);
      gm().ExitPop = &pop;
    }
    return *gm().ExitPop;
  }
};

TEST_F(GameManagerTest, BackKeyOpensTheExitPopupOnce) {
  GameObject& pop = ExitPop();
  pop.SetActive(false);
  scene().input().SetKey(Key::Back, true);
  game.Frames(1);
  EXPECT_TRUE(pop.activeSelf());
  EXPECT_EQ(Played("clear"), 1);
  game.Frames(10);  // still held, and pressed again: nothing more
  scene().input().SetKey(Key::Back, false);
  game.Frames(1);
  scene().input().SetKey(Key::Back, true);
  game.Frames(2);
  // The sound is the witness: neither the held key nor a second press with the popup open plays it
  // again.
  EXPECT_EQ(Played("clear"), 1);
  EXPECT_TRUE(pop.activeSelf());
}

TEST_F(GameManagerTest, ExitSavesAndQuitsOneFrameLater) {
  GameVar.coin = 1234;
  gm().gameObject().SendMessage("Exit");
  EXPECT_EQ(Played("button"), 1);
  EXPECT_EQ(SavedCoin(), 1234u);
  // The save is done by the time SendMessage returns, while the quit waits for the frame loop.
  EXPECT_FALSE(game.app().quitRequested());
  game.Frames(2);
  EXPECT_TRUE(game.app().quitRequested());
}

TEST_F(GameManagerTest, SavesOnFocusPauseAndQuitButNotOnResume) {
  // Each case has a name for the failure message, a lambda without captures, which converts to a
  // plain function pointer, and whether a save is due.
  struct {
    const char* what;
    void (*notify)(Scene&);
    bool saves;
  } cases[] = {
      {"focus lost", [](Scene& s) { s.NotifyFocus(false); }, true},
      {"focus gained", [](Scene& s) { s.NotifyFocus(true); }, true},
      {"paused", [](Scene& s) { s.NotifyPause(true); }, true},
      {"resumed", [](Scene& s) { s.NotifyPause(false); }, false},
      {"quit", [](Scene& s) { s.NotifyQuit(); }, true},
  };
  uint64_t coin = 100;
  for (auto& c : cases) {
    uint64_t before = SavedCoin();
    // Every case gets its own amount, so an older save cannot pass for a new one. Pausing stores
    // 103; resuming with 104 must leave that 103 in place; quitting stores 105.
    GameVar.coin = ++coin;
    c.notify(scene());
    EXPECT_EQ(SavedCoin(), c.saves ? coin : before) << c.what;
  }
  // In debug mode none of the five events may save, so the store keeps its 105 and never sees 999.
  GameVar.debug = true;
  uint64_t before = SavedCoin();
  GameVar.coin = 999;
  for (auto& c : cases) c.notify(scene());
  EXPECT_EQ(SavedCoin(), before);
}

TEST_F(GameManagerTest, PauseStopsGameTime) {
  GameVar.bosuk = 10;
  touch().item_3();  // a countdown that runs in every state
  gm().gameObject().SendMessage("Pause");
  game.Seconds(5);
  EXPECT_EQ(touch().time[3], 30);
  gm().gameObject().SendMessage("UnPause");
  // The extra 0.05 s carries the clock safely past the second tick, from 30 to 28. The five paused
  // seconds must not be made up for.
  game.Seconds(2.05f);
  EXPECT_EQ(touch().time[3], 28);
}

TEST_F(GameManagerTest, SignsInOnceWhenTheSceneStarts) {
  // The cast is unchecked: it holds only as long as the harness supplies LocalGameServices.
  auto* services = static_cast<LocalGameServices*>(scene().services().game_services);
  EXPECT_TRUE(services->IsSignedIn());
  EXPECT_EQ(services->signInRequests(), 1);
  gm().Init();  // already signed in
  EXPECT_EQ(services->signInRequests(), 1);
}

TEST_F(GameManagerTest, TheLanguageEventRewritesTheCounters) {
  GameVar.coin = 123456789;
  GameVar.nara = "Korean";
  gm().ChangeLan();
  // Korean groups by four digits: 123456789 is 1 x 100,000,000 + 2345 x 10,000 + 6789.
  EXPECT_EQ(game.TextOf("HUD/coin_txt"), "1억2345만6789원");
  EXPECT_EQ(touch().item_txt[1]->text, "파워x2");
  GameVar.nara = "English";
  gm().ChangeLan();
  EXPECT_EQ(game.TextOf("HUD/coin_txt"), "123,456,789");
  EXPECT_EQ(touch().item_txt[1]->text, "power\nx2");
}

TEST_F(GameManagerTest, GemsShowThousandsSeparatorsInBothLanguages) {
  GameVar.bosuk = 1234567;
  for (const char* language : {"Korean", "English"}) {
    GameVar.nara = language;
    // Redraws the counters, since changing nara alone does not touch the text on screen.
    touch().SetJewha();
    EXPECT_EQ(game.TextOf("HUD/bosuk_txt"), "1,234,567") << language;
  }
}

TEST_F(GameManagerTest, TheSceneMusicPlaysFromTheStartAndPauseIsLogged) {
  bool music = false;
  // The clip must have been started as a loop; a single play of it would not count.
  for (const auto& play : game.platform().playedSounds())
    music = music || (play.clip == "bgm_main" && play.loop);
  EXPECT_TRUE(music);
  LogCapture log;
  scene().NotifyPause(true);
  scene().NotifyPause(false);
  EXPECT_EQ(log.infos, (std::vector<std::string>{"go to Background", "go to Foreground"}));
}

TEST_F(GameManagerTest, SaveRoutineSavesAsAControlAction) {
  GameObject& holder = scene().CreateObject("saver");
  holder.AddComponent<SaveRoutine>();
  scene().Commit(holder);
  GameVar.coin = 5555;
  holder.SendMessage("SaveCall");
  // The save is checked only after frames have run, which gives the action time to finish.
  game.Frames(2);
  EXPECT_EQ(SavedCoin(), 5555u);
}

}  // namespace
}  // namespace tolm::test
