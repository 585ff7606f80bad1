// The HUD manager as the player meets it: which screens block taps, the bottom bar's tabs, the top
// buttons that stay silent while a screen is open, the badges, the messages and the item toggle.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "play/GameManager.h"
#include "scenes/HudLayout.h"
#include "screens/ScreenFixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

class HudManager : public ::testing::Test {
 protected:
  ScreenFixture f;
  UIManager& ui = *f.ui;
};

TEST_F(HudManager, EveryOneOfTheTwelveScreensCountsAsOpen) {
  GameObject* twelve[] = {ui.InfoPop,  ui.UpgradePop, ui.DoguPop,      ui.ItemPop,
                          ui.StorePop, ui.MissionPop, ui.EnvPop,       ui.GiftBoxRewardPop,
                          ui.RankPop,  ui.MapPop,     ui.FreeBosukPop, ui.SelectDeepPop};
  EXPECT_FALSE(ui.isPopup());
  for (GameObject* screen : twelve) {
    ASSERT_NE(screen, nullptr);
    SCOPED_TRACE(screen->name());
    EXPECT_FALSE(screen->activeSelf()) << "hidden at start";
    screen->SetActive(true);
    EXPECT_TRUE(ui.isPopup());
    screen->SetActive(false);
    EXPECT_FALSE(ui.isPopup());
  }
  // The coupon popup and the message popup do not block taps.
  ui.cupon();
  ui.Alert("x");
  EXPECT_TRUE(ui.CuponPop->activeSelf());
  EXPECT_FALSE(ui.isPopup());
}

TEST_F(HudManager, BottomBarTogglesOneScreenAndClosesTheOthers) {
  f.Press("HUD/bottom/dogu");
  EXPECT_TRUE(ui.DoguPop->activeSelf());
  f.Press("HUD/bottom/info");
  EXPECT_TRUE(ui.InfoPop->activeSelf());
  EXPECT_FALSE(ui.DoguPop->activeSelf());
  f.Press("HUD/bottom/info");
  EXPECT_FALSE(ui.isPopup());
  for (const char* tab : {"info", "upgrade", "dogu", "item", "store"}) {
    f.Press(std::string("HUD/bottom/") + tab);
    int shown = 0;
    for (GameObject* s : {ui.InfoPop, ui.UpgradePop, ui.DoguPop, ui.ItemPop, ui.StorePop})
      shown += s->activeSelf();
    EXPECT_EQ(shown, 1) << tab;
  }
  // The close button of a bottom-bar screen closes them all.
  ui.hadan_button("item");
  f.Press("Screens/ItemPop/panel/close");
  EXPECT_FALSE(ui.isPopup());
}

TEST_F(HudManager, AnUnknownTabOnlyPlaysTheSound) {
  ui.hadan_button("dogu");
  const int before = f.Sounds("button");
  ui.hadan_button("shop");
  EXPECT_EQ(f.Sounds("button"), before + 1);
  EXPECT_TRUE(ui.DoguPop->activeSelf());
}

TEST_F(HudManager, TopButtonsAreSilentWhileAScreenIsOpen) {
  ui.env();
  ASSERT_TRUE(ui.EnvPop->activeSelf());
  const int sounds = f.Sounds("button");
  for (const char* button :
       {"HUD/top/mission", "HUD/top/map", "HUD/top/rank", "HUD/top/settings", "HUD/top/plus"})
    f.Press(button);
  ui.select_deep();
  EXPECT_EQ(f.Sounds("button"), sounds);
  for (GameObject* s : {ui.MissionPop, ui.MapPop, ui.RankPop, ui.StorePop, ui.SelectDeepPop})
    EXPECT_FALSE(s->activeSelf()) << s->name();
  EXPECT_FALSE(ui.BannerZon->activeSelf());
  // The bottom bar still works, with its sound.
  f.Press("HUD/bottom/upgrade");
  EXPECT_TRUE(ui.UpgradePop->activeSelf());
  EXPECT_EQ(f.Sounds("button"), sounds + 1);
}

