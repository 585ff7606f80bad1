#pragma once
// The per-step data of the dive: how many fish swim, how many catches unlock the next step, the
// health of one fish, the target names in both languages, the fish template, the spawn x of
// normal and big fish, and the money bands of hits, kills and gift boxes. Steps outside a table
// read as 0 or the empty text.
#include <cstdint>
#include <string>
#include <vector>

namespace tolm {

class StageTables {
 public:
  // The one set of tables, filled on first use and never changed.
  static const StageTables& Get();

  static constexpr uint64_t kEntries = 247;  // steps 0 (surface) to 246

  std::vector<int32_t> fish_num;      // spawn cap
  std::vector<std::string> name_kr;   // Korean target name
  std::vector<std::string> name_en;   // English target name
  std::vector<uint64_t> fish_energy;  // health of one fish
  std::vector<int32_t> kill_num;      // catch goal

  int32_t Cap(uint64_t step) const { return At(fish_num, step); }
  int32_t Goal(uint64_t step) const { return At(kill_num, step); }
  uint64_t Health(uint64_t step) const { return At(fish_energy, step); }
  const std::string& NameKr(uint64_t step) const;
  const std::string& NameEn(uint64_t step) const;

 private:
  StageTables();
  template <class T>
  static T At(const std::vector<T>& table, uint64_t step) {
    return step < table.size() ? table[step] : T{};
  }
};

// The template of the counted fish of a step: "sfish_n" (steps 1-78), "bfish_n" (79-231) with
// n = step / 3 rounded up, "bfish_78" for the boss at 232; empty at the surface.
std::string FishTemplateForStep(uint64_t step);

// Spawn x of normal and big fish at a step; `previous` for steps below 79, where none is set.
float SpawnXForStep(uint64_t step, float previous);

// Money bands: per hit (times the harpoon power level), per kill and per gift box (times the step).
uint64_t HitMoneyFactor(uint64_t step);
uint64_t KillMoneyFactor(uint64_t step);
uint64_t GiftBoxMoneyFactor(uint64_t step);

}  // namespace tolm
