#include <cstdio>

// The game's scenes are not wired yet; this entry point only proves the build.
int main() {
  std::puts("THE TOLM KING: the engine builds; the game scenes are not wired into this program yet.");
  return 0;
}
