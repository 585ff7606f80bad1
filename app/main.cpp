// THE TOLM KING: the program runs the game's scenes (see tolmking --help for the options).
#include "platform/app/Launcher.h"
#include "scenes/GameSession.h"

int main(int argc, char** argv) { return tolm::RunGame(argc, argv, tolm::RegisterTheGame); }
