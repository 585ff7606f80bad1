// THE TOLM KING: the program runs the game's scenes (see tolmking --help for the options).
#include <cstdio>

#include "platform/app/HeadlessPlatform.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/Launcher.h"
#include "scenes/AutoPlayer.h"
#include "scenes/GameSession.h"

namespace {

// --headless --autoplay SECONDS: the automatic player, one summary line per minute of play.
int AutoPlay(tolm::HeadlessPlatform& platform, const tolm::LaunchOptions& options) {
  tolm::RunAutoPlay(platform, options.autoplay, [](const tolm::AutoPlaySummary& summary) {
    std::printf("%s\n", tolm::FormatSummary(summary).c_str());
    std::fflush(stdout);
  });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tolm::RunGame(argc, argv, tolm::RegisterTheGame, AutoPlay);
}
