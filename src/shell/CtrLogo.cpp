#include "shell/CtrLogo.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "platform/services/GameServices.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "shell/SoundManager.h"
#include "state/Format.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

constexpr const char* kStartGameKey = "start_game";

void SetText(Text* text, const char* value) {
  if (text) text->text = value;
}

// The load step: read the saved game, then give the frame back once.
Routine LoadStep() {
  GameVar.Load();
  co_await next_frame();
}

}  // namespace

void CtrLogo::Awake() {
  if (Application* app = scene().services().app) {
    app->SetMultiTouch(false);
    app->SetTargetFrameRate(60);
    app->SetScreenSleep(false);
    GameVar.nara = app->SystemLanguage();
  }
  bool korean = GameVar.nara == "Korean";
  SetText(title_1_txt, korean ? "하르벤" : "-TAP-");
  SetText(title_2_txt, korean ? "키우기" : "THE TOLM KING");
  SetText(touch_txt, korean ? "-터치하세요-" : "-Touch-");
  if (ver_txt) ver_txt->text = "ver." + FormatGeneral(GameVar.ver);
  InvokeRepeating(
      "tw", [this] { tw(); }, 1, 1);
  Answer("login", [this] { login(); });
  Answer("StartGame", [this] { StartGame(); });
}

void CtrLogo::Update() {
  // On the desktop the fire key (Space) or Enter is the touch as well.
  const Input& input = scene().input();
  if (!input.pointerWentDown() && !input.keyWentDown(Key::Fire) && !input.keyWentDown(Key::Enter))
    return;
  if (LOG_IN_ING)
    StartGame();
  else
    login();
}

void CtrLogo::OnApplicationPause(bool paused) {
  LogInfoLine(paused ? "go to Background" : "go to Foreground");
}

void CtrLogo::tw() {
  if (TouchShow) TouchShow->SetActive(!TouchShow->activeSelf());
}

void CtrLogo::login() {
  if (LOG_IN_ING) return;
  LOG_IN_ING = true;
  GameServices* services = scene().services().game_services;
  if (!services || services->IsSignedIn()) {
    AfterSignIn();
    return;
  }
  // The answer may come after the intro has gone; then it has nothing left to do.
  ComponentRef<CtrLogo> self(this);
  services->SignIn([self](bool) {
    if (CtrLogo* logo = self.get()) logo->AfterSignIn();
  });
}

void CtrLogo::AfterSignIn() {
  TamperStore* store = GameVarRecord::AttachedStore();
  if (store && store->Plain().GetInt(kStartGameKey) != 0) {
    BeginLoad();
    return;
  }
  // The very first run only records the attempt; the game starts from StartGame.
  if (store) store->Plain().SetInt(kStartGameKey, 1);
}

void CtrLogo::StartGame() {
  if (loading_) return;
  PlaySound(scene(), "clear");
  BeginLoad();
}

void CtrLogo::BeginLoad() {
  if (loading_) return;
  loading_ = true;
  StartCoroutine(LoadRoutine());
}

Routine CtrLogo::LoadRoutine() {
  // The tamper-evident store got its key list from the settings of the build when the program
  // made it, before any read; there is nothing left to hand over here.
  co_await LoadStep();
  scene().LoadScene("LifeScene");
}

}  // namespace tolm
