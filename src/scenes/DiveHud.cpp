// Placeholder; the owner replaces this file with the real builder.
#include "scenes/LifeScene.h"

namespace tolm {

void BuildDiveHud(LifeSceneParts&) {}  // NOT-BUILT-YET

}  // namespace tolm
