#pragma once
// The gift-box reward popup (object "GiftBoxRewardPop"): take the small gem amount at once, or
// watch a rewarded video for 8 gems. It also holds a money panel (take the money, or five times
// it), which the draw when shown never picks: every gift box offers gems.
#include <cstdint>

#include "platform/core/Component.h"

namespace tolm {

class AdsManager;
class FishManager;
class GameObject;
class Text;
class TouchManager;

class GetBoxPop : public Component {
 public:
  AdsManager* aAdsManager = nullptr;  // scene
  TouchManager* aTouchManager = nullptr;
  FishManager* aFishManager = nullptr;
  GameObject* coin_obj = nullptr;   // scene: the money panel
  GameObject* bosuk_obj = nullptr;  // scene: the gem panel
  Text* coin_rewerd_txt = nullptr;
  Text* bosuk_rewerd_txt = nullptr;
  Text* yes_txt = nullptr;    // money panel captions
  Text* no_txt = nullptr;
  Text* yes_1_txt = nullptr;  // gem panel captions
  Text* no_1_txt = nullptr;

  static constexpr int32_t kVideoGems = 8;

  void Awake() override;     // finds the managers; answers the buttons' operations
  void OnEnable() override;  // picks the panel (always gems) and writes it

  void bosuk_gain();       // takes the small gem amount; saved with the next save
  void bosuk_gain_ads();   // asks for a video owing 8 gems; the popup stays open
  void GetGiftBoxBosuk();  // the video's reward: 8 gems, saved at once
  void coin_gain();        // money panel: takes the money, saved at once
  void coin_gain_ads();    // money panel: five times the money, saved at once
  void GetGiftBoxCoin();

 private:
  void ShowMoneyPanel();
  void ShowGemPanel();
  void Close();
  uint64_t coin_amount_ = 0;
};

}  // namespace tolm
