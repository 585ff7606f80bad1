// Saves beyond the game's own moments: every 30 seconds of play and right after a purchase, and
// the rolling backups renewed after them by the wall clock's age.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/store/SaveBackups.h"
#include "play/GameManager.h"
#include "screens/ScreenFixture.h"
#include "shell/backup_fixture.h"
#include "state/GameVar.h"
#include "state/SavedGame.h"

namespace tolm::test {
namespace {

// Checks when the game writes itself to the store and how the rolling backups trail those writes.
// Tests change GameVar, let play time pass or press a purchase, and then read the store rather
// than GameVar, since only the store shows that a save took place. Two clocks are at work: play
// time, moved on by the session's seconds and frames, decides when to save, and the wall clock,
// moved by hand, decides the age of a backup. Neither moves the other, so the backup test sets
// both at each step.
class AutoSaveTest : public ::testing::Test {
 protected:
  // Reads the store, not the running game. "none" means the key is absent, so no save has been
  // made yet.
  std::string StoredCoin() { return f.game().tamper().GetString("coin", "none"); }
  // Declared before the session so that it is installed when the game starts and removed only
  // after the game is gone.
  TestWallClock clock;
  ScreenFixture f;
};

TEST_F(AutoSaveTest, EveryThirtySecondsOfPlay) {
  GameVar.coin = 4321;  // earned in play: no purchase
  f.game().Seconds(29.5f);
  EXPECT_EQ(StoredCoin(), "none") << "no save before 30 s";
  f.game().Seconds(0.6f);
  EXPECT_EQ(StoredCoin(), "4321");

  GameVar.coin = 5000;
  f.game().Seconds(29.5f);
  EXPECT_EQ(StoredCoin(), "4321");
  // 29.5 + 0.6 = 30.1 s since the last check, so the second half minute is complete as well: the
  // save repeats and is not a single event.
  f.game().Seconds(0.6f);
  EXPECT_EQ(StoredCoin(), "5000");

  // Paused, nothing is played and nothing saved; the half minute goes on after.
  auto* game = f.scene().FindComponentWithTag<GameManager>("gamemanager");
  ASSERT_NE(game, nullptr);
  GameVar.coin = 6000;
  game->Pause();
  f.game().Seconds(60);
  EXPECT_EQ(StoredCoin(), "5000");
  game->UnPause();
  // About 0.2 s of the third half minute had been played before the pause, so 30.1 s more
  // completes it. The 60 s paused count for nothing.
  f.game().Seconds(30.1f);
  EXPECT_EQ(StoredCoin(), "6000");
}

TEST(AutoSave, RightAfterEveryPurchase) {
  TestWallClock clock;
  struct Case {
    const char* what;
    std::function<void()> prepare;
    // Pressed in order: the first opens the screen, the second makes the purchase.
    std::vector<std::string> presses;
    std::function<bool()> bought;
  };
  const std::string upgrade = "Screens/UpgradePop/panel/rows/content/row_1/upgrade_btn_1";
  const std::string glass = "Screens/ItemPop/panel/Rect_1/glass/btn_glass";
  const std::string exchange = "Screens/StorePop/panel/offer_1/inapp_3_1";
  const Case cases[] = {
      {"an upgrade for money",
       [] { GameVar.coin = 1'000'000; },
       {"HUD/bottom/upgrade", upgrade},
       [] { return GameVar.jaksal_power_level == 2; }},
      {"a heritage item for gems",
       [] {
         GameVar.bosuk = 700;
         GameVar.jaksal_power_level = 100;
         GameVar.deep_level = 50;
       },
       {"HUD/bottom/item", glass},
       [] { return GameVar.GLASS; }},
      {"money for gems",
       [] { GameVar.bosuk = 10; },
       {"HUD/top/plus", exchange},
       [] { return GameVar.bosuk == 0 && GameVar.coin > 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenFixture fresh;
    c.prepare();
    // The new values are in place for two frames before the first press.
    fresh.game().Frames(2);
    for (const std::string& press : c.presses) fresh.Press(press);
    ASSERT_TRUE(c.bought());
    GameVarRecord stored;
    // Loaded into a record of its own right after the press, without waiting half a minute.
    // Comparing all saved values shows that the whole game was written, not only the price paid.
    stored.Load();
    EXPECT_TRUE(SavedValues(stored) == SavedValues(GameVar)) << "the store holds the game at once";
  }
}

TEST_F(AutoSaveTest, NothingWithDebugSetOrOnceTheGameQuits) {
  GameVar.debug = true;
  GameVar.coin = 1'000'000;
  f.Press("HUD/bottom/upgrade");
  f.Press("Screens/UpgradePop/panel/rows/content/row_1/upgrade_btn_1");
  // The purchase itself must go through, otherwise a missing save would prove nothing.
  ASSERT_EQ(GameVar.jaksal_power_level, 2u);
  f.game().Seconds(31);
  EXPECT_EQ(StoredCoin(), "none");

  // Cleared before quitting, so in the second half only the quit can be what holds the saves back.
  GameVar.debug = false;
  f.game().app().Quit();  // the save on quitting follows; nothing may come between
  GameVar.coin = 77;
  f.game().Seconds(31);
  EXPECT_EQ(StoredCoin(), "none");
}

// Each step of the backups comes a frame after a save, never in the frame of the save.
TEST_F(AutoSaveTest, TheBackupsFollowTheSavesByTheWallClock) {
  SaveBackups backups(f.game().store());
  // Asks through a new SaveBackups each time, so the answer does not rest on anything the object
  // above may have kept.
  auto taken = [&](size_t slot) { return SaveBackups(f.game().store()).TakenAt(slot); };
  auto coin_in = [](const std::string& path) {
    auto copy = PrefStore::OpenSnapshot(path);
    return copy ? copy->GetString("coin") : "none";
  };
  const int64_t start = clock.now;
  GameVar.coin = 1;
  // Goes frame by frame to stop in the very frame of the save, which the next check needs. The
  // bound of 1,860 frames is 31 s at 60 a second, so a save that never comes ends in a failure and
  // not in an endless loop.
  for (int i = 0; i < 60 * 31 && StoredCoin() != "1"; ++i) f.game().Frames(1);
  ASSERT_EQ(StoredCoin(), "1");
  EXPECT_FALSE(std::filesystem::exists(backups.PreparedPath())) << "not in the frame of the save";
  f.game().Frames(1);
  EXPECT_EQ(coin_in(backups.PreparedPath()), "1") << "prepared a frame later";
  EXPECT_EQ(taken(0), std::nullopt) << "not in place until it has settled";

  clock.now = start + 30;
  GameVar.coin = 2;
  f.game().Seconds(30.2f);
  // The slot carries the time the snapshot was prepared, not the time it was put in place 30 s
  // later.
  EXPECT_EQ(taken(0), start);
  EXPECT_EQ(coin_in(backups.PathOf(0)), "1");
  EXPECT_FALSE(std::filesystem::exists(backups.PreparedPath()));

  // The newest backup is 200 s old, below the 300 s needed, so this save with 3 coins goes to the
  // store alone.
  clock.now = start + 200;
  GameVar.coin = 3;
  f.game().Seconds(30.2f);
  ASSERT_EQ(StoredCoin(), "3");
  EXPECT_FALSE(std::filesystem::exists(backups.PreparedPath())) << "not 5 minutes old yet";

  // 301 s is past the limit, so this save is followed by a new snapshot.
  clock.now = start + 301;
  GameVar.coin = 4;
  f.game().Seconds(30.2f);
  EXPECT_EQ(coin_in(backups.PreparedPath()), "4");
  clock.now = start + 331;
  GameVar.coin = 5;
  f.game().Seconds(30.2f);
  EXPECT_EQ(taken(0), start + 301);
  // The former newest backup has moved to the second slot with its time and contents; the saves
  // with 2 and 3 coins appear in neither.
  EXPECT_EQ(taken(1), start);
  EXPECT_EQ(coin_in(backups.PathOf(0)), "4");
  EXPECT_EQ(coin_in(backups.PathOf(1)), "1");
}

}  // namespace
}  // namespace tolm::test
