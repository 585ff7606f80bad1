// THE TOLM KING. The program runs the scenes that one registration function names; the game's
// scenes replace the showcase here once they are wired in.
#include "Showcase.h"
#include "platform/app/Launcher.h"

int main(int argc, char** argv) {
  return tolm::RunGame(argc, argv, tolm::RegisterShowcaseScenes);
}
