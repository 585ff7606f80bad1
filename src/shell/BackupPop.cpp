/*
 * Turns the current game into a save code to copy, and replaces the game with the one in a code
 * the player enters. OnEnable builds code_, which Copy hands over in full while the screen shows
 * only a shortened form. In the other direction the field is filled by Paste or by typing, Load
 * checks it and opens the question, and LoadYes imports it and loads the scene again. Both loading
 * steps pass a failure to Refuse, which chooses the message.
 */
#include "shell/BackupPop.h"

#include "platform/app/Clipboard.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "platform/store/TamperStore.h"
#include "platform/ui/TextField.h"
#include "shell/AutoSave.h"
#include "shell/Bilingual.h"
#include "shell/InitPop.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/SaveCode.h"
#include "state/Tags.h"

namespace tolm {

namespace {

constexpr Bilingual kHint = {"저장 코드를 붙여넣으세요", "Paste a save code"};
constexpr Bilingual kCopied = {"복사 완료!", "Copied!"};
constexpr Bilingual kNotCopied = {"복사하지 못했습니다", "Could not copy"};
constexpr Bilingual kNothingToPaste = {"붙여넣을 코드가 없습니다", "Nothing to paste"};
constexpr Bilingual kInvalid = {"저장 코드가 올바르지 않습니다", "That save code is not valid"};
constexpr Bilingual kNewer = {"새 버전 게임의 저장 코드입니다",
                              "That save code needs a newer version"};
constexpr Bilingual kNotWritten = {"저장하지 못했습니다. 바뀐 것은 없습니다",
                                   "Could not save, so nothing was changed"};
constexpr Bilingual kLoaded = {"저장을 불러왔습니다!", "Your save is loaded!"};

// The code as the screen shows it: its start and its end, which is enough to tell two apart.
std::string Preview(const std::string& code) {
  constexpr size_t kHead = 14, kTail = 8;
  // Shortening yields 14 + 3 + 8 = 25 characters, so a code of up to 25 is shown whole.
  if (code.size() <= kHead + kTail + 3) return code;
  return code.substr(0, kHead) + "..." + code.substr(code.size() - kTail);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Blank text has no first character to keep, and substr would throw if it were given npos as its
  // start.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void BackupPop::Awake() {
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  Answer("Copy", [this] { Copy(); });
  Answer("Paste", [this] { Paste(); });
  Answer("Erase", [this] { Erase(); });
  Answer("Load", [this] { Load(); });
  Answer("LoadYes", [this] { LoadYes(); });
  Answer("LoadNo", [this] { LoadNo(); });
  Answer("x_backup", [this] { x_backup(); });
  // Submitting the field takes the same path as the Load button, so it also leads to the question
  // and not straight to the import.
  if (field) field->submitted.Subscribe(*this, [this] { Load(); });
}

void BackupPop::OnEnable() {
  // The code is the game as it is now, and so is the save.
  if (!GameVar.debug) GameVar.Save();
  TamperStore* store = GameVarRecord::AttachedStore();
  // Without a store the code is empty, which Copy later reports as a failed copy.
  code_ = store ? MakeSaveCode(GameVar, *store) : std::string();
  if (code_txt) code_txt->text = Preview(code_);
  if (field) {
    field->placeholder = kHint.Pick();
    field->Clear();
  }
  // x_backup hides the screen without closing the question, so a question left open is closed at
  // the next showing.
  if (ask_obj) ask_obj->SetActive(false);
}

void BackupPop::Copy() {
  PlaySound(scene(), "button");
  const bool copied = !code_.empty() && LocalClipboard().SetText(code_);
  if (!aUIManager) return;
  if (copied) {
    aUIManager->AlertSuccess(kCopied.Pick());
  } else {
    aUIManager->Alert(kNotCopied.Pick());
  }
}

void BackupPop::Paste() {
  PlaySound(scene(), "button");
  Clipboard& clipboard = LocalClipboard();
  const std::string text = Trimmed(clipboard.Text());
  if (text.empty()) {
    // Empty text is no proof of an empty clipboard when the clipboard answers later, so the
    // message is held back then.
    if (aUIManager && !clipboard.AnswersLater()) aUIManager->Alert(kNothingToPaste.Pick());
    return;
  }
  if (field) field->SetText(text);
}

void BackupPop::Erase() {
  PlaySound(scene(), "button");
  if (field) field->Clear();  // a code is thousands of letters: one at a time would never do
}

void BackupPop::Refuse(SaveCodeProblem problem) {
  if (!aUIManager) return;
  switch (problem) {
    case SaveCodeProblem::Newer:
      aUIManager->Alert(kNewer.Pick());
      break;
    case SaveCodeProblem::NotWritten:
      aUIManager->Alert(kNotWritten.Pick());
      break;
    default:
      aUIManager->Alert(kInvalid.Pick());
      break;
  }
}

void BackupPop::Load() {
  PlaySound(scene(), "button");
  const TamperStore* store = GameVarRecord::AttachedStore();
  // A missing store or field counts as NotWritten; its message that nothing was changed holds,
  // since nothing has been touched yet.
  const SaveCodeProblem problem =
      store && field ? CheckSaveCode(field->text(), *store) : SaveCodeProblem::NotWritten;
  if (problem != SaveCodeProblem::None) {
    Refuse(problem);
    return;
  }
  WriteQuestion(ask_txt_1, ask_txt_2, ask_txt_3, "지금 게임을 이 저장으로 바꾸실거에요?",
                "Do you want to replace your game with this save?");
  if (ask_obj) ask_obj->SetActive(true);
}

void BackupPop::LoadNo() {
  PlaySound(scene(), "button");
  if (ask_obj) ask_obj->SetActive(false);
}

void BackupPop::LoadYes() {
  if (ask_obj) ask_obj->SetActive(false);
  TamperStore* store = GameVarRecord::AttachedStore();
  // The field is read again here, so the result of this import decides, not the earlier check in
  // Load, even if the text changed while the question was open.
  const SaveCodeProblem problem =
      store && field ? ImportSaveCode(field->text(), *store) : SaveCodeProblem::NotWritten;
  if (problem != SaveCodeProblem::None) {
    Refuse(problem);
    return;
  }
  // As after a restart: the state record from its defaults and the save, the play scene anew.
  // Only the choices of this run that no save holds stay.
  const std::string nara = GameVar.nara;
  const bool debug = GameVar.debug;
  // Starting from a fresh record keeps values of the replaced game from surviving where Load sets
  // nothing. The two choices kept must be copied out before this line.
  GameVar = GameVarRecord{};
  GameVar.nara = nara;
  GameVar.debug = debug;
  GameVar.Load();
  // Left before the scene loads, so that AutoSave::Start in the new scene finds it.
  TellAtPlayStart(kLoaded);
  scene().LoadScene(scene().sceneName());
}

void BackupPop::x_backup() {
  PlaySound(scene(), "button");
  gameObject().SetActive(false);
}

}  // namespace tolm
