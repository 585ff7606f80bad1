/*
 * Shows three gem-for-money offers and carries out the exchange. Refresh asks GetDeepPer for the
 * rewards of the present deep_level, stores them in the component and writes them out; the button
 * methods hand those stored amounts to Exchange. The player is therefore paid what was last
 * displayed, and a successful exchange ends by refreshing the screen.
 */
#include "shell/StorePop.h"

#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

namespace {

// The band of 130-139 pays as written: the same as the band before for 100 gems and less for
// 1000 gems.
constexpr std::array<ExchangeBand, 22> kBands = {{
    {0, {80'000, 840'000, 8'800'000}},
    {10, {250'000, 2'800'000, 30'000'000}},
    {20, {800'000, 8'500'000, 90'000'000}},
    {30, {2'200'000, 27'000'000, 300'000'000}},
    {40, {5'500'000, 62'000'000, 700'000'000}},
    {50, {8'000'000, 83'000'000, 860'000'000}},
    {60, {12'000'000, 150'000'000, 1'800'000'000}},
    {70, {17'000'000, 200'000'000, 2'300'000'000}},
    {80, {20'000'000, 250'000'000, 3'000'000'000}},
    {90, {25'000'000, 280'000'000, 3'200'000'000}},
    {100, {30'000'000, 330'000'000, 3'700'000'000}},
    {110, {33'000'000, 370'000'000, 4'100'000'000}},
    {120, {38'000'000, 420'000'000, 4'800'000'000}},
    {130, {42'000'000, 420'000'000, 4'200'000'000}},
    {140, {50'000'000, 530'000'000, 5'800'000'000}},
    {150, {60'000'000, 640'000'000, 6'800'000'000}},
    {160, {70'000'000, 850'000'000, 9'200'000'000}},
    {170, {85'000'000, 900'000'000, 9'500'000'000}},
    {180, {100'000'000, 1'300'000'000, 15'000'000'000}},
    {190, {130'000'000, 1'600'000'000, 18'000'000'000}},
    {200, {150'000'000, 1'800'000'000, 20'000'000'000}},
    {210, {200'000'000, 2'400'000'000, 28'000'000'000}},
}};

}  // namespace

// Keeps the last band whose start is not above deep_level, so the table must stay in ascending
// order. Step 137 ends on the band from 130 and step 9 on the first; 210 and beyond use the last.
// The first band also serves as the starting value, so the pointer is never null.
std::array<uint64_t, 3> ExchangeRewards(uint64_t deep_level) {
  const ExchangeBand* band = &kBands.front();
  for (const ExchangeBand& b : kBands)
    if (deep_level >= b.from_deep_level) band = &b;
  return band->reward;
}

void StorePop::Awake() {
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  Answer("inapp_3_1", [this] { inapp_3_1(); });
  Answer("inapp_3_2", [this] { inapp_3_2(); });
  Answer("inapp_3_3", [this] { inapp_3_3(); });
  // The texts are chosen when written, so a language change while the screen is shown needs a new
  // Refresh.
  kit::OnLanguageChangeWhileShown(*this, [this] { Refresh(); });
}

void StorePop::OnEnable() {
  Refresh();
}

void StorePop::GetDeepPer() {
  const auto reward = ExchangeRewards(GameVar.deep_level);
  reward_3_1 = reward[0];
  reward_3_2 = reward[1];
  reward_3_3 = reward[2];
}

void StorePop::Refresh() {
  // Comes first because the texts below are built from the stored rewards.
  GetDeepPer();
  const bool korean = kit::Korean();
  kit::Write(title_1_txt, korean ? "상점" : "Store");
  kit::Write(title_3_1_txt, korean ? "돈구입" : "Coin");
  kit::Write(title_3_2_txt, korean ? "수심이 깊어질수록 더 많은 돈으로 교환할수 있습니다"
                                   : "The deeper the water, the more money you can exchange");
  const uint64_t rewards[3] = {reward_3_1, reward_3_2, reward_3_3};
  const int32_t prices[3] = {price_bosuk_3_1, price_bosuk_3_2, price_bosuk_3_3};
  // Offer k uses the same index in the rewards, the prices and both text arrays, so their orders
  // must match.
  for (size_t k = 0; k < 3; ++k) {
    kit::Write(con_3_txt[k],
               korean ? GameVarRecord::ToStringKR(rewards[k]) : FormatThousands(rewards[k]));
    kit::Write(price_txt[k], FormatThousands(prices[k]));
  }
}

void StorePop::inapp_3_1() {
  Exchange(price_bosuk_3_1, reward_3_1);
}
void StorePop::inapp_3_2() {
  Exchange(price_bosuk_3_2, reward_3_2);
}
void StorePop::inapp_3_3() {
  Exchange(price_bosuk_3_3, reward_3_3);
}

// The amounts arrive by value, so the closing Refresh can replace the stored rewards without
// affecting this exchange. A missing touch manager drops the messages but not the exchange.
void StorePop::Exchange(int32_t gems, uint64_t money) {
  // Returns before either balance changes. A balance equal to the price is enough: 100 gems buy
  // the 100-gem offer and leave 0, adding 8,500,000 to the coins at step 25.
  if (GameVar.bosuk < gems) {
    if (aTouchManager) aTouchManager->Alert(4);
    return;
  }
  if (aTouchManager) aTouchManager->AlertSuccess(7);
  GameVar.bosuk -= gems;
  GameVar.coin += money;
  if (aTouchManager) aTouchManager->SetJewha();
  Refresh();
}

}  // namespace tolm
