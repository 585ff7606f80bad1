// Placeholder; the owner replaces this file with the real builder.
#include "scenes/IntroScene.h"

namespace tolm {

void BuildIntroScene(Scene&) {}  // NOT-BUILT-YET

}  // namespace tolm
