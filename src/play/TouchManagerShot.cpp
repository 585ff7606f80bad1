// The harpoon stock, the shot, the HUD counters and the boost labels' language.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/GoldFishTimer.h"
#include "play/HarpoonKinds.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "shell/SoundManager.h"
#include "state/Format.h"
#include "state/GameVar.h"

namespace tolm {

void TouchManager::ShowStockText() {
  if (!energy_jaksal_txt) return;
  energy_jaksal_txt->text = std::to_string(GameVar.curr_jaksal_mess) + "/" +
                            std::to_string(GameVar.get_jaksal_total_mess());
}

// Recomputes the bar from the stock itself, whatever FVectorJaksal.x held before. A stock of 30
// with room for 120 gives 0.25, and a capacity of zero gives an empty bar instead of a division by
// zero.
void TouchManager::SetJaksalMess() {
  ShowStockText();
  uint64_t capacity = GameVar.get_jaksal_total_mess();
  FVectorJaksal.x =
      capacity == 0 ? 0.0f
                    : static_cast<float>(GameVar.curr_jaksal_mess) / static_cast<float>(capacity);
  ApplyBar(energy_t_jaksal, FVectorJaksal);
}

void TouchManager::SetJewha() {
  if (coin_txt)
    coin_txt->text = GameVar.nara == "Korean" ? GameVarRecord::ToStringKR(GameVar.coin)
                                              : FormatThousands(GameVar.coin);
  if (bosuk_txt) bosuk_txt->text = FormatThousands(GameVar.bosuk);
}

// The counters are refilled as well, because the format of the coin text depends on the language.
void TouchManager::SetLanguage() {
  SetJewha();
  if (GameVar.nara == "Korean")
    SetKorean();
  else
    SetEnglish();
}

void TouchManager::auto_jaksal() {
  uint64_t capacity = GameVar.get_jaksal_total_mess();
  // A full stock ends the tick here. This also catches a capacity of zero, since the stock is
  // unsigned, so the division below has a nonzero divisor.
  if (GameVar.curr_jaksal_mess >= capacity) return;
  uint64_t production = GameVar.get_jaksal_total_up();
  FVectorJaksal.x += static_cast<float>(production) / static_cast<float>(capacity);
  GameVar.curr_jaksal_mess += production;
  // With 95 in stock, room for 100 and a production of 10, the sum of 105 is cut back to 100 and
  // the bar is set to exactly 1.
  if (GameVar.curr_jaksal_mess > capacity) {
    FVectorJaksal.x = 1;
    GameVar.curr_jaksal_mess = capacity;
  }
  ShowStockText();
  ApplyBar(energy_t_jaksal, FVectorJaksal);
}

// The caller must make sure that the stock covers the cost: the subtraction is unsigned and would
// wrap round to a huge stock. punch checks this before it calls.
void TouchManager::wast_jaksal() {
  uint64_t cost = GameVar.get_wast_jaksal_stuff_per();
  uint64_t capacity = GameVar.get_jaksal_total_mess();
  // The bar follows the stock step by step; SetJaksalMess and the tick's clamp make it exact.
  if (capacity != 0) FVectorJaksal.x -= static_cast<float>(cost) / static_cast<float>(capacity);
  GameVar.curr_jaksal_mess -= cost;
  ShowStockText();
  ApplyBar(energy_t_jaksal, FVectorJaksal);
}

bool TouchManager::AutomaticFiring() const {
  return GameVar.AUTO_ENERGY_FULL_TIME || GameVar.AUTO_TOUCH_TIME_1M || GameVar.AUTO_TOUCH_TIME_5M;
}

void TouchManager::punch() {
  if (GameVar.curr_jaksal_mess < GameVar.get_wast_jaksal_stuff_per()) {
    // Automatic fire would repeat the refusal five times a second: say it once per phase.
    if (AutomaticFiring()) {
      if (ONESHOT) return;
      ONESHOT = true;
    }
    Alert(3);
    return;
  }
  // The flag stays up from the shot until char_img::ShootEndEvent lowers it at the end of the
  // clip. A punch in between is dropped and costs no stock.
  if (GameVar.PUNCH_DELAY) return;

  PlaySound(scene(), "shoot");
  GameVar.PUNCH_DELAY = true;
  wast_jaksal();
  bool at_fish = GameVar.TARGETING;
  if (achar_img) {
    if (at_fish)
      achar_img->SetTargetFishPos();
    else
      achar_img->SetTargetNoWherePos();
    achar_img->ShootAni();
    achar_img->ShowJaksal(false);
  }
  Vec3 start = ball_p_t ? ball_p_t->position() : transform().position();
  GameObject* harpoon = scene().Instantiate(HarpoonTemplatePath(GameVar.jaksal_level), start);
  // A shot into empty water charges neither fever.
  if (!at_fish) return;

  // Tested before GrowEnergy, which may raise the flag: the harpoon whose charge fills the bar
  // keeps its size, and enlarging starts with the next shot at a fish.
  if (harpoon && GameVar.AUTO_ENERGY_FULL_TIME) harpoon->transform().localScale = jack_big_vec;
  if (!GameVar.AUTO_ENERGY_FULL_TIME) GrowEnergy();
  if (!GameVar.GOLD_FEVER_TIME && aGoldFishTimer) aGoldFishTimer->CreaseUP();
}

}  // namespace tolm
