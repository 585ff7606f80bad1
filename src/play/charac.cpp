// Placeholder definitions; the owner replaces this file with the real code.
#include "play/charac.h"

#include "platform/core/Scene.h"

namespace tolm {

charac::charac() {}  // NOT-BUILT-YET
void charac::Start() {}  // NOT-BUILT-YET
void charac::LateUpdate() {}  // NOT-BUILT-YET
void charac::ChangeShape(const std::string&) {}  // NOT-BUILT-YET
void charac::SetItem() {}  // NOT-BUILT-YET
void charac::UpLift() {}  // NOT-BUILT-YET
void charac::DownLift() {}  // NOT-BUILT-YET
void charac::MePosFront() {}  // NOT-BUILT-YET
float charac::MePos_Y() const { return 0; }  // NOT-BUILT-YET

}  // namespace tolm