TEST_F(HudManager, TopScreensOpenAndCloseWithTheirButtons) {
  struct Case {
    const char* open;
    GameObject* screen;
    const char* close;
  };
  const Case cases[] = {{"HUD/top/map", ui.MapPop, "Screens/MapPop/panel/close"},
                        {"HUD/top/settings", ui.EnvPop, "Screens/EnvPop/panel/close"},
                        {"HUD/top/plus", ui.StorePop, "Screens/StorePop/panel/close"},
                        {"HUD/top/mission", ui.MissionPop, "Screens/MissionPop/panel/close"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    const int sounds = f.Sounds("button");
    f.Press(c.open);
    EXPECT_TRUE(c.screen->activeSelf());
    f.Press(c.close);
    EXPECT_FALSE(c.screen->activeSelf());
    EXPECT_EQ(f.Sounds("button"), sounds + 2);
    EXPECT_FALSE(ui.BannerZon->activeSelf());
  }
  ui.select_deep();
  EXPECT_TRUE(ui.SelectDeepPop->activeSelf());
  ui.x_select_deep();
  EXPECT_FALSE(ui.SelectDeepPop->activeSelf());
}

TEST_F(HudManager, BannerZonFollowsTheExchangeAndMissionScreens) {
  ui.mission();
  EXPECT_TRUE(ui.BannerZon->activeSelf());
  f.Press("HUD/bottom/store");  // the store tab works over the mission screen
  EXPECT_TRUE(ui.StorePop->activeSelf());
  EXPECT_TRUE(ui.BannerZon->activeSelf());
  f.Press("HUD/bottom/store");  // closing it with the tab hides the banner, mission still open
  EXPECT_FALSE(ui.BannerZon->activeSelf());
  EXPECT_TRUE(ui.MissionPop->activeSelf());
  ui.x_mission();
  // Another tab that closes the exchange screen takes the banner with it.
  f.Press("HUD/bottom/store");
  EXPECT_TRUE(ui.BannerZon->activeSelf());
  f.Press("HUD/bottom/info");
  EXPECT_FALSE(ui.StorePop->activeSelf());
  EXPECT_FALSE(ui.BannerZon->activeSelf());
}

TEST_F(HudManager, UpgradeBadgeFollowsTheFirstThreeRows) {
  GameObject& badge = *ui.Upgrade_Bet_Obj;
  EXPECT_FALSE(badge.activeSelf());
  GameVar.coin = 1000;  // any of rows 1-3 at level 1
  f.game().Seconds(1.9f);
  EXPECT_FALSE(badge.activeSelf()) << "first check after 2 s";
  f.game().Seconds(0.2f);
  EXPECT_TRUE(badge.activeSelf());
  // Both presses of the tab hide it; the next periodic check brings it back.
  f.Press("HUD/bottom/upgrade");
  EXPECT_FALSE(badge.activeSelf());
  f.Press("HUD/bottom/upgrade");
  EXPECT_FALSE(badge.activeSelf());
  f.game().Seconds(10);
  EXPECT_TRUE(badge.activeSelf());
  // Hiding the upgrade screen another way checks at once.
  f.Press("HUD/bottom/upgrade");
  EXPECT_FALSE(badge.activeSelf());
  f.Press("Screens/UpgradePop/panel/close");
  EXPECT_TRUE(badge.activeSelf());
  // Only rows 1-3 count: money for oxygen alone is not enough.
  GameVar.coin = 0;
  GameVar.jaksal_power_level = GameVar.jaksal_mess_level = GameVar.jaksal_up_level = 100;
  GameVar.coin = 1000;
  ui.check_upgrade_enable();
  EXPECT_FALSE(badge.activeSelf());
  // While the upgrade screen is shown the check leaves the badge alone.
  GameVar.jaksal_power_level = 1;
  f.Press("HUD/bottom/upgrade");
  ui.check_upgrade_enable();
  EXPECT_FALSE(badge.activeSelf());
}

TEST_F(HudManager, MissionBadgeLightsWithinTenSecondsAndRechecksOnClose) {
  GameObject& badge = *ui.Mission_Bet_Obj;
  f.game().Seconds(2.1f);
  EXPECT_FALSE(badge.activeSelf());
  GameVar.KILLSU_REWARD_LEVEL[1] = 10;  // the first goal of mission 1
  f.game().Seconds(10);
  EXPECT_TRUE(badge.activeSelf());
  ui.mission();
  GameVar.mission_level[1] = 1;  // claimed: the next goal is 50
  ui.x_mission();
  EXPECT_FALSE(badge.activeSelf());
  // Mission 38 has no slot to claim from; it never lights the badge.
  GameVar.KILLSU_REWARD_LEVEL[38] = 1000;
  ui.check_mission_isreward();
  EXPECT_FALSE(badge.activeSelf());
}

TEST_F(HudManager, MessagesRestartWithTheirSound) {
  const int fail = f.Sounds("not_money"), success = f.Sounds("clear");
  ui.Alert("Login Failed..");
  EXPECT_EQ(f.LastMessage(), "Login Failed..");
  ui.AlertSuccess("Login ok!");
  EXPECT_EQ(f.LastMessage(), "Login ok!");
  EXPECT_EQ(f.Sounds("not_money"), fail + 1);
  EXPECT_EQ(f.Sounds("clear"), success + 1);
}

TEST_F(HudManager, ItemToggleSwitchesItsLookOnlyUnderWater) {
  GameObject& a = *ui.ItemShowBtn->FindChild("a");
  GameObject& b = *ui.ItemShowBtn->FindChild("b");
  ASSERT_TRUE(f.bg->isMeOutofWater());
  f.Press("HUD/ItemShowBtn/a");
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(ui.isItemBtnOpen());
  // Under water the toggle closes and opens the item panel.
  f.bg->SetBestDeepPos();
  f.game().Seconds(2);
  ASSERT_FALSE(f.bg->isMeOutofWater());
  f.Press("HUD/ItemShowBtn/a");
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(ui.isItemBtnOpen());
  EXPECT_FALSE(f.bg->item_btn->activeSelf());
  f.Press("HUD/ItemShowBtn/b");
  EXPECT_TRUE(ui.isItemBtnOpen());
  EXPECT_TRUE(f.bg->item_btn->activeSelf());
  ui.item_show(false);
  ui.item_show_btn_orizin();  // the open look, the panel untouched
  EXPECT_TRUE(ui.isItemBtnOpen());
  EXPECT_FALSE(f.bg->item_btn->activeSelf());
}

TEST_F(HudManager, AnOpenScreenSwallowsTapsOnTheHudBehindIt) {
  GameVar.bosuk = 100;
  f.bg->SetBestDeepPos();
  f.game().Seconds(2);
  ASSERT_TRUE(f.Shown("HUD/item_btn/boost_panel/boost_1"));
  const Vec2 boost{hud::kBoostX[1], hud::kBoostRowY};
  f.Press("HUD/bottom/info");
  f.game().TapScreen(boost);
  EXPECT_EQ(GameVar.bosuk, 100) << "the dim is in front of the boost";
  EXPECT_FALSE(GameVar.POWER_2BE);
  f.Press("HUD/bottom/info");
  f.game().TapScreen(boost);
  EXPECT_TRUE(GameVar.POWER_2BE) << "the same tap with the screen closed buys it";
}

TEST_F(HudManager, ALanguageChangeRewritesTheTabsAndAnOpenScreen) {
  f.Press("HUD/bottom/upgrade");
  EXPECT_EQ(f.TextOf("HUD/bottom/store/txt"), "Store");
  EXPECT_EQ(f.TextOf("Screens/UpgradePop/panel/title_txt"), "Upgrade");
  GameVar.nara = "Korean";
  f.scene().FindComponentWithTag<GameManager>("gamemanager")->ChangeLan();
  EXPECT_EQ(f.TextOf("HUD/bottom/store/txt"), "상점");
  EXPECT_EQ(f.TextOf("HUD/bottom/upgrade/txt"), "강화");
  EXPECT_EQ(f.TextOf("Screens/UpgradePop/panel/title_txt"), "능력강화");
  EXPECT_EQ(f.TextOf("Screens/UpgradePop/panel/rows/content/row_1/jaksal_lv_txt"),
            "작살파워 Lv.1");
}

TEST_F(HudManager, ZoomIsForwardedToTheWorldCamera) {
  Camera* camera = FindCamera(f.scene(), Layer::World);
  ASSERT_NE(camera, nullptr);
  ui.zoom_in();
  EXPECT_TRUE(GameVar.ZOOM);
  EXPECT_EQ(camera->referenceSize, (Vec2{960, 1440}));
  ui.zoom_out();
  EXPECT_FALSE(GameVar.ZOOM);
  EXPECT_EQ(camera->referenceSize, (Vec2{640, 960}));
}

TEST(HudManagerStart, ResumesASavedFreeGemCountdown) {
  ScreenFixture first;
  GameVar.FREE_BOSUK_COUNING = true;
  GameVar.free_bosuk_time = 75;
  ASSERT_TRUE(GameVar.Save());
  first.game().Restart();
  first.game().Frames(1);
  UIManager* ui = first.scene().FindComponentWithTag<UIManager>("ui_manager");
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->IsInvoking("free_bosuk_timer"));
  EXPECT_EQ(ui->free_timer_txt->text, "1 : 15");
}

}  // namespace
}  // namespace tolm::test
