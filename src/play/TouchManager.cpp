// Placeholder definitions; the owner replaces this file with the real code.
#include "play/TouchManager.h"

#include "platform/core/Scene.h"

namespace tolm {

TouchManager::TouchManager() {}  // NOT-BUILT-YET
void TouchManager::Start() {}  // NOT-BUILT-YET
void TouchManager::Update() {}  // NOT-BUILT-YET
void TouchManager::OnApplicationPause(bool) {}  // NOT-BUILT-YET
void TouchManager::SetJaksalMess() {}  // NOT-BUILT-YET
void TouchManager::SetJewha() {}  // NOT-BUILT-YET
void TouchManager::SetLanguage() {}  // NOT-BUILT-YET
void TouchManager::SetKorean() {}  // NOT-BUILT-YET
void TouchManager::SetEnglish() {}  // NOT-BUILT-YET
void TouchManager::auto_jaksal() {}  // NOT-BUILT-YET
void TouchManager::wast_jaksal() {}  // NOT-BUILT-YET
void TouchManager::punch() {}  // NOT-BUILT-YET
void TouchManager::ShowBack() {}  // NOT-BUILT-YET
void TouchManager::HideBack() {}  // NOT-BUILT-YET
void TouchManager::Alert(int) {}  // NOT-BUILT-YET
void TouchManager::AlertSuccess(int) {}  // NOT-BUILT-YET
void TouchManager::AlertNoSound(int) {}  // NOT-BUILT-YET
void TouchManager::Alert_direct(const std::string&) {}  // NOT-BUILT-YET
void TouchManager::AlertSuccess_ButtonSound(const std::string&) {}  // NOT-BUILT-YET
void TouchManager::GrowEnergy() {}  // NOT-BUILT-YET
void TouchManager::decrease_energy() {}  // NOT-BUILT-YET
void TouchManager::force_auto_energy() {}  // NOT-BUILT-YET
void TouchManager::FeverEffect(bool) {}  // NOT-BUILT-YET
void TouchManager::force_end_gold_fever() {}  // NOT-BUILT-YET
void TouchManager::item_1() {}  // NOT-BUILT-YET
void TouchManager::item_2() {}  // NOT-BUILT-YET
void TouchManager::item_3() {}  // NOT-BUILT-YET
void TouchManager::item_4(bool) {}  // NOT-BUILT-YET
void TouchManager::item_5(bool) {}  // NOT-BUILT-YET
void TouchManager::timer_1() {}  // NOT-BUILT-YET
void TouchManager::timer_2() {}  // NOT-BUILT-YET
void TouchManager::timer_3() {}  // NOT-BUILT-YET
void TouchManager::timer_4() {}  // NOT-BUILT-YET
void TouchManager::timer_5() {}  // NOT-BUILT-YET
void TouchManager::force_end_auto_time_1m() {}  // NOT-BUILT-YET
void TouchManager::force_end_auto_time_5m() {}  // NOT-BUILT-YET
void TouchManager::force_pause_auto_time_1m() {}  // NOT-BUILT-YET
void TouchManager::force_pause_auto_time_5m() {}  // NOT-BUILT-YET
void TouchManager::RestartMessagePopup() {}  // NOT-BUILT-YET
void TouchManager::ApplyBar(GameObject*, Vec3) {}  // NOT-BUILT-YET
void TouchManager::BuyPowerBoost(int) {}  // NOT-BUILT-YET
void TouchManager::StartAutoBoost(int, bool) {}  // NOT-BUILT-YET
void TouchManager::EndAutoBoost(int, bool) {}  // NOT-BUILT-YET

}  // namespace tolm
