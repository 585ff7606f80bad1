#pragma once
// The backup screen, opened from the settings screen and shown over it: the saved game as one
// code to copy, and a field to paste (or type) a code into and load it after a yes/no question.
// A code that does not read, does not pass its checks or comes from a newer version is refused
// with a message and changes nothing. A good one replaces the saved game in one transaction;
// then the game starts over with it as after a restart (the play scene loads again, at the
// surface), and says so.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

enum class SaveCodeProblem;
class GameObject;
class Text;
class TextField;
class UIManager;

class BackupPop : public Component {
 public:
  UIManager* aUIManager = nullptr;
  Text* code_txt = nullptr;       // scene: the code's start and end
  TextField* field = nullptr;     // scene: the code to load
  GameObject* ask_obj = nullptr;  // scene: the question before loading
  Text* ask_txt_1 = nullptr;      // scene: its question, yes and no
  Text* ask_txt_2 = nullptr;
  Text* ask_txt_3 = nullptr;

  void Awake() override;     // finds the HUD manager, answers the buttons
  void OnEnable() override;  // saves, makes the code of the game, empties the field

  void Copy();      // the code to the clipboard
  void Paste();     // the clipboard into the field
  void Erase();     // empties the field (Backspace still takes one character)
  void Load();      // checks the field's code; a good one is asked about first
  void LoadYes();   // replaces the saved game with it and starts over
  void LoadNo();    // closes the question
  void x_backup();  // closes the screen (the settings screen is still there)

  const std::string& code() const { return code_; }

 private:
  void Refuse(SaveCodeProblem problem);
  std::string code_;
};

}  // namespace tolm
