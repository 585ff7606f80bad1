// The saved game: the 111 saved fields of GameVarRecord through the tamper-evident store.
#include <charconv>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/TamperStore.h"
#include "state/GameVar.h"
#include "state/SavedGame.h"

namespace tolm {
namespace {

// Not owned: AttachStore sets it, and the save functions reach the store through it.
TamperStore* g_store = nullptr;
bool g_rescue_tried = false;  // for the attached store
// Outcome of the last rescue, held until TakeSaveRescue collects it.
SaveRescue g_rescue = SaveRescue::None;

// Slot 0 of both arrays stays empty so that the index is the mission number.
struct MissionKeys {
  std::array<std::string, kMissionCount + 1> kills;   // KILLSU_REWARD_LEVEL_k
  std::array<std::string, kMissionCount + 1> levels;  // mission_k_level
  MissionKeys() {
    for (int k = 1; k <= kMissionCount; ++k) {
      kills[k] = "KILLSU_REWARD_LEVEL_" + std::to_string(k);
      levels[k] = "mission_" + std::to_string(k) + "_level";
    }
  }
};

// Every saved field under its key, in the order of the save. uint64 fields are stored as decimal
// text, int32 fields as integers, flags as the integers 1 and 0.
template <class Record, class Visit>
void ForEachSaved(Record& r, Visit&& visit) {
  // Built on the first call and kept for the whole run, so views of these keys stay valid after
  // the visit.
  static const MissionKeys keys;
  // Saving, loading and the whole-save check all walk this list, so they cannot disagree on keys.
  // A renamed key makes Load miss the old value. An added one makes older saves fail
  // HoldsWholeSave, and the field needs its reset in Nothing too.
  visit("coin", r.coin);
  visit("bosuk", r.bosuk);
  visit("time_deep_index", r.time_deep_index);
  visit("deep_level", r.deep_level);
  visit("jaksal_level", r.jaksal_level);
  visit("jaksal_power_level", r.jaksal_power_level);
  visit("jaksal_mess_level", r.jaksal_mess_level);
  visit("jaksal_up_level", r.jaksal_up_level);
  visit("jaksal_cool_level", r.jaksal_cool_level);
  visit("o2_sort_level", r.o2_sort_level);
  visit("o2_level", r.o2_level);
  visit("line_sort_level", r.line_sort_level);
  visit("line_level", r.line_level);
  visit("sheep_sort", r.sheep_sort);
  visit("sheep_capa_level", r.sheep_capa_level);
  visit("cri_rate_level", r.cri_rate_level);
  visit("cri_p_level", r.cri_p_level);
  visit("giftbox_rate_level", r.giftbox_rate_level);
  visit("curr_jaksal_mess", r.curr_jaksal_mess);
  visit("current_kill_fish_num", r.current_kill_fish_num);
  for (int k = 1; k <= kMissionCount; ++k) visit(keys.kills[k], r.KILLSU_REWARD_LEVEL[k]);
  for (int k = 1; k <= kMissionCount; ++k) visit(keys.levels[k], r.mission_level[k]);
  visit("GLASS", r.GLASS);
  visit("SHOES", r.SHOES);
  visit("CAP", r.CAP);
  visit("LIGHT", r.LIGHT);
  visit("TOLM_JAKSAL", r.TOLM_JAKSAL);
  visit("CROWN", r.CROWN);
  visit("total_catch_fish_num", r.total_catch_fish_num);
  visit("free_bosuk_time", r.free_bosuk_time);
  visit("FREE_BOSUK_COUNING", r.FREE_BOSUK_COUNING);
  visit("KILLSU_300m_DEEP_LEVEL_15", r.KILLSU_300m_DEEP_LEVEL_15);
  visit("KILLSU_1080m_DEEP_LEVEL_54", r.KILLSU_1080m_DEEP_LEVEL_54);
  visit("KILLSU_2040m_DEEP_LEVEL_102", r.KILLSU_2040m_DEEP_LEVEL_102);
  visit("KILLSU_3000m_DEEP_LEVEL_150", r.KILLSU_3000m_DEEP_LEVEL_150);
  visit("KILLSU_4080m_DEEP_LEVEL_204", r.KILLSU_4080m_DEEP_LEVEL_204);
  visit("KILL_BOSS", r.KILL_BOSS);
}

// The visitors receive references, const ones when saving. Stripping both lets the type tests
// compare with plain uint64_t, bool and int32_t.
template <class T>
using Plain = std::remove_cv_t<std::remove_reference_t<T>>;

TamperStore* StoreFor(const char* operation) {
  if (!g_store) LogError("GameVar.{}: no store is attached; nothing done", operation);
  return g_store;
}

// How a field is stored, and its value as the check reads it.
template <class T>
SavedValue ValueOf(std::string_view key, const T& field) {
  using P = Plain<T>;
  // These branches must store each type as Save does. A field of a fourth type stops the build at
  // the static_assert.
  if constexpr (std::is_same_v<P, uint64_t>) {
    return {key, TamperStore::Kind::String, std::to_string(field)};
  } else if constexpr (std::is_same_v<P, bool>) {
    return {key, TamperStore::Kind::Int, field ? "1" : "0"};
  } else {
    static_assert(std::is_same_v<P, int32_t>);
    return {key, TamperStore::Kind::Int, std::to_string(field)};
  }
}

// A store that had to start afresh over a damaged file gets the newest backup that holds a whole
// save, before anything reads it; once per attached store, and only while nothing was saved into
// the fresh one.
void RescueDamagedSave(TamperStore& store) {
  if (g_rescue_tried || !store.Plain().StartedOverDamagedFile()) return;
  // Set before the work, so a rescue that fails is not tried again by the next Load.
  g_rescue_tried = true;
  // A whole save here was written after the fresh start, and a backup would replace that newer
  // progress.
  if (HoldsWholeSave(store)) return;
  SaveBackups backups(store.Plain());
  // A backup must pass the same whole-save test, with the snapshot read through this store's own
  // checks.
  const auto restored = backups.RestoreNewestGood(
      [&store](PrefStore& snapshot) { return HoldsWholeSave(store.Over(snapshot)); });
  g_rescue = restored ? SaveRescue::FromBackup : SaveRescue::NoBackup;
  if (!restored)
    LogError("GameVar.Load: the damaged save had no good backup; the game starts afresh");
}

}  // namespace

std::vector<SavedValue> SavedValues(const GameVarRecord& r) {
  std::vector<SavedValue> values;
  values.reserve(111);
  ForEachSaved(r, [&values](std::string_view key, const auto& field) {
    values.push_back(ValueOf(key, field));
  });
  return values;
}

// Writes a list made by SavedValues, or one of the same form, in a single batch. Numbers arrive as
// text and are parsed back before storing.
bool WriteSavedValues(TamperStore& store, const std::vector<SavedValue>& values) {
  PrefStore::Batch batch(store.Plain());
  bool written = true;
  for (const SavedValue& v : values) {
    if (v.kind == TamperStore::Kind::String) {
      // The write stands left of the && so that it still runs after an earlier one has failed.
      written = store.SetString(v.key, v.value) && written;
      continue;
    }
    int32_t number = 0;
    const auto [end, error] =
        std::from_chars(v.value.data(), v.value.data() + v.value.size(), number);
    // The whole text must be one int32: "12x" stops before the end, and a number that is too large
    // sets the error.
    if (error != std::errc() || end != v.value.data() + v.value.size() || v.value.empty()) {
      LogError("Saved value {} is no integer: {}", v.key, v.value);
      return false;  // the batch keeps nothing
    }
    written = store.SetInt(v.key, number) && written;
  }
  // True needs both the commit and each single write to succeed.
  return batch.Commit() && written;
}

bool HoldsWholeSave(const TamperStore& store) {
  bool whole = true;
  // Only the field types of this record matter, as they tell which kind each key must have; its
  // values are not compared.
  const GameVarRecord defaults;
  ForEachSaved(defaults, [&](std::string_view key, const auto& field) {
    // After the first key that fails, the remaining ones are no longer looked up.
    if (whole) whole = store.Holds(key, ValueOf(key, field).kind);
  });
  return whole;
}

// Reading clears the result, so one rescue is reported to one caller.
SaveRescue TakeSaveRescue() {
  const SaveRescue rescue = g_rescue;
  g_rescue = SaveRescue::None;
  return rescue;
}

void GameVarRecord::AttachStore(TamperStore* store) {
  g_store = store;
  // Another store may have its own damaged file, so it gets its own attempt.
  g_rescue_tried = false;
}

TamperStore* GameVarRecord::AttachedStore() {
  return g_store;
}

bool GameVarRecord::Save() const {
  TamperStore* store = StoreFor("Save");
  if (!store) return false;
  // Opened before the first write, so that the fields are committed together.
  PrefStore::Batch batch(store->Plain());
  ForEachSaved(*this, [store](std::string_view key, const auto& field) {
    using T = Plain<decltype(field)>;
    // Load undoes these branches one by one, so a change in how a type is stored has to be made
    // there and in ValueOf as well.
    if constexpr (std::is_same_v<T, uint64_t>) {
      store->SetString(key, std::to_string(field));
    } else if constexpr (std::is_same_v<T, bool>) {
      store->SetInt(key, field ? 1 : 0);
    } else {
      static_assert(std::is_same_v<T, int32_t>);
      store->SetInt(key, field);
    }
  });
  return batch.Commit();
}

bool GameVarRecord::Load() {
  TamperStore* store = StoreFor("Load");
  if (!store) return false;
  // Has to come before the batch and the first read, so that the fields are filled from the
  // restored backup.
  RescueDamagedSave(*store);
  // One read transaction: every value comes from the same save.
  PrefStore::Batch batch(store->Plain());
  ForEachSaved(*this, [store](std::string_view key, auto& field) {
    using T = Plain<decltype(field)>;
    if constexpr (std::is_same_v<T, uint64_t>) {
      // The field's own value is the fallback, so a missing key parses back to what the field
      // already holds.
      const std::string text = store->GetString(key, std::to_string(field));
      uint64_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The field is assigned only when the whole text was a number. "12a" or a value beyond 64
      // bits leaves it untouched.
      if (error == std::errc() && end == text.data() + text.size()) {
        field = value;
      } else {
        LogError("GameVar.Load: {} holds no decimal number; kept {}", key, field);
      }
    } else if constexpr (std::is_same_v<T, bool>) {
      // The fallback is 0 and not the current value, so a flag that was true turns false when its
      // key is missing.
      field = store->GetInt(key, 0) == 1;
    } else {
      static_assert(std::is_same_v<T, int32_t>);
      field = store->GetInt(key, field);
    }
  });
  return batch.Commit();
}

bool GameVarRecord::setBool(std::string_view key, bool value) {
  TamperStore* store = StoreFor("setBool");
  return store && store->SetInt(key, value ? 1 : 0);
}

// Resets by hand the fields that ForEachSaved lists, so the two must be kept in step. Settings,
// mission goals and the flags of a running dive are left alone.
void GameVarRecord::Nothing() {
  coin = 0;
  bosuk = 0;
  time_deep_index = deep_level = jaksal_level = jaksal_power_level = jaksal_mess_level =
      jaksal_up_level = 1;
  jaksal_cool_level = 1;
  o2_sort_level = o2_level = line_sort_level = line_level = sheep_sort = sheep_capa_level =
      cri_rate_level = cri_p_level = 1;
  giftbox_rate_level = 1;
  // Must follow the reset of jaksal_mess_level, from which the capacity is worked out: 1 * 5 + 95
  // = 100.
  curr_jaksal_mess = get_jaksal_mess();
  current_kill_fish_num = 0;
  KILLSU_REWARD_LEVEL.fill(0);
  mission_level.fill(0);
  GLASS = SHOES = CAP = LIGHT = TOLM_JAKSAL = CROWN = false;
  total_catch_fish_num = 0;
  free_bosuk_time = 0;
  FREE_BOSUK_COUNING = false;
  KILLSU_300m_DEEP_LEVEL_15 = KILLSU_1080m_DEEP_LEVEL_54 = KILLSU_2040m_DEEP_LEVEL_102 =
      KILLSU_3000m_DEEP_LEVEL_150 = KILLSU_4080m_DEEP_LEVEL_204 = 0;
  KILL_BOSS = false;
}

}  // namespace tolm
