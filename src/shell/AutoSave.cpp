/*
 * Compares the game state of each frame with the frame before and saves when the difference looks
 * like a purchase, or when the period has run out and a value differs from the last save. Look
 * supplies the marks, Bought judges them, and SaveNow writes and leaves any slow backup work in
 * backup_step_ for a later LateUpdate. Start has to come first, because it takes the marks and
 * values those comparisons begin with. g_told carries a message across a scene load, from
 * TellAtPlayStart to the next Start.
 */
#include "shell/AutoSave.h"

#include <optional>

#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/TamperStore.h"
#include "platform/store/WallClock.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

namespace {

std::optional<Bilingual> g_told;  // waiting for the next play scene

constexpr Bilingual kRestored = {"저장이 손상되어 백업으로 되돌렸습니다",
                                 "Your save was damaged, so the backup was restored"};
constexpr Bilingual kNoBackup = {"저장이 손상되어 새로 시작합니다",
                                 "Your save was damaged, so a new game starts"};

}  // namespace

void TellAtPlayStart(Bilingual message) {
  g_told = message;
}

AutoSave::AutoSave() = default;
AutoSave::~AutoSave() = default;

void AutoSave::Start() {
  if (!aUIManager) aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  if (TamperStore* store = GameVarRecord::AttachedStore())
    backups_ = std::make_unique<SaveBackups>(store->Plain());
  // Without this first look, levels loaded from a save would be compared with zeroes and pass for
  // a purchase in the first frame.
  last_ = Look();
  saved_ = SavedValues(GameVar);

  // A rescued save matters more than anything else waiting to be told.
  const std::optional<Bilingual> told = g_told;
  // Emptied before the return below, so a message is used up even when a rescue takes its place or
  // there is no UI manager to show it.
  g_told.reset();
  const SaveRescue rescue = TakeSaveRescue();
  if (!aUIManager) return;
  if (rescue == SaveRescue::NoBackup) {
    aUIManager->Alert(kNoBackup.Pick());
  } else if (rescue == SaveRescue::FromBackup) {
    aUIManager->AlertSuccess(kRestored.Pick());
  } else if (told) {
    aUIManager->AlertSuccess(told->Pick());
  }
}

AutoSave::Marks AutoSave::Look() {
  const GameVarRecord& g = GameVar;
  Marks m;
  m.coin = g.coin;
  m.bosuk = g.bosuk;
  m.levels = {g.jaksal_level,  g.jaksal_power_level, g.jaksal_mess_level, g.jaksal_up_level,
              g.o2_sort_level, g.o2_level,           g.line_sort_level,   g.line_level,
              g.sheep_sort,    g.sheep_capa_level,   g.cri_rate_level,    g.cri_p_level};
  m.small = {g.jaksal_cool_level,
             g.giftbox_rate_level,
             g.GLASS,
             g.SHOES,
             g.CAP,
             g.LIGHT,
             g.TOLM_JAKSAL,
             g.CROWN};
  // Tiers count from 1 and follow the eight entries above: k = 1 goes to small[8], and the last
  // tier fills the last slot.
  for (int k = 1; k <= kMissionCount; ++k) m.small[7 + k] = g.mission_level[k];
  return m;
}

bool AutoSave::Bought(const Marks& before, const Marks& after) {
  bool rose = false;
  for (size_t i = 0; i < after.levels.size(); ++i) {
    // One fall outweighs every rise: coin going from 500 to 0 while a level drops from 3 to 1 is
    // no purchase.
    if (after.levels[i] < before.levels[i]) return false;
    rose = rose || after.levels[i] > before.levels[i];
  }
  for (size_t i = 0; i < after.small.size(); ++i) {
    if (after.small[i] < before.small[i]) return false;
    rose = rose || after.small[i] > before.small[i];
  }
  return rose || after.coin < before.coin || after.bosuk < before.bosuk;
}

bool AutoSave::SaveNow() {
  // Restarted before the refusals below, so a refused timed save waits a whole period instead of
  // being tried again every frame.
  since_save_ = 0;
  if (GameVar.debug) return false;
  if (const Application* app = scene().services().app; app && app->quitRequested()) return false;
  if (!GameVarRecord::AttachedStore() || !GameVar.Save()) return false;
  saved_ = SavedValues(GameVar);
  if (backups_) {
    const int64_t now = LocalWallClock().Now();
    if (backups_->ReadyToPublish(now)) {
      backup_step_ = Step::Publish;
    } else if (backups_->Due(now)) {
      backup_step_ = Step::Prepare;
    }
  }
  return true;
}

void AutoSave::LateUpdate() {
  const Marks now = Look();
  const bool bought = Bought(last_, now);
  last_ = now;
  since_save_ += scene().clock().deltaTime();
  if (bought) {
    SaveNow();
    // Leaving here keeps backup_step_ for the next frame, so a save and a backup step do not share
    // one.
    return;
  }
  if (since_save_ >= period) {
    // Nothing new to lose: no write (and no wear) for an idle half minute.
    if (SavedValues(GameVar) == saved_) {
      since_save_ = 0;
    } else {
      SaveNow();
      return;
    }
  }
  const Step step = backup_step_;
  backup_step_ = Step::None;
  if (!backups_ || step == Step::None) return;
  if (step == Step::Prepare) {
    backups_->Prepare(LocalWallClock().Now());
  } else {
    backups_->Publish(LocalWallClock().Now());
  }
}

}  // namespace tolm
