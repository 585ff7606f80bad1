#pragma once
// The reset confirmation: its question and captions in the display language whenever it is
// shown. Its buttons call the settings screen's init_ok and init_no.
#include "platform/core/Component.h"

namespace tolm {

class Text;

class InitPop : public Component {
 public:
  Text* language_txt_1 = nullptr;  // scene: the question
  Text* language_txt_2 = nullptr;  // scene: yes
  Text* language_txt_3 = nullptr;  // scene: no

  void OnEnable() override;
};

// Writes a question popup's three texts by the display language (reset and exit share it).
void WriteQuestion(Text* question, Text* yes, Text* no, const char* korean_question,
                   const char* english_question);

}  // namespace tolm
