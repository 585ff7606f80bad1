// The gem-to-money exchange: bands of the best depth, the three offers and their refusal.
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "shell/StorePop.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// The amounts need 64 bits: 4,800,000,000 is already above the 32-bit limit of 4,294,967,295.
TEST(ExchangeBands, BandsOfTenSteps) {
  struct Case {
    uint64_t deep_level;
    std::array<uint64_t, 3> reward;
  };
  // The pairs sit on both sides of a band's edge: 9 still pays like 1, and 10 begins the next
  // band; 209 and 210 do the same higher up. 232 pays the same as 210, so no new band begins at
  // 220 or 230.
  const Case cases[] = {
      {1, {80'000, 840'000, 8'800'000}},
      {9, {80'000, 840'000, 8'800'000}},
      {10, {250'000, 2'800'000, 30'000'000}},
      {129, {38'000'000, 420'000'000, 4'800'000'000}},
      {135, {42'000'000, 420'000'000, 4'200'000'000}},
      {209, {150'000'000, 1'800'000'000, 20'000'000'000}},
      {210, {200'000'000, 2'400'000'000, 28'000'000'000}},
      {232, {200'000'000, 2'400'000'000, 28'000'000'000}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExchangeRewards(c.deep_level), c.reward) << c.deep_level;
}

const std::string kPanel = "Screens/StorePop/panel/";

TEST(Exchange, TenGemsBuyTheFirstOfferOnce) {
  ScreenFixture f;
  // Exactly the price of the first offer, so one purchase empties the gems and the second must be
  // refused.
  GameVar.bosuk = 10;
  // A few coins to begin with show that the reward is added and doesn't replace them: 5 + 80,000 =
  // 80,005.
  GameVar.coin = 5;
  f.Press("HUD/top/plus");
  EXPECT_EQ(f.TextOf(kPanel + "offer_1/con_3_1_txt"), "80,000");
  f.Press(kPanel + "offer_1/inapp_3_1");
  EXPECT_EQ(f.LastMessage(), "You have got coin");
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_EQ(GameVar.coin, 80'005u);
  f.Press(kPanel + "offer_1/inapp_3_1");
  EXPECT_EQ(f.LastMessage(), "Not enough gems");
  EXPECT_EQ(GameVar.coin, 80'005u);
  // The third offer costs 1,000 gems; with none left it must not pay either.
  f.Press(kPanel + "offer_3/inapp_3_3");
  EXPECT_EQ(GameVar.coin, 80'005u);
}

TEST(Exchange, DeepBandsPayMore) {
  ScreenFixture f;
  GameVar.bosuk = 1000;
  // Set before the store opens, since opening it writes the amounts of the current band. Depth 135
  // lies in the band from 130 to 139.
  GameVar.deep_level = 135;
  f.Press("HUD/bottom/store");
  EXPECT_EQ(f.TextOf(kPanel + "offer_3/con_3_3_txt"), "4,200,000,000");
  f.Press(kPanel + "offer_3/inapp_3_3");
  EXPECT_EQ(GameVar.coin, 4'200'000'000u);
  // The third offer takes all 1,000 gems, which is its exact price.
  EXPECT_EQ(GameVar.bosuk, 0);
}

TEST(Exchange, TextsInBothLanguages) {
  ScreenFixture f("Korean");
  GameVar.deep_level = 10;
  f.Press("HUD/top/plus");
  EXPECT_EQ(f.TextOf(kPanel + "title_txt"), "상점");
  EXPECT_EQ(f.TextOf(kPanel + "title_3_1_txt"), "돈구입");
  EXPECT_EQ(f.TextOf(kPanel + "title_3_2_txt"),
            "수심이 깊어질수록 더 많은 돈으로 교환할수 있습니다");
  // Korean writes the amounts through ToStringKR, but the gem prices keep plain digits with commas
  // in both languages.
  EXPECT_EQ(f.TextOf(kPanel + "offer_2/con_3_2_txt"), GameVarRecord::ToStringKR(2'800'000));
  EXPECT_EQ(f.TextOf(kPanel + "offer_3/inapp_3_3/price_11_txt"), "1,000");
  // The plus button does nothing while a screen is open, so the store must be closed first. The
  // language is then set directly, without telling any screen, and the next opening has to write
  // the texts anew.
  f.Press(kPanel + "close");
  GameVar.nara = "English";
  f.Press("HUD/top/plus");
  EXPECT_EQ(f.TextOf(kPanel + "title_txt"), "Store");
  EXPECT_EQ(f.TextOf(kPanel + "title_3_1_txt"), "Coin");
  EXPECT_EQ(f.TextOf(kPanel + "title_3_2_txt"),
            "The deeper the water, the more money you can exchange");
  EXPECT_EQ(f.TextOf(kPanel + "offer_2/con_3_2_txt"), "2,800,000");
  EXPECT_EQ(f.TextOf(kPanel + "offer_1/inapp_3_1/price_9_txt"), "10");
  EXPECT_EQ(f.TextOf(kPanel + "offer_2/inapp_3_2/price_10_txt"), "100");
}

}  // namespace
}  // namespace tolm::test
