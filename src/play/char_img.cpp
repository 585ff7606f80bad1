// Placeholder definitions; the owner replaces this file with the real code.
#include "play/char_img.h"

#include "platform/core/Scene.h"

namespace tolm {

char_img::char_img() {}  // NOT-BUILT-YET
void char_img::Start() {}  // NOT-BUILT-YET
void char_img::LateUpdate() {}  // NOT-BUILT-YET
void char_img::SetTargetFishPos() {}  // NOT-BUILT-YET
void char_img::SetTargetNoWherePos() {}  // NOT-BUILT-YET
void char_img::ShootAni() {}  // NOT-BUILT-YET
void char_img::ShootEndEvent() {}  // NOT-BUILT-YET
void char_img::ShowJaksal(bool) {}  // NOT-BUILT-YET
void char_img::SetGrapJaksal() {}  // NOT-BUILT-YET
void char_img::SetO2Tank() {}  // NOT-BUILT-YET
void char_img::StopTargeting() {}  // NOT-BUILT-YET
void char_img::KillTargeting() {}  // NOT-BUILT-YET
void char_img::MoveToSheep() {}  // NOT-BUILT-YET
void char_img::RunAwayTargeting() {}  // NOT-BUILT-YET
std::string char_img::getFishTarget() const { return {}; }  // NOT-BUILT-YET
void char_img::CheckFish() {}  // NOT-BUILT-YET
void char_img::TurnTowards(float, float) {}  // NOT-BUILT-YET

}  // namespace tolm
