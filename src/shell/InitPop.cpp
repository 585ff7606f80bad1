/*
 * Puts a yes/no question on a popup: OnEnable hands its three texts and the reset question to
 * WriteQuestion, where each language value other than "Korean" gives English and null texts are
 * skipped.
 */
#include "shell/InitPop.h"

#include "platform/render/Text.h"
#include "state/GameVar.h"

namespace tolm {

void WriteQuestion(Text* question, Text* yes, Text* no, const char* korean_question,
                   const char* english_question) {
  const bool korean = GameVar.nara == "Korean";
  if (question) question->text = korean ? korean_question : english_question;
  if (yes) yes->text = korean ? "그래" : "YES";
  if (no) no->text = korean ? "아니" : "NO";
}

void InitPop::OnEnable() {
  WriteQuestion(language_txt_1, language_txt_2, language_txt_3, "게임을 초기화하실거에요?",
                "Do you want to initialize the game?");
}

}  // namespace tolm
