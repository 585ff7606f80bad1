// Placeholder; the owner replaces this file with the real builder.
#include "scenes/LifeScene.h"

namespace tolm {

void BuildProgressScreens(LifeSceneParts&) {}  // NOT-BUILT-YET

}  // namespace tolm
