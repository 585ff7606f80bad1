// Placeholder; the owner replaces this file with the real builder.
#include "scenes/LifeScene.h"

namespace tolm {

void RegisterPlayTemplates(Scene&) {}  // NOT-BUILT-YET

}  // namespace tolm
