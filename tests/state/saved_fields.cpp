/*
 * Describes each saved field of a GameVarRecord by its key, its stored kind and a getter and
 * setter that pass the value as uint64_t, so tests can fill or compare a whole record in one loop.
 * Small helpers wrap a member pointer for each field type, Build lines the entries up in save
 * order, and SavedFields keeps the one table. FillSaved derives a repeatable value for each entry
 * from the seed and its position. Positions therefore matter: moving an entry changes the filled
 * values and the fields that tests reach by index.
 */
#include "saved_fields.h"

namespace tolm::test {
namespace {

SavedField Text(const char* key, uint64_t GameVarRecord::*field) {
  return {key, Stored::Text, [field](const GameVarRecord& g) { return g.*field; },
          [field](GameVarRecord& g, uint64_t v) { g.*field = v; }};
}

// The setter keeps the low 32 bits and the getter sign-extends, so 0xffffffff goes in and comes
// back as 0xffffffffffffffff. Compare getter with getter, not with the value that was set.
SavedField Integer(const char* key, int32_t GameVarRecord::*field) {
  return {key, Stored::Integer,
          [field](const GameVarRecord& g) { return static_cast<uint64_t>(g.*field); },
          [field](GameVarRecord& g, uint64_t v) { g.*field = static_cast<int32_t>(v); }};
}

// Only the lowest bit counts when setting: 2 gives false, 3 gives true.
SavedField Flag(const char* key, bool GameVarRecord::*field) {
  return {key, Stored::Flag, [field](const GameVarRecord& g) { return uint64_t{g.*field}; },
          [field](GameVarRecord& g, uint64_t v) { g.*field = (v & 1) != 0; }};
}

// The lambdas capture the table pointer and k by value, so they work on whichever record they are
// given. Mission numbers start at 1.
SavedField Mission(std::string key, ByMission<int32_t> GameVarRecord::*table, int k) {
  return {std::move(key), Stored::Integer,
          [table, k](const GameVarRecord& g) { return static_cast<uint64_t>((g.*table)[k]); },
          [table, k](GameVarRecord& g, uint64_t v) { (g.*table)[k] = static_cast<int32_t>(v); }};
}

std::vector<SavedField> Build() {
  using G = GameVarRecord;
  // Positions 0 to 19. Coin has to stay first, because FillSaved gives entry 0 the plain seed.
  std::vector<SavedField> f = {
      Text("coin", &G::coin),
      Integer("bosuk", &G::bosuk),
      Text("time_deep_index", &G::time_deep_index),
      Text("deep_level", &G::deep_level),
      Text("jaksal_level", &G::jaksal_level),
      Text("jaksal_power_level", &G::jaksal_power_level),
      Text("jaksal_mess_level", &G::jaksal_mess_level),
      Text("jaksal_up_level", &G::jaksal_up_level),
      Integer("jaksal_cool_level", &G::jaksal_cool_level),
      Text("o2_sort_level", &G::o2_sort_level),
      Text("o2_level", &G::o2_level),
      Text("line_sort_level", &G::line_sort_level),
      Text("line_level", &G::line_level),
      Text("sheep_sort", &G::sheep_sort),
      Text("sheep_capa_level", &G::sheep_capa_level),
      Text("cri_rate_level", &G::cri_rate_level),
      Text("cri_p_level", &G::cri_p_level),
      Integer("giftbox_rate_level", &G::giftbox_rate_level),
      Text("curr_jaksal_mess", &G::curr_jaksal_mess),
      Integer("current_kill_fish_num", &G::current_kill_fish_num),
  };
  // Each table is one unbroken block: these are positions 20 to 57, the mission levels 58 to 95.
  for (int k = 1; k <= 38; ++k) {
    f.push_back(Mission("KILLSU_REWARD_LEVEL_" + std::to_string(k), &G::KILLSU_REWARD_LEVEL, k));
  }
  for (int k = 1; k <= 38; ++k) {
    f.push_back(Mission("mission_" + std::to_string(k) + "_level", &G::mission_level, k));
  }
  // Starts at position 96, which puts CROWN at 101. Elements of an initializer list are const, so
  // each is copied before it can be moved in.
  for (SavedField field : {
           Flag("GLASS", &G::GLASS),
           Flag("SHOES", &G::SHOES),
           Flag("CAP", &G::CAP),
           Flag("LIGHT", &G::LIGHT),
           Flag("TOLM_JAKSAL", &G::TOLM_JAKSAL),
           Flag("CROWN", &G::CROWN),
           Text("total_catch_fish_num", &G::total_catch_fish_num),
           Integer("free_bosuk_time", &G::free_bosuk_time),
           Flag("FREE_BOSUK_COUNING", &G::FREE_BOSUK_COUNING),
           Integer("KILLSU_300m_DEEP_LEVEL_15", &G::KILLSU_300m_DEEP_LEVEL_15),
           Integer("KILLSU_1080m_DEEP_LEVEL_54", &G::KILLSU_1080m_DEEP_LEVEL_54),
           Integer("KILLSU_2040m_DEEP_LEVEL_102", &G::KILLSU_2040m_DEEP_LEVEL_102),
           Integer("KILLSU_3000m_DEEP_LEVEL_150", &G::KILLSU_3000m_DEEP_LEVEL_150),
           Integer("KILLSU_4080m_DEEP_LEVEL_204", &G::KILLSU_4080m_DEEP_LEVEL_204),
           Flag("KILL_BOSS", &G::KILL_BOSS),
       }) {
    f.push_back(std::move(field));
  }
  return f;
}

// The SplitMix64 step: neighbouring inputs give unrelated values, and different inputs give
// different ones. Overflow simply wraps.
uint64_t Mix(uint64_t z) {
  z += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

const std::vector<SavedField>& SavedFields() {
  // Built on the first call; the reference stays valid for the rest of the run.
  static const std::vector<SavedField> fields = Build();
  return fields;
}

void FillSaved(GameVarRecord& g, uint64_t seed) {
  const auto& fields = SavedFields();
  fields[0].set(g, seed);
  // The factor 131 is larger than the table, so neighbouring seeds share no input: seed 0 uses 1
  // to 110, seed 1 uses 132 to 241.
  for (size_t i = 1; i < fields.size(); ++i) fields[i].set(g, Mix(seed * 131 + i));
}

}  // namespace tolm::test
