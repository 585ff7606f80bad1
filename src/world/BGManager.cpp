// Placeholder definitions; the owner replaces this file with the real code.
#include "world/BGManager.h"

#include "platform/core/Scene.h"

namespace tolm {

BGManager::BGManager() {}  // NOT-BUILT-YET
void BGManager::Awake() {}  // NOT-BUILT-YET
void BGManager::Start() {}  // NOT-BUILT-YET
void BGManager::LateUpdate() {}  // NOT-BUILT-YET
void BGManager::SetBestDeepPos() {}  // NOT-BUILT-YET
void BGManager::SetSelectDeepPos(uint64_t) {}  // NOT-BUILT-YET
void BGManager::SetStepDeepPos() {}  // NOT-BUILT-YET
void BGManager::SetNextPos() {}  // NOT-BUILT-YET
void BGManager::GoUpSea(const std::string&) {}  // NOT-BUILT-YET
void BGManager::SetLanguage() {}  // NOT-BUILT-YET
void BGManager::SetFirst() {}  // NOT-BUILT-YET
void BGManager::TextSet() {}  // NOT-BUILT-YET
void BGManager::SetKorean() {}  // NOT-BUILT-YET
void BGManager::SetEnglish() {}  // NOT-BUILT-YET
void BGManager::SetInit() {}  // NOT-BUILT-YET
void BGManager::CheckSheepCapa() {}  // NOT-BUILT-YET
void BGManager::Set_O2() {}  // NOT-BUILT-YET
void BGManager::checkSheepPos() {}  // NOT-BUILT-YET
bool BGManager::isMeOutofWater() const { return false; }  // NOT-BUILT-YET
void BGManager::OutOfWaterButtonSet() {}  // NOT-BUILT-YET
void BGManager::CamHit() {}  // NOT-BUILT-YET
void BGManager::ItemBtnShow(bool) {}  // NOT-BUILT-YET
bool BGManager::isActiveUpBtn() const { return false; }  // NOT-BUILT-YET
void BGManager::OnJJiStartEvent() {}  // NOT-BUILT-YET
void BGManager::DestroyFish() {}  // NOT-BUILT-YET
void BGManager::DestroyAllFish() {}  // NOT-BUILT-YET
void BGManager::DestroyGiftBox() {}  // NOT-BUILT-YET
void BGManager::DestroyBaseUprisingObj() {}  // NOT-BUILT-YET
void BGManager::SpeedUpForNextSusim() {}  // NOT-BUILT-YET
void BGManager::SpeedOrizinForNextSusim() {}  // NOT-BUILT-YET
uprising::uprising() {}  // NOT-BUILT-YET
void uprising::Awake() {}  // NOT-BUILT-YET
void uprising::LateUpdate() {}  // NOT-BUILT-YET
void downrising_line::Awake() {}  // NOT-BUILT-YET
void downrising_line::LateUpdate() {}  // NOT-BUILT-YET

}  // namespace tolm
