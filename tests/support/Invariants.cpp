/*
 * Checks that play changes GameVar only in ways the game's rules explain, by comparing it with
 * before_, the copy kept from the previous check, and returns a line of text for each breach.
 * Check takes the play events counted since then; the money check must match the change in coin
 * exactly against rewards, purchases and gem exchanges, while the others look for falling progress
 * and impossible stock or boosts. The copy and the event count have to move on together, so Check
 * belongs after every frame, and Rebase restarts both when a test changes the state itself.
 */
#include "support/Invariants.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/StorePop.h"
#include "shell/UIManager.h"
#include "state/Format.h"
#include "state/Tags.h"
#include "world/FishTables.h"

namespace tolm::test {

namespace {

using Level = uint64_t GameVarRecord::*;
using SmallLevel = int32_t GameVarRecord::*;
using Price = uint64_t (GameVarRecord::*)() const;

// Levels, kinds and counters that only grow.
constexpr std::array<std::pair<Level, const char*>, 15> kGrowing = {{
    {&GameVarRecord::jaksal_level, "harpoon kind"},
    {&GameVarRecord::jaksal_power_level, "harpoon power level"},
    {&GameVarRecord::jaksal_mess_level, "capacity level"},
    {&GameVarRecord::jaksal_up_level, "production level"},
    {&GameVarRecord::o2_sort_level, "oxygen tank kind"},
    {&GameVarRecord::o2_level, "oxygen level"},
    {&GameVarRecord::line_sort_level, "rope kind"},
    {&GameVarRecord::line_level, "rope level"},
    {&GameVarRecord::sheep_sort, "boat kind"},
    {&GameVarRecord::sheep_capa_level, "storage level"},
    {&GameVarRecord::cri_rate_level, "critical chance level"},
    {&GameVarRecord::cri_p_level, "critical power level"},
    {&GameVarRecord::deep_level, "best step"},
    {&GameVarRecord::time_deep_index, "time-mode index"},
    {&GameVarRecord::total_catch_fish_num, "fish in the boat"},
}};
// The 32-bit counters need their own table because their member pointers have another type. The
// sizes of these arrays are written by hand: one larger than its rows still compiles and leaves
// null member pointers at the end.
constexpr std::array<std::pair<SmallLevel, const char*>, 7> kGrowingSmall = {{
    {&GameVarRecord::jaksal_cool_level, "delay level"},
    {&GameVarRecord::giftbox_rate_level, "gift-box level"},
    {&GameVarRecord::KILLSU_300m_DEEP_LEVEL_15, "catches at step 15"},
    {&GameVarRecord::KILLSU_1080m_DEEP_LEVEL_54, "catches at step 54"},
    {&GameVarRecord::KILLSU_2040m_DEEP_LEVEL_102, "catches at step 102"},
    {&GameVarRecord::KILLSU_3000m_DEEP_LEVEL_150, "catches at step 150"},
    {&GameVarRecord::KILLSU_4080m_DEEP_LEVEL_204, "catches at step 204"},
}};
constexpr std::array<std::pair<bool GameVarRecord::*, const char*>, 7> kOwned = {{
    {&GameVarRecord::GLASS, "goggles"},
    {&GameVarRecord::SHOES, "flippers"},
    {&GameVarRecord::CAP, "cap"},
    {&GameVarRecord::LIGHT, "lantern"},
    {&GameVarRecord::TOLM_JAKSAL, "gold trident"},
    {&GameVarRecord::CROWN, "gold crown"},
    {&GameVarRecord::KILL_BOSS, "boss killed"},
}};

// The money-priced upgrade rows: level and price of its next level.
struct MoneyRow {
  // The number in the price method's name, used only in failure messages.
  int n;
  Level level;
  // Takes no level but reads it from the record, which is why Spent raises the level on a copy.
  Price price;
};
constexpr std::array<MoneyRow, 7> kMoneyRows = {{
    {1, &GameVarRecord::jaksal_power_level, &GameVarRecord::getUpgradePrice_1},
    {2, &GameVarRecord::jaksal_mess_level, &GameVarRecord::getUpgradePrice_2},
    {3, &GameVarRecord::jaksal_up_level, &GameVarRecord::getUpgradePrice_3},
    {5, &GameVarRecord::o2_level, &GameVarRecord::getUpgradePrice_5},
    {6, &GameVarRecord::line_level, &GameVarRecord::getUpgradePrice_6},
    {7, &GameVarRecord::cri_rate_level, &GameVarRecord::getUpgradePrice_7},
    {9, &GameVarRecord::sheep_capa_level, &GameVarRecord::getUpgradePrice_9},
}};

struct Tool {
  Level kind;
  // Given the kind already owned, returns the price of the next one.
  uint64_t (GameVarRecord::*price)(uint64_t) const;
  const char* name;
};
// The rope kind has no price here; a change in it is watched only by kGrowing.
constexpr std::array<Tool, 3> kTools = {{
    {&GameVarRecord::jaksal_level, &GameVarRecord::getDoguPrice_1, "harpoon"},
    {&GameVarRecord::o2_sort_level, &GameVarRecord::getDoguPrice_5, "oxygen tank"},
    {&GameVarRecord::sheep_sort, &GameVarRecord::getDoguPrice_9, "boat"},
}};

// What one hit, kill, float catch and coin pickup pay in a state.
struct Rewards {
  uint64_t hit, kill, fish_float, coin;
};
// Works out the pay from the record alone. With power level 7 and a hit factor of 2, a hit pays
// 14, a coin pickup 42 and a float catch 3, as the halving rounds down.
Rewards RewardsIn(const GameVarRecord& g) {
  const uint64_t step = g.target_deep_level;
  const uint64_t hit = g.jaksal_power_level * HitMoneyFactor(step);
  return {hit, step * KillMoneyFactor(step), g.jaksal_power_level / 2, 3 * hit};
}

std::string Money(uint64_t n) {
  return FormatThousands(n);
}

}  // namespace

Invariants::Invariants(Scene& scene) : scene_(&scene), events_(scene) {
  Rebase();
}

// Makes the present state the new baseline and skips the events that led to it, so changes made by
// the test itself are not reported as breaches.
void Invariants::Rebase() {
  before_ = GameVar;
  events_.Skip();
  store_object_.reset();
  play_scene_ = scene_->FindWithTag(tags::kBGManager);
}

// Works out from the levels gained what the purchases must have cost, and adds their names to
// `what`. A level that went from 3 to 5 costs the price at 3 plus the price at 4; one that fell
// costs nothing here.
uint64_t Invariants::Spent(std::string& what) const {
  uint64_t spent = 0;
  for (const MoneyRow& row : kMoneyRows) {
    // A fresh copy for each row, so raising one level cannot affect another row's price.
    GameVarRecord at = before_;
    for (; at.*row.level < GameVar.*row.level; ++(at.*row.level)) {
      spent += (at.*row.price)();
      what += " upgrade " + std::to_string(row.n) + " at level " + std::to_string(at.*row.level);
    }
  }
  for (const Tool& tool : kTools) {
    uint64_t from = before_.*tool.kind;
    const uint64_t to = GameVar.*tool.kind;
    // The gold trident raises the harpoon kind for gems.
    if (tool.kind == &GameVarRecord::jaksal_level && GameVar.TOLM_JAKSAL && !before_.TOLM_JAKSAL)
      ++from;
    // If the harpoon goes from kind 2 to 4 in the frame that brings the trident, `from` already
    // stands at 3 and only the price after kind 3 is counted.
    for (; from < to; ++from) {
      spent += (before_.*tool.price)(from);
      what += std::string(" ") + tool.name + " after kind " + std::to_string(from);
    }
  }
  return spent;
}

StorePop* Invariants::Store() {
  // Looked up again until found, then kept until Rebase or until the handle is empty. Null means
  // no exchange can be offered yet.
  if (!store_object_) {
    store_ = nullptr;
    auto* ui = scene_->FindComponentWithTag<UIManager>(tags::kUIManager);
    if (!ui || !ui->StorePop) return nullptr;
    store_object_ = ui->StorePop;
    store_ = ui->StorePop->GetComponent<StorePop>();
  }
  return store_;
}

// Looks for one combination of rewards, exchange and spending that gives exactly the change in
// coin, and reports a breach only when none fits.
void Invariants::CheckMoney(const PlayEventCounts& e, std::vector<std::string>& out) {
  std::string bought;
  const uint64_t spent = Spent(bought);
  // The exchange pays what its screen offered, for the gems it took.
  std::vector<uint64_t> exchanges = {0};
  StorePop* store = Store();
  // Negative when gems were gained, in which case no offer with a positive price fits.
  const int32_t gems_gone = before_.bosuk - GameVar.bosuk;
  const bool shown = store && store->gameObject().activeSelf();
  // The store may close in the frame of the exchange, so having been shown at the previous check
  // is enough.
  if (store && (shown || store_shown_)) {
    const std::array<std::pair<int32_t, uint64_t>, 3> offers = {
        {{store->price_bosuk_3_1, store->reward_3_1},
         {store->price_bosuk_3_2, store->reward_3_2},
         {store->price_bosuk_3_3, store->reward_3_3}}};
    // At least, not exactly, because other gem purchases may fall in the same frame. With offers
    // at 10, 50 and 100 and 60 gems gone, the first two are possible. Each is tried alone, so one
    // exchange per check is accepted.
    for (auto [gems, money] : offers)
      if (gems_gone >= gems) exchanges.push_back(money);
  }

  const Rewards then = RewardsIn(before_), now = RewardsIn(GameVar);
  const uint64_t change = GameVar.coin - before_.coin;  // modulo 2^64, like the money itself
  // Stored only after the test above has used the previous value.
  store_shown_ = shown;
  // An upgrade or a new step within the frame changes what events pay, and the order is not known.
  // Each bit therefore picks the old or the new rate for one kind of event: 5 pays hits and float
  // catches at the new rate, kills and coins at the old.
  for (int pick = 0; pick < 16; ++pick) {
    const Rewards& h = pick & 1 ? now : then;
    const Rewards& k = pick & 2 ? now : then;
    const Rewards& f = pick & 4 ? now : then;
    const Rewards& c = pick & 8 ? now : then;
    const uint64_t paid =
        e.hits * h.hit + e.kills * k.kill + e.floats * f.fish_float + e.coins * c.coin;
    for (uint64_t exchange : exchanges) {
      if (paid + exchange - spent != change) continue;
      // The match above is modulo 2^64, so overspending also matches: with 10 coins, no pay and 30
      // spent, the change fits although the balance wrapped.
      if (spent > before_.coin + paid + exchange)
        out.push_back("frame " + std::to_string(frame_) + ": money wrapped paying" + bought);
      seen_.hits += e.hits;
      seen_.kills += e.kills;
      seen_.floats += e.floats;
      seen_.coins += e.coins;
      seen_.exchanges += exchange != 0;
      return;
    }
  }
  // The size less one leaves out the 0 that stands for no exchange.
  out.push_back("frame " + std::to_string(frame_) + ": money went from " + Money(before_.coin) +
                " to " + Money(GameVar.coin) + " with " + std::to_string(e.hits) + " hits (" +
                Money(then.hit) + "), " + std::to_string(e.kills) + " kills (" + Money(then.kill) +
                "), " + std::to_string(e.floats) + " float catches, " + std::to_string(e.coins) +
                " coin pickups, " + std::to_string(exchanges.size() - 1) +
                " possible exchanges and" + (bought.empty() ? " nothing bought" : bought) +
                " at step " + std::to_string(before_.target_deep_level) + "->" +
                std::to_string(GameVar.target_deep_level));
}

void Invariants::CheckNeverFalls(std::vector<std::string>& out) const {
  const std::string at = "frame " + std::to_string(frame_) + ": ";
  for (auto [field, name] : kGrowing)
    if (GameVar.*field < before_.*field)
      out.push_back(at + name + " fell from " + std::to_string(before_.*field) + " to " +
                    std::to_string(GameVar.*field));
  for (auto [field, name] : kGrowingSmall)
    if (GameVar.*field < before_.*field)
      out.push_back(at + name + " fell from " + std::to_string(before_.*field) + " to " +
                    std::to_string(GameVar.*field));
  for (auto [flag, name] : kOwned)
    if (before_.*flag && !(GameVar.*flag)) out.push_back(at + name + " was lost");
  // Mission numbers start at 1, and the last one is included.
  for (int k = 1; k <= kMissionCount; ++k) {
    if (GameVar.mission_level[k] < before_.mission_level[k])
      out.push_back(at + "mission " + std::to_string(k) + " tier fell");
    if (GameVar.KILLSU_REWARD_LEVEL[k] < before_.KILLSU_REWARD_LEVEL[k])
      out.push_back(at + "mission " + std::to_string(k) + " counter fell");
  }
}

void Invariants::CheckStockAndBoosts(std::vector<std::string>& out) const {
  const std::string at = "frame " + std::to_string(frame_) + ": ";
  // Taken from the present state, so a capacity upgrade in this frame already counts.
  const uint64_t capacity = GameVar.get_jaksal_total_mess();
  if (GameVar.curr_jaksal_mess > capacity)
    out.push_back(at + "harpoon stock " + std::to_string(GameVar.curr_jaksal_mess) +
                  " above the capacity " + std::to_string(capacity));
  // Adding the boosts counts how many are on; more than one of a group is a breach.
  const int power = GameVar.POWER_2BE + GameVar.POWER_5BE + GameVar.POWER_10BE;
  const int automatic = GameVar.AUTO_TOUCH_TIME_1M + GameVar.AUTO_TOUCH_TIME_5M;
  if (power > 1) out.push_back(at + std::to_string(power) + " power boosts at once");
  if (automatic > 1) out.push_back(at + "both auto-shooting boosts at once");
}

std::vector<std::string> Invariants::Check() {
  ++frame_;
  std::vector<std::string> broken;
  // Outside the play scene nothing is checked. The frame in which the scene is found again only
  // sets the baseline, and checks begin with the next one.
  if (!play_scene_) {
    seen_.reloads += scene_->FindWithTag(tags::kBGManager) != nullptr;
    Rebase();
    return broken;
  }
  ++seen_.frames;
  const PlayEventCounts events = events_.Take();
  CheckMoney(events, broken);
  CheckNeverFalls(broken);
  CheckStockAndBoosts(broken);
  // Subtracting the minimum gives the levels gained and cannot wrap: 5 to 7 adds 2, 7 to 5 adds 0.
  for (const MoneyRow& row : kMoneyRows)
    seen_.upgrade_levels += GameVar.*row.level - std::min(GameVar.*row.level, before_.*row.level);
  for (const Tool& tool : kTools)
    seen_.tool_kinds += GameVar.*tool.kind - std::min(GameVar.*tool.kind, before_.*tool.kind);
  // Moves on even after a breach, so each one is reported once and not in every later frame.
  before_ = GameVar;
  return broken;
}

}  // namespace tolm::test
