// Placeholder definitions; the owner replaces this file with the real code.
#include "play/GameManager.h"

#include "platform/core/Scene.h"

namespace tolm {

GameManager::GameManager() {}  // NOT-BUILT-YET
void GameManager::Awake() {}  // NOT-BUILT-YET
void GameManager::Start() {}  // NOT-BUILT-YET
void GameManager::LateUpdate() {}  // NOT-BUILT-YET
void GameManager::OnApplicationFocus(bool) {}  // NOT-BUILT-YET
void GameManager::OnApplicationPause(bool) {}  // NOT-BUILT-YET
void GameManager::OnApplicationQuit() {}  // NOT-BUILT-YET
void GameManager::Init() {}  // NOT-BUILT-YET
void GameManager::Exit() {}  // NOT-BUILT-YET
void GameManager::Pause() {}  // NOT-BUILT-YET
void GameManager::UnPause() {}  // NOT-BUILT-YET
void GameManager::LobbyGo() {}  // NOT-BUILT-YET
void GameManager::MainGo() {}  // NOT-BUILT-YET
void GameManager::Replay() {}  // NOT-BUILT-YET
void GameManager::ChangeLan() {}  // NOT-BUILT-YET
void GameManager::SaveUnlessDebug() {}  // NOT-BUILT-YET
SaveRoutine::SaveRoutine() {}  // NOT-BUILT-YET
void SaveRoutine::SaveCall() {}  // NOT-BUILT-YET

}  // namespace tolm

namespace tolm {
Routine SaveAndYield() { co_return; }  // NOT-BUILT-YET
}  // namespace tolm
