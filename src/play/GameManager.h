#pragma once
// The play scene's driver: sign-in, the back key and the exit popup, saving on focus, pause and
// quit, pause and scene switches, and the language-change event the screens listen to.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace tolm {

class GameObject;
class UIManager;

class GameManager : public Component {
 public:
  GameManager();

  Event<> aChangeLanEvent;          // raised when the display language changes
  GameObject* ExitPop = nullptr;    // scene: the exit confirmation popup
  UIManager* aUIManager = nullptr;  // found by tag at creation

  void Awake() override;
  void Start() override;
  void LateUpdate() override;  // the back key opens the exit popup
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Init();    // sign in when not signed in; the answer is ignored
  void Exit();    // sound, save, quit one frame later (the exit popup's YES)
  void Pause();   // time scale 0
  void UnPause(); // time scale 1
  void LobbyGo();
  void MainGo();
  void Replay();
  void ChangeLan();  // raise aChangeLanEvent

 private:
  void SaveUnlessDebug();
};

// Offers the save as a control action; it saves and yields one frame.
class SaveRoutine : public Component {
 public:
  SaveRoutine();
  void SaveCall();
};

// The save step shared by the exit routine and SaveRoutine: save, then wait one frame.
Routine SaveAndYield();

}  // namespace tolm
