#pragma once
// The gem-to-money exchange: three offers (10, 100 and 1000 gems) whose money grows with the
// deepest step reached, in bands of ten steps.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"

namespace tolm {

class Text;
class TouchManager;
class UIManager;

struct ExchangeBand {
  uint64_t from_deep_level;  // the band holds this step and the nine after it (the last: all)
  std::array<uint64_t, 3> reward;
};
// The money of the three offers for a deepest step.
std::array<uint64_t, 3> ExchangeRewards(uint64_t deep_level);

class StorePop : public Component {
 public:
  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;
  Text* title_1_txt = nullptr;
  Text* title_3_1_txt = nullptr;
  Text* title_3_2_txt = nullptr;
  std::array<Text*, 3> con_3_txt{};  // con_3_1_txt .. con_3_3_txt: money of offers 1..3
  std::array<Text*, 3> price_txt{};  // price_9_txt .. price_11_txt: gems of offers 1..3
  uint64_t reward_3_1 = 0, reward_3_2 = 0, reward_3_3 = 0;
  int32_t price_bosuk_3_1 = 10, price_bosuk_3_2 = 100, price_bosuk_3_3 = 1000;

  void Awake() override;     // finds the managers, answers inapp_3_1 .. inapp_3_3
  void OnEnable() override;  // Refresh

  // The offers' buttons: gems for the money shown, or "Not enough gems".
  void inapp_3_1();
  void inapp_3_2();
  void inapp_3_3();
  // Sets the three rewards from the band of the deepest step.
  void GetDeepPer();
  // Rewards, texts and prices in the display language.
  void Refresh();

 private:
  void Exchange(int32_t gems, uint64_t money);
};

}  // namespace tolm
