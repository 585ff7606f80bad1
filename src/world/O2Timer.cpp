// Placeholder definitions; the owner replaces this file with the real code.
#include "world/O2Timer.h"

#include "platform/core/Scene.h"

namespace tolm {

void O2Timer::Awake() {}  // NOT-BUILT-YET
void O2Timer::OnEnable() {}  // NOT-BUILT-YET
void O2Timer::Update() {}  // NOT-BUILT-YET
void O2Timer::Wast_O2(float) {}  // NOT-BUILT-YET
void O2Timer::StopGage() {}  // NOT-BUILT-YET
void O2Timer::Charge_O2() {}  // NOT-BUILT-YET
void O2Timer::SetInit() {}  // NOT-BUILT-YET
float O2Timer::fill() const { return 0; }  // NOT-BUILT-YET

}  // namespace tolm
