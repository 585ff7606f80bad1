#pragma once
// The settings screen: music and effects switches, the language buttons, the reset behind its
// confirmation, the exit popup, the coupon entry, the backup screen and the links (store page,
// developer page, video channel, support mail). Links come from the settings of the build.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace tolm {

class AudioSource;
class GameManager;
class GameObject;
class Text;
class UIManager;

class EnvPop : public Component {
 public:
  UIManager* aUIManager = nullptr;
  GameManager* aGameManager = nullptr;
  Text* on_txt_1 = nullptr;             // scene: label of the effects switch
  Text* on_txt_2 = nullptr;             // scene: label of the music switch
  AudioSource* bg_audio = nullptr;      // scene: the play scene's music
  GameObject* init_obj = nullptr;       // scene: the reset confirmation
  GameObject* exit_obj = nullptr;       // scene: the exit popup
  GameObject* backup_obj = nullptr;     // scene: the backup screen (save code out and in)
  std::array<Text*, 8> language_txt{};  // scene: labels 1..7 (index 0 unused)

  void Awake() override;     // finds the managers; answers the buttons' operations
  void OnEnable() override;  // writes the labels

  // Sets the display language ("Korean" or another name) and has every listener rewrite.
  void Language(const std::string& _nara);
  void SoundBtn();   // music on/off: label and the scene music's volume
  void EffectBtn();  // effects on/off; the press itself still sounds
  void InitGame();   // opens the reset confirmation
  void init_ok();    // resets the progress, then quits (the save on quitting writes it)
  void init_no();    // closes the reset confirmation
  void ExitGame();   // opens the exit popup, silently
  void cupon();      // opens the coupon popup in place of this screen
  void backup();     // opens the backup screen over this one
  void review();     // the game's store page
  void others();     // the maker's developer page
  void utube();      // the maker's video channel
  void mail();       // the support mail with the subject of the build

  // Escapes a text for a web or mail address: every byte but A-Z a-z 0-9 - _ . ~ as %XX, so a
  // blank becomes "%20".
  static std::string EscapeURL(std::string_view url);

 private:
  void WriteLabels();
  void Open(const std::string& url);
};

}  // namespace tolm
