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
  UIManager* aUIManager = nullptr;  // found by tag when the scene starts

  void Awake() override;       // readies the game services, answers buttons
  void Start() override;       // finds the HUD manager; the screen never sleeps; Init
  void LateUpdate() override;  // the back key opens the exit popup
  void OnApplicationFocus(bool focused) override;  // saves unless debug
  void OnApplicationPause(bool paused) override;   // saves on going to the background
  void OnApplicationQuit() override;               // saves unless debug

  void Init();       // sign in when not signed in; the answer is ignored
  void Exit();       // sound, save, quit one frame later (the exit popup's YES)
  void Pause();      // time scale 0
  void UnPause();    // time scale 1
  void LobbyGo();    // load "mainlobby"
  void MainGo();     // load the intro scene
  void Replay();     // time scale 1, load "AdventurePlayScene"
  void ChangeLan();  // raise aChangeLanEvent

 private:
  void SaveUnlessDebug();
  Routine ExitRoutine();
};

// Offers the save as a control action; it saves and yields one frame.
class SaveRoutine : public Component {
 public:
  SaveRoutine();
  void Awake() override;  // answers "SaveCall"
  void SaveCall();

 private:
  Routine Run();
};

// The save step shared by the exit routine and SaveRoutine: save, then wait one frame.
Routine SaveAndYield();

}  // namespace tolm
