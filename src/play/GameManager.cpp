/*
 * Ties the buttons' messages and the application's life events to saving, scene loading and the
 * time scale. Awake registers the handlers, Start looks up the HUD manager and signs in, and
 * LateUpdate watches the back key. The game services and the application may be null, so they are
 * checked before use.
 */
#include "play/GameManager.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/GameServices.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

GameManager::GameManager() = default;

void GameManager::Awake() {
  if (GameServices* services = scene().services().game_services) services->Activate();
  Answer("Exit", [this] { Exit(); });
  Answer("Pause", [this] { Pause(); });
  Answer("UnPause", [this] { UnPause(); });
  Answer("LobbyGo", [this] { LobbyGo(); });
  Answer("MainGo", [this] { MainGo(); });
  Answer("Replay", [this] { Replay(); });
  Answer("ChangeLan", [this] { ChangeLan(); });
}

void GameManager::Start() {
  // Found here rather than in Awake: during the scene's build the others are not findable yet.
  if (auto* ui = scene().FindComponentWithTag<UIManager>(tags::kUIManager)) aUIManager = ui;
  if (Application* app = scene().services().app) app->SetScreenSleep(false);
  Init();
}

void GameManager::Init() {
  GameServices* services = scene().services().game_services;
  if (services && !services->IsSignedIn()) services->SignIn([](bool) {});
}

void GameManager::LateUpdate() {
  // The test below reads a held key, so this check keeps the sound from repeating every frame once
  // the popup is open.
  if (!ExitPop || ExitPop->activeSelf()) return;
  if (!scene().input().keyHeld(Key::Back)) return;
  PlaySound(scene(), "clear");
  ExitPop->SetActive(true);
}

void GameManager::Exit() {
  PlaySound(scene(), "button");
  StartCoroutine(ExitRoutine());
}

Routine GameManager::ExitRoutine() {
  // Waits for the save and its extra frame, so that Quit comes after GameVar.Save has run.
  co_await SaveAndYield();
  if (Application* app = scene().services().app) app->Quit();
}

void GameManager::Pause() {
  scene().clock().SetTimeScale(0);
}
void GameManager::UnPause() {
  scene().clock().SetTimeScale(1);
}
void GameManager::LobbyGo() {
  scene().LoadScene("mainlobby");
}
void GameManager::MainGo() {
  scene().LoadScene("IntroScene");
}

void GameManager::Replay() {
  // Undoes an earlier Pause, which would otherwise leave the time scale at 0.
  scene().clock().SetTimeScale(1);
  scene().LoadScene("AdventurePlayScene");
}

void GameManager::ChangeLan() {
  if (aChangeLanEvent.HasSubscribers()) aChangeLanEvent.Invoke();
}

// Shared by the focus, pause and quit events; the exit button saves through SaveAndYield, which
// does not look at debug.
void GameManager::SaveUnlessDebug() {
  if (!GameVar.debug) GameVar.Save();
}

// The argument is ignored, so both gaining and losing the focus save.
void GameManager::OnApplicationFocus(bool) {
  SaveUnlessDebug();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) SaveUnlessDebug();
}

void GameManager::OnApplicationQuit() {
  SaveUnlessDebug();
}

// ---- SaveRoutine ----

SaveRoutine::SaveRoutine() = default;

void SaveRoutine::Awake() {
  Answer("SaveCall", [this] { SaveCall(); });
}

void SaveRoutine::SaveCall() {
  StartCoroutine(Run());
}

Routine SaveRoutine::Run() {
  co_await SaveAndYield();
}

Routine SaveAndYield() {
  GameVar.Save();
  co_await next_frame();
}

}  // namespace tolm
