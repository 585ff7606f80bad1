/*
 * Keeps the heritage items in one constant table and answers, from the live GameVar, whether an
 * item can be bought and how its conditions read on screen. Callers name an item by its index and
 * read or set ownership through the member pointer in its row. The check and the text switch on
 * the same need and use the same limits, so a new kind of need has to be added to both.
 */
#include "screens/HeritageItems.h"

#include <array>
#include <cassert>

namespace tolm {

namespace {

// Asked of the tab-1 rows. The tab-2 rows carry 0 in that column because their needs never read
// it.
constexpr uint64_t kPower = 100;
// Counted in depth steps, not metres: 50 steps are shown to the player as 50 * 20 = 1000m.
constexpr uint64_t kDeep = 50;

// Row order matters: the index is also the slot index on the item screen, so moving a row moves
// its texts to another slot. The flag column is a pointer to member, which lets the same buying
// and drawing code work for each row.
const std::array<HeritageItem, kHeritageItems> kItems = {{
    {"glass", "rect_1_btn_glass", &GameVarRecord::GLASS, 1, 700, HeritageNeed::PowerLevel, kPower,
     kDeep, HeritageEffect::Worn, "heritage_glass",
     "<color=#FFFA00>물안경 </color><color=#0CD94D><size=21>(작살파워를 1.5배로 "
     "높혀준다)</size></color>",
     "<color=#FFFA00>Goggles </color><color=#0CD94D><size=21>(Harpoon power x1.5↑)</size></color>"},
    {"shoes", "rect_1_btn_shoes", &GameVarRecord::SHOES, 1, 500, HeritageNeed::PowerLevel, kPower,
     kDeep, HeritageEffect::Worn, "heritage_shoes",
     "<color=#FFFA00>오리발 </color><color=#0CD94D><size=21>(작살용량을 1.5배로 "
     "높혀준다)</size></color>",
     "<color=#FFFA00>Flippers </color><color=#0CD94D><size=21>(Harpoon capacity "
     "x1.5↑)</size></color>"},
    {"cap", "rect_1_btn_cap", &GameVarRecord::CAP, 1, 500, HeritageNeed::PowerLevel, kPower, kDeep,
     HeritageEffect::Worn, "heritage_cap",
     "<color=#FFFA00>잠수모 </color><color=#0CD94D><size=21>(작살생산력을 1.5배로 "
     "높혀준다)</size></color>",
     "<color=#FFFA00>Cap </color><color=#0CD94D><size=21>(Harpoon productivity "
     "x1.5↑)</size></color>"},
    {"light", "rect_1_btn_light", &GameVarRecord::LIGHT, 1, 500, HeritageNeed::PowerLevel, kPower,
     kDeep, HeritageEffect::Worn, "heritage_light",
     "<color=#FFFA00>해저손전등 </color><color=#0CD94D><size=21>(치명타파워를 1.5배로 "
     "높혀준다)</size></color>",
     "<color=#FFFA00>Lantern </color><color=#0CD94D><size=21>(Critical power "
     "x1.5↑)</size></color>"},
    {"tolm_jaksal", "rect_2_btn_jaksal", &GameVarRecord::TOLM_JAKSAL, 2, 2000,
     HeritageNeed::LastHarpoon, 0, kDeep, HeritageEffect::TitleHarpoon, "heritage_trident",
     "<color=#FFFA00>황금삼지창 </color><color=#0CD94D><size=21>(작살파워를 2배로 "
     "높혀준다)</size></color>",
     "<color=#FFFA00>Gold Trident </color><color=#0CD94D><size=21>(Harpoon power "
     "x2↑)</size></color>"},
    {"crown", "rect_2_btn_crown", &GameVarRecord::CROWN, 2, 2000, HeritageNeed::Cap, 0, kDeep,
     HeritageEffect::Worn, "heritage_crown",
     "<color=#FFFA00>황금왕관 </color><color=#0CD94D><size=21>(작살파워를 2배로 "
     "높혀준다)</size></color>",
     "<color=#FFFA00>Gold Crown </color><color=#0CD94D><size=21>(Harpoon power "
     "x2↑)</size></color>"},
}};

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run. The index
// must already be in range, as the assert is compiled out when NDEBUG is set.
const HeritageItem& HeritageItemAt(int i) {
  assert(i >= 0 && i < kHeritageItems);
  return kItems[static_cast<size_t>(i)];
}

bool HeritageConditionMet(const HeritageItem& item) {
  // The depth limit is tested first whatever the need is: step 49 fails here, step 50 goes on to
  // the need.
  if (GameVar.deep_level < item.deep_limit) return false;
  switch (item.need) {
    case HeritageNeed::PowerLevel:
      return GameVar.jaksal_power_level >= item.power_limit;
    case HeritageNeed::LastHarpoon:
      // At least 20, not exactly 20, because buying the trident raises jaksal_level by one and its
      // condition must still hold at 21.
      return GameVar.jaksal_level >= 20;
    case HeritageNeed::Cap:
      // The crown is unlocked by owning the tab-1 cap, so this need reads another item's flag.
      return GameVar.CAP;
  }
  return false;
}

std::string HeritageConditionText(const HeritageItem& item, bool korean) {
  // Metres are worked out from the limit the check uses, so text and rule change together.
  const std::string metres = std::to_string(item.deep_limit * 20);
  switch (item.need) {
    case HeritageNeed::PowerLevel: {
      const std::string power = std::to_string(item.power_limit);
      return korean ? "*조건\n1.작살파워 Lv." + power + " 이상\n2.수심 " + metres + "m 이상"
                    : "*Conditions\n1.Harpoon power Lv." + power + " or higher\n2.depth " + metres +
                          "m or higher";
    }
    case HeritageNeed::LastHarpoon:
      return korean ? "*조건\n1.큰닻작살을 소지해야 구매가능\n2.수심 " + metres + "m 이상"
                    : "*Conditions\n1.You must have the 'Anger's Harpoon' to purchase\n2.depth " +
                          metres + "m or higher";
    case HeritageNeed::Cap:
      return korean ? "*조건\n1.잠수모자를 소지해야 구매가능\n2.수심 " + metres + "m 이상"
                    : "*Conditions\n1.You must have the 'Cap' to purchase\n2.depth " + metres +
                          "m or higher";
  }
  return {};
}

}  // namespace tolm
