// Placeholder definitions; the owner replaces this file with the real code.
#include "world/SheepManager.h"

#include "platform/core/Scene.h"

namespace tolm {

void SheepManager::Awake() {}  // NOT-BUILT-YET
void SheepManager::Start() {}  // NOT-BUILT-YET
void SheepManager::SetSheep() {}  // NOT-BUILT-YET

}  // namespace tolm
