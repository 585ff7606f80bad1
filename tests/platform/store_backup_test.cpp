// Snapshots of the store and the rolling backups made of them: whole copies in plain files,
// moved along by age, and the newest good one brought back in place of a damaged store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/FileBytes.h"
#include "platform/store/PrefStore.h"
#include "platform/store/SaveBackups.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempFolder;

void Spoil(const std::string& path) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
}

TEST(StoreSnapshot, IsAWholeCopyInOnePlainFile) {
  TempFolder folder;
  PrefStore live(PrefStore::FileIn(folder.path()));
  {
    PrefStore::Batch batch(live);
    for (int i = 0; i < 500; ++i) live.SetString("key" + std::to_string(i), std::string(60, 'v'));
    live.SetInt("coin", 7);
    ASSERT_TRUE(batch.Commit());
  }
  const std::string path = folder.File("copy");
  ASSERT_TRUE(live.WriteSnapshot(path, 1000));
  live.SetInt("coin", 8);  // after the copy

  // One file, no log of its own: it can be moved, copied or read without the store.
  EXPECT_FALSE(fs::exists(path + "-wal"));
  EXPECT_FALSE(fs::exists(path + "-journal"));
  EXPECT_TRUE(PrefStore::SyncFile(path));
  EXPECT_EQ(ReadFileBytes(path)[18], '\x01') << "a rollback-journal file, not write-ahead logging";
  {
    std::unique_ptr<PrefStore> copy = PrefStore::OpenSnapshot(path);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SnapshotTakenAt(), 1000);
    EXPECT_EQ(copy->GetInt("coin"), 7);
    EXPECT_EQ(copy->GetString("key499"), std::string(60, 'v'));
    EXPECT_FALSE(copy->SetInt("coin", 9)) << "a snapshot is only read";
  }
  const std::string first = ReadFileBytes(path);
  EXPECT_EQ(ReadFileBytes(path), first) << "reading changed the file";

  {
    LogCapture log;
    PrefStore::Batch batch(live);
    EXPECT_FALSE(live.WriteSnapshot(path, 2000)) << "a half-written save is never copied";
    EXPECT_FALSE(live.RestoreSnapshot(path));
    EXPECT_EQ(log.errors.size(), 2u);
  }
  EXPECT_EQ(ReadFileBytes(path), first) << "a refused snapshot leaves the old one";
  {
    LogCapture log;
    EXPECT_FALSE(live.WriteSnapshot(folder.File("missing/copy"), 2000));
    EXPECT_FALSE(fs::exists(folder.File("missing/copy")));
    EXPECT_EQ(log.errors.size(), 1u);
  }

  ASSERT_TRUE(live.WriteSnapshot(path, 2000));
  EXPECT_EQ(PrefStore::OpenSnapshot(path)->GetInt("coin"), 8);
  EXPECT_EQ(PrefStore::OpenSnapshot(path)->SnapshotTakenAt(), 2000);

  // Not a snapshot: a plain store, a damaged file, nothing.
  EXPECT_EQ(PrefStore::OpenSnapshot(live.Path()), nullptr);
  Spoil(folder.File("spoiled"));
  EXPECT_EQ(PrefStore::OpenSnapshot(folder.File("spoiled")), nullptr);
  EXPECT_EQ(PrefStore::OpenSnapshot(folder.File("none")), nullptr);
  EXPECT_TRUE(fs::exists(folder.File("spoiled"))) << "a damaged snapshot is left where it is";
}

TEST(StoreSnapshot, RestoreReplacesEveryValueInOneTransaction) {
  TempFolder folder;
  PrefStore live(PrefStore::FileIn(folder.path()));
  live.SetInt("coin", 5);
  live.SetString("name", "old");
  ASSERT_TRUE(live.WriteSnapshot(folder.File("copy"), 1));
  live.SetInt("coin", 6);
  live.SetInt("later", 1);

  ASSERT_TRUE(live.RestoreSnapshot(folder.File("copy")));
  EXPECT_EQ(live.GetInt("coin"), 5);
  EXPECT_EQ(live.GetString("name"), "old");
  EXPECT_FALSE(live.HasKey("later"));
  EXPECT_TRUE(live.SetInt("coin", 7)) << "the store goes on as before";
  PrefStore reopened(live.Path());
  EXPECT_EQ(reopened.GetInt("coin"), 7);

  LogCapture log;
  Spoil(folder.File("spoiled"));
  EXPECT_FALSE(live.RestoreSnapshot(folder.File("spoiled")));
  EXPECT_EQ(live.GetInt("coin"), 7) << "a failed restore changes nothing";
  EXPECT_EQ(live.GetString("name"), "old");
}

