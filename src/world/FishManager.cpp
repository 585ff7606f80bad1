// Placeholder definitions; the owner replaces this file with the real code.
#include "world/FishManager.h"

#include "platform/core/Scene.h"

namespace tolm {

FishManager::FishManager() {}  // NOT-BUILT-YET
void FishManager::Start() {}  // NOT-BUILT-YET
void FishManager::StartFish() {}  // NOT-BUILT-YET
void FishManager::StopFish() {}  // NOT-BUILT-YET
void FishManager::SetNextStepInit() {}  // NOT-BUILT-YET
void FishManager::SetGoUpInit() {}  // NOT-BUILT-YET
void FishManager::StartTopFever() {}  // NOT-BUILT-YET
void FishManager::StopTopFever() {}  // NOT-BUILT-YET
void FishManager::SuccessTimeDeep() {}  // NOT-BUILT-YET
void FishManager::EndTimeDeep() {}  // NOT-BUILT-YET
void FishManager::FailTimeDeep() {}  // NOT-BUILT-YET
void FishManager::plus_time() {}  // NOT-BUILT-YET
bool FishManager::isConditionNextLevel() { return false; }  // NOT-BUILT-YET
std::string FishManager::GetFishTargetName() const { return {}; }  // NOT-BUILT-YET
std::string FishManager::GetTargetLimitInfo() const { return {}; }  // NOT-BUILT-YET
void FishManager::FishEnergyInit() {}  // NOT-BUILT-YET
float FishManager::get_x_pos_for_fish() { return 0; }  // NOT-BUILT-YET
void FishManager::FishRunaway() {}  // NOT-BUILT-YET
void FishManager::TargetFishRunaway() {}  // NOT-BUILT-YET
void FishManager::HitFish(Vec3, uint64_t, uint64_t, Vec3) {}  // NOT-BUILT-YET
uint64_t FishManager::GetReward_AttackFish() { return 0; }  // NOT-BUILT-YET
uint64_t FishManager::GetReward_KillFish() { return 0; }  // NOT-BUILT-YET
uint64_t FishManager::GetReward_JJiKillFish() { return 0; }  // NOT-BUILT-YET
uint64_t FishManager::GetReward_Coin_GiftGox() { return 0; }  // NOT-BUILT-YET
int32_t FishManager::GetReward_Bosuk_GiftGox() { return 0; }  // NOT-BUILT-YET
void FishManager::JJiKillFish() {}  // NOT-BUILT-YET
void FishManager::ShowUpText(Vec3, uint64_t) {}  // NOT-BUILT-YET
void FishManager::ShowUpTextCri(Vec3, uint64_t) {}  // NOT-BUILT-YET
void FishManager::ShowUpText_kill_fish() {}  // NOT-BUILT-YET
void FishManager::isCheckMissionFish() {}  // NOT-BUILT-YET
void FishManager::start_level() {}  // NOT-BUILT-YET
void FishManager::start_normal_level() {}  // NOT-BUILT-YET
void FishManager::start_big_level() {}  // NOT-BUILT-YET
void FishManager::start_ex() {}  // NOT-BUILT-YET
void FishManager::timer_start() {}  // NOT-BUILT-YET

}  // namespace tolm
