// A damaged save file: the newest backup that holds a whole save comes back in its place, and the
// play scene says so in both languages; without one the game starts afresh and says that.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/SaveBackups.h"
#include "shell/backup_fixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm::test {
namespace {

namespace fs = std::filesystem;

void Damage(const std::string& path) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(0);
  file << "this is no database any more";
}

bool SetAside(const TempFolder& folder) {
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().filename().string().find(".broken-") != std::string::npos) return true;
  return false;
}

// A first run that earns and is saved every half minute, its backups following (a new snapshot a
// frame after a save, in place half a minute later), and quits with its own save.
void PlayAndQuit(const TempFolder& folder, TestWallClock& clock) {
  Session first(folder.path());
  GameVar.GLASS = true;
  for (uint64_t coin : {777, 778, 888, 889}) {  // backed up: 777, then 888 (which moves 777 on)
    GameVar.coin = coin;
    first.platform().Seconds(30.5f);
    clock.now += coin == 778 ? 600 : 30;
  }
  GameVar.coin = 999;  // only in the save on quitting: no backup has it
}

TEST(BackupFallback, ADamagedSaveComesBackFromTheNewestGoodBackupAndSaysSo) {
  struct Case {
    const char* language;
    const char* message;
  };
  for (const Case& c : {Case{"English", "Your save was damaged, so the backup was restored"},
                        Case{"Korean", "저장이 손상되어 백업으로 되돌렸습니다"}}) {
    SCOPED_TRACE(c.language);
    TempFolder folder;
    TestWallClock clock;
    PlayAndQuit(folder, clock);
    Damage(PrefStore::FileIn(folder.path()));

    LogCapture log;
    Session second(folder.path(), c.language);
    EXPECT_TRUE(SetAside(folder)) << "the damaged file is kept aside";
    EXPECT_EQ(GameVar.coin, 888u) << "the newest backup, not the defaults";
    EXPECT_TRUE(GameVar.GLASS);
    EXPECT_EQ(second.Message(), c.message);
    EXPECT_EQ(second.tamper().GetString("coin", ""), "888") << "restored as the live store";
  }
}

TEST(BackupFallback, ABackupThatDoesNotPassItsChecksIsPassedOver) {
  TempFolder folder;
  TestWallClock clock;
  PlayAndQuit(folder, clock);
  // Someone raised the money in the newest backup by hand.
  const std::string live = PrefStore::FileIn(folder.path());
  sqlite3* db = nullptr;
  sqlite3_open((live + ".backup-recent").c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = '88888888' WHERE key = 'coin'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  Damage(live);

  LogCapture log;
  Session second(folder.path());
  EXPECT_EQ(GameVar.coin, 777u) << "the older backup that holds a whole save";
  EXPECT_EQ(second.Message(), "Your save was damaged, so the backup was restored");
}

TEST(BackupFallback, WithoutABackupTheGameStartsAfreshAndSaysSo) {
  TempFolder folder;
  {
    Session first(folder.path());
    GameVar.coin = 555;
  }  // saved on quitting only: no backup yet
  Damage(PrefStore::FileIn(folder.path()));
  LogCapture log;
  Session second(folder.path(), "Korean");
  EXPECT_EQ(GameVar.coin, 0u);
  EXPECT_EQ(second.Message(), "저장이 손상되어 새로 시작합니다");
}

TEST(BackupFallback, AGoodStoreNeverTurnsToABackup) {
  TempFolder folder;
  TestWallClock clock;
  PlayAndQuit(folder, clock);
  Session second(folder.path());
  EXPECT_EQ(GameVar.coin, 999u) << "the save on quitting, newer than every backup";
  EXPECT_EQ(second.Message(), "");
}

}  // namespace
}  // namespace tolm::test