// The rolling backups after saves at these times: the newest at most 5 minutes old, the hour
// one taken from it when an hour old, the day one taken from the hour one when a day old.
TEST(SaveBackups, MoveAlongByAge) {
  constexpr int64_t kMin = 60, kHour = 3600, kDay = 86400;
  constexpr int64_t kNone = -1;
  struct Step {
    int64_t now;
    int64_t recent, hour, day;  // when each was taken after the save at `now`
  };
  const Step steps[] = {
      {0, 0, kNone, kNone},
      {4 * kMin, 0, kNone, kNone},  // not due: the recent one is 4 minutes old
      {5 * kMin, 5 * kMin, 0, kNone},
      {7 * kMin, 5 * kMin, 0, kNone},
      {10 * kMin, 10 * kMin, 0, kNone},  // the hour one is not an hour old: recent is replaced
      {kHour, kHour, 10 * kMin, 0},
      {kHour + 5 * kMin, kHour + 5 * kMin, 10 * kMin, 0},
      {2 * kHour, 2 * kHour, kHour + 5 * kMin, 0},
      {kDay, kDay, 2 * kHour, kHour + 5 * kMin},
      {kDay + 2 * kHour, kDay + 2 * kHour, kDay, 2 * kHour},
      {3 * kDay, 3 * kDay, kDay + 2 * kHour, kDay},                      // back after two days away
      {3 * kDay - kHour, 3 * kDay - kHour, 3 * kDay, kDay + 2 * kHour},  // the clock set back
  };
  TempFolder folder;
  PrefStore live(PrefStore::FileIn(folder.path()));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.now);
    ASSERT_TRUE(live.SetString("saved_at", std::to_string(s.now)));
    {
      SaveBackups backups(live);  // each time from the files, as after a restart
      const bool due = backups.Due(s.now);
      EXPECT_EQ(due, s.recent == s.now);
      if (due) {
        ASSERT_TRUE(backups.Renew(s.now));
      }
    }
    SaveBackups read(live);
    const int64_t expected[] = {s.recent, s.hour, s.day};
    for (size_t i = 0; i < SaveBackups::kSlots.size(); ++i) {
      SCOPED_TRACE(SaveBackups::kSlots[i].name);
      if (expected[i] == kNone) {
        EXPECT_FALSE(fs::exists(read.PathOf(i)));
        continue;
      }
      EXPECT_EQ(read.TakenAt(i), expected[i]);
      std::unique_ptr<PrefStore> copy = PrefStore::OpenSnapshot(read.PathOf(i));
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->GetString("saved_at"), std::to_string(expected[i])) << "the file moved too";
    }
  }
}

// A new snapshot waits beside the others until it has settled; only then it takes its place.
TEST(SaveBackups, APreparedSnapshotIsPublishedWhenItHasSettled) {
  TempFolder folder;
  PrefStore live(PrefStore::FileIn(folder.path()));
  SaveBackups backups(live);
  live.SetInt("v", 1);
  ASSERT_TRUE(backups.Renew(0));
  live.SetInt("v", 2);
  ASSERT_TRUE(backups.Due(300));
  ASSERT_TRUE(backups.Prepare(300));
  EXPECT_FALSE(backups.Due(400)) << "one waits already";
  EXPECT_FALSE(backups.ReadyToPublish(300 + SaveBackups::kSettle - 1));
  EXPECT_EQ(backups.TakenAt(0), 0);
  EXPECT_EQ(PrefStore::OpenSnapshot(backups.PathOf(0))->GetInt("v"), 1);
  {
    SaveBackups restarted(live);  // a prepared one outlives the run that made it
    EXPECT_TRUE(restarted.ReadyToPublish(330));
    ASSERT_TRUE(restarted.Publish(330));
  }
  SaveBackups read(live);
  EXPECT_EQ(read.TakenAt(0), 300);
  EXPECT_EQ(read.TakenAt(1), 0);
  EXPECT_EQ(PrefStore::OpenSnapshot(read.PathOf(0))->GetInt("v"), 2);
  EXPECT_FALSE(fs::exists(read.PreparedPath()));
  EXPECT_FALSE(read.Publish(400)) << "nothing waits";
}

TEST(SaveBackups, TheNewestGoodOneComesBack) {
  TempFolder folder;
  PrefStore live(PrefStore::FileIn(folder.path()));
  SaveBackups backups(live);
  for (int64_t t : {0, 300, 3600}) {  // day: 0, hour: 300, recent: 3600
    live.SetInt("taken", static_cast<int32_t>(t));
    ASSERT_TRUE(backups.Renew(t));
  }
  live.SetInt("taken", -1);
  auto accept_all = [](PrefStore&) { return true; };

  live.SetInt("taken", 4000);
  ASSERT_TRUE(backups.Prepare(4000));  // not published yet, but the newest
  live.SetInt("taken", -1);

  auto restored = backups.RestoreNewestGood(accept_all);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->path, backups.PreparedPath());
  EXPECT_EQ(restored->taken_at, 4000);
  EXPECT_EQ(live.GetInt("taken"), 4000);

  LogCapture log;
  Spoil(backups.PreparedPath());
  restored = backups.RestoreNewestGood(accept_all);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->path, backups.PathOf(0));
  EXPECT_EQ(restored->taken_at, 3600);
  EXPECT_EQ(live.GetInt("taken"), 3600);

  Spoil(backups.PathOf(0));
  restored = backups.RestoreNewestGood(accept_all);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->path, backups.PathOf(1));
  EXPECT_EQ(live.GetInt("taken"), 300);

  auto not_300 = [](PrefStore& copy) { return copy.GetInt("taken") != 300; };
  restored = backups.RestoreNewestGood(not_300);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->path, backups.PathOf(2));
  EXPECT_EQ(live.GetInt("taken"), 0);

  live.SetInt("taken", 42);
  EXPECT_FALSE(backups.RestoreNewestGood([](PrefStore&) { return false; }));
  EXPECT_EQ(live.GetInt("taken"), 42) << "nothing good: the store stays as it is";
}

}  // namespace
}  // namespace tolm
