#pragma once
// The exit popup (shown by the settings screen or the back key): its texts whenever it is shown,
// NO, and the links to the maker's pages and other games. Its YES button calls GameManager.Exit.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class GameManager;
class Text;

class CtrExit : public Component {
 public:
  Text* language_txt_1 = nullptr;  // scene: the question
  Text* language_txt_2 = nullptr;  // scene: yes
  Text* language_txt_3 = nullptr;  // scene: no
  GameManager* aGameManager = nullptr;

  void Awake() override;     // finds the game manager; answers the buttons' operations
  void OnEnable() override;  // the texts in the display language

  void no();        // closes the popup
  void link01();    // the maker's developer page
  void utube();     // the maker's video channel
  void link02();    // other game 1
  void link03();    // other game 2
  void link04();    // other game 3
  void link05();    // other game 4
  void link0101();  // other game 4 as well

 private:
  void OpenGame(size_t index);
  void Open(const std::string& url);
};

}  // namespace tolm
