// Placeholder definitions; the owner replaces this file with the real code.
#include "play/GoldFishTimer.h"

#include "platform/core/Scene.h"

namespace tolm {

GoldFishTimer::GoldFishTimer() {}  // NOT-BUILT-YET
void GoldFishTimer::Awake() {}  // NOT-BUILT-YET
void GoldFishTimer::OnEnable() {}  // NOT-BUILT-YET
void GoldFishTimer::Update() {}  // NOT-BUILT-YET
void GoldFishTimer::CreaseUP() {}  // NOT-BUILT-YET
void GoldFishTimer::GoldFeverStart() {}  // NOT-BUILT-YET
void GoldFishTimer::force_end() {}  // NOT-BUILT-YET
void GoldFishTimer::SetInit() {}  // NOT-BUILT-YET
void GoldFishTimer::somo_start() {}  // NOT-BUILT-YET
float GoldFishTimer::fill() const { return 0; }  // NOT-BUILT-YET

}  // namespace tolm
