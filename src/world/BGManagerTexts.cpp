// Every HUD text the dive controller writes, in Korean or English, and the surface buttons.
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "shell/UIManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/FishManager.h"
#include "world/Language.h"

namespace tolm {

namespace {

// Text references may be null; an unset one is skipped, so the callers need no checks of their
// own.
void Write(Text* text, const std::string& value) {
  if (text) text->text = value;
}

// Both language tables fill these fields by position, so a new or moved field has to change in
// both.
struct FixedLabels {
  const char* hadan[4];
  const char* up;
  const char* next;
  const char* close;
  const char* open;
  const char* intime;
  const char* free_gem;
};
constexpr FixedLabels kKorean = {{"정보", "강화", "도구", "유산"},
                                 "올라가기",
                                 "다음단계",
                                 "닫기",
                                 "열기",
                                 "시간내에 포획하세요",
                                 "무료보석"};
constexpr FixedLabels kEnglish = {{"Info", "Upgrade", "Tools", "Heritage"},
                                  "Up",
                                  "Next",
                                  "close",
                                  "open",
                                  "catch on time",
                                  "Free Gem"};

// Shows the depth of the best step, not the current one: deep_level 12 gives "240m" above the dive
// word.
std::string DiveButtonLabel() {
  return std::to_string(GameVar.deep_level * 20) + ByLanguage("m\n잠수", "m\ndive");
}

}  // namespace

// The language is picked when a text is written, so a switch has to write everything again: first
// the composed texts, then the fish goal, which TextSet() leaves out, and last the fixed labels.
void BGManager::SetLanguage() {
  TextSet();
  if (aFishManager) {
    Write(fish_target_txt, aFishManager->GetFishTargetName());
    Write(target_limit_txt, aFishManager->GetTargetLimitInfo());
  }
  if (IsKorean())
    SetKorean();
  else
    SetEnglish();
}

void BGManager::SetFirst() {
  TextSet();
  OutOfWaterButtonSet();
}

void BGManager::TextSet() {
  WriteDepth(current_meter);
  Set_O2();
  Write(down_btn_txt, DiveButtonLabel());
  Write(down_step_by_step_btn_txt, ByLanguage("수심\n지정", "depth\nselect"));
  CheckSheepCapa();
}

static void WriteLabels(BGManager& bg, const FixedLabels& labels) {
  // The button texts are numbered from 1 and the labels from 0, so label 0 goes to
  // hadan_btn_txt[1].
  for (int i = 0; i < 4; ++i) Write(bg.hadan_btn_txt[static_cast<size_t>(i) + 1], labels.hadan[i]);
  Write(bg.left_btn_txt_1, labels.up);
  Write(bg.left_btn_txt_2, labels.next);
  Write(bg.close_btn_txt_1, labels.close);
  Write(bg.close_btn_txt_2, labels.open);
  Write(bg.intime_txt, labels.intime);
  // While the free-gem countdown runs, its caption shows the time left instead.
  if (!GameVar.FREE_BOSUK_COUNING) Write(bg.free_bosuk_txt, labels.free_gem);
}

void BGManager::SetKorean() {
  WriteLabels(*this, kKorean);
}

void BGManager::SetEnglish() {
  WriteLabels(*this, kEnglish);
}

// Brings the dive state back to zero at the surface. MetreTick() compares current_meter with
// deep_meter, so a leftover depth would make the next dive arrive too early or at once.
void BGManager::SetInit() {
  GameVar.charac_up_pos = false;
  di = false;
  up = false;
  deep_speed = 0;
  deep_meter = 0;
  current_meter = 0;
  WriteDepth(0);
  Set_O2();
  Write(down_btn_txt, DiveButtonLabel());
}

void BGManager::WriteDepth(uint64_t metres) {
  std::string m = std::to_string(metres);
  Write(deep_txt, ByLanguage("수심" + m + "m", "depth " + m + "m"));
}

void BGManager::Set_O2() {
  std::string o2 = FormatGeneral(GameVar.get_o2());
  Write(o2_txt, ByLanguage("산소\n" + o2 + "cc", "O2\n" + o2 + "cc"));
}

void BGManager::CheckSheepCapa() {
  // The closing bracket is part of the shared tail, and each language adds the opening one: 3 of
  // 50 fish reads "Sheep (3/50)".
  std::string n = std::to_string(GameVar.total_catch_fish_num) + "/" +
                  std::to_string(GameVar.get_sheep_capacity()) + ")";
  Write(total_catch_fish_txt, ByLanguage("배용량 (" + n, "Sheep (" + n));
}

// Stores the boat's drop point, which FishCommon reads when a fish is switched to its flight.
// Arrive() refreshes it at each step; without a "ship_pos" child the last point stays.
void BGManager::checkSheepPos() {
  GameObject* drop = Sheep ? Sheep->FindChild("ship_pos") : nullptr;
  if (!drop) return;
  Vec3 p = drop->transform().position();
  GameVar.sheep_pos = {p.x, p.y, -800};
}

// The dive button doubles as the state: Surface() shows it and StartDive() hides it.
bool BGManager::isMeOutofWater() const {
  return down_btn && down_btn->activeSelf();
}

void BGManager::OutOfWaterButtonSet() {
  if (aUIManager) aUIManager->item_show_btn_orizin();
  // With only step 1 unlocked there is nothing to choose. This only ever shows the button; hiding
  // it is left to StartDive() and Arrive().
  if (GameVar.deep_level > 1 && down_step_by_step_btn) down_step_by_step_btn->SetActive(true);
}

void BGManager::ItemBtnShow(bool s) {
  if (item_btn) item_btn->SetActive(s);
}

// Arrive() shows the button and HideStepControls() hides it, so it is inactive while travelling.
bool BGManager::isActiveUpBtn() const {
  return up_btn && up_btn->activeSelf();
}

}  // namespace tolm
