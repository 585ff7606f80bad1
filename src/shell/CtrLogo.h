#pragma once
// The intro's controller: single touch, 60 fps, no screen sleep, the display language from the
// device, the titles and version, the blinking prompt, sign-in, then the saved game and play.
//
// A touch anywhere signs in on the first touch (`login`) and starts the game on a later one
// (`StartGame`); from the second run on, the first touch already starts it once the sign-in
// attempt has been answered.
#include "platform/core/Component.h"

namespace tolm {

class GameObject;
class Text;

class CtrLogo : public Component {
 public:
  Text* title_1_txt = nullptr;
  Text* title_2_txt = nullptr;
  Text* ver_txt = nullptr;
  Text* touch_txt = nullptr;
  GameObject* TouchShow = nullptr;  // the blinking prompt
  bool LOG_IN_ING = false;          // a sign-in attempt has been made

  void Awake() override;   // device settings, language, texts, the blink
  void Update() override;  // a touch on the screen (or Space or Enter on the desktop)
  void OnApplicationPause(bool paused) override;

  void tw();         // show the prompt if hidden, else hide it
  void login();      // sign in once; then start the game unless this is the very first run
  void StartGame();  // sound "clear" and the load routine

 private:
  void AfterSignIn();
  void BeginLoad();
  Routine LoadRoutine();
  bool loading_ = false;
};

}  // namespace tolm
