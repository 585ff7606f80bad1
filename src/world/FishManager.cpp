/*
 * Links the fish side to the rest of the scene and answers questions about the current step. A
 * start routine finds the partners and then publishes HUD and world positions through GameVar,
 * where pickups read them. The goal check, goal texts and health bar all look up StageTables by
 * GameVar.target_deep_level, so that step must be set before they are called. Fish that escape are
 * taken off the count here.
 */
#include "world/FishManager.h"

#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "play/charac.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"
#include "world/Language.h"

namespace tolm {

namespace {
std::string Num(uint64_t n) {
  return std::to_string(n);
}
}  // namespace

FishManager::FishManager() = default;

void FishManager::Start() {
  StartCoroutine(StartRoutine());
}

Routine FishManager::StartRoutine() {
  Scene& s = scene();
  aTouchManager = s.FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aBGManager = s.FindComponentWithTag<BGManager>(tags::kBGManager);
  achar_img = s.FindComponentWithTag<char_img>(tags::kCharImg);
  aCharac = s.FindComponentWithTag<charac>(tags::kChar);
  if (kill_num_txt) kill_num_txt->text.clear();
  // The HUD and the world settle during the first frames; their positions are read after that.
  co_await wait_seconds(0.5f);
  if (fish_pos_bottom_t) GameVar.fish_pos_y = fish_pos_bottom_t->position().y;
  if (coin_ui_t) GameVar.coin_ui_pos = coin_ui_t->position();
  if (bosuk_ui_t) GameVar.bosuk_ui_pos = bosuk_ui_t->position();
  // The highest valid index of the stage tables.
  GameVar.total_fish_sort_num = static_cast<int32_t>(StageTables::kEntries - 1);
  if (giftbox_high_t) giftbox_high_y = giftbox_high_t->position().y;
}

bool FishManager::isConditionNextLevel() {
  uint64_t s = GameVar.target_deep_level;
  const StageTables& st = StageTables::Get();
  // Reaching the goal exactly is enough. Otherwise the alert is raised here, so a caller such as
  // SetNextPos() only has to stop.
  if (GameVar.current_kill_fish_num >= st.Goal(s)) return true;
  std::string goal = std::to_string(st.Goal(s));
  std::string text = ByLanguage("대상어(" + st.NameKr(s) + ")를 " + goal + "마리이상 잡아야합니다",
                                "You have to catch at least " + goal + " " + st.NameEn(s));
  if (aTouchManager) aTouchManager->Alert_direct(text);
  return false;
}

std::string FishManager::GetFishTargetName() const {
  uint64_t s = GameVar.target_deep_level;
  const StageTables& st = StageTables::Get();
  return ByLanguage("대상어: " + st.NameKr(s), "Target: " + st.NameEn(s));
}

std::string FishManager::GetTargetLimitInfo() const {
  uint64_t s = GameVar.target_deep_level;
  // Any step before the best one was left by meeting its goal, so it shows as cleared.
  if (s < GameVar.deep_level) return ByLanguage("조건클리어", "Clear");
  std::string goal = std::to_string(StageTables::Get().Goal(s));
  return ByLanguage("대상어 " + goal + "마리포획하기", "Goal: Catch " + goal);
}

void FishManager::FishEnergyInit() {
  if (energy_txt)
    energy_txt->text = "0/" + Num(StageTables::Get().Health(GameVar.target_deep_level));
  // The bar shows damage dealt, not health left: x is the filled share, so an untouched fish
  // starts at 0.
  FVector = {0, 0.5f, 1};
  ApplyEnergyBar();
}

void FishManager::ApplyEnergyBar() {
  if (energy_t) energy_t->transform().localScale = FVector;
}

void FishManager::WriteCatchText() {
  if (!kill_num_txt) return;
  std::string n = std::to_string(GameVar.current_kill_fish_num);
  kill_num_txt->text = ByLanguage("X " + n + "마리 포획", "X " + n + " catched");
}

float FishManager::get_x_pos_for_fish() {
  // The previous x is passed in and the result kept, so each spawn position can depend on the one
  // before.
  x_fish_pos = SpawnXForStep(GameVar.target_deep_level, x_fish_pos);
  return x_fish_pos;
}

void FishManager::FishRunaway() {
  current_fish_num -= 1;
}

void FishManager::TargetFishRunaway() {
  current_fish_num -= 1;
  // The bar belonged to the fish that left, so it is emptied before the diver's targeting ends.
  FishEnergyInit();
  if (achar_img) achar_img->RunAwayTargeting();
}

}  // namespace tolm
