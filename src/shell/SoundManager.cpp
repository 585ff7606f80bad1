// Placeholder definitions; the owner replaces this file with the real code.
#include "shell/SoundManager.h"

#include "platform/core/Scene.h"

namespace tolm {

SoundManager::SoundManager() {}  // NOT-BUILT-YET
SoundManager* SoundManager::GetInstance(Scene&) { return nullptr; }  // NOT-BUILT-YET
void SoundManager::Awake() {}  // NOT-BUILT-YET
void SoundManager::Update() {}  // NOT-BUILT-YET
GameObject* SoundManager::PlaySound(const std::string&, bool) { return nullptr; }  // NOT-BUILT-YET
void SoundManager::PlayBGM(const std::string&) {}  // NOT-BUILT-YET
void SoundManager::StopBGM() {}  // NOT-BUILT-YET
void SoundManager::SetOnSound(bool) {}  // NOT-BUILT-YET

}  // namespace tolm

namespace tolm {
GameObject* PlaySound(Scene&, const std::string&, bool) { return nullptr; }  // NOT-BUILT-YET
}  // namespace tolm
