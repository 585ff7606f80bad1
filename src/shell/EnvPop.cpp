/*
 * Binds the buttons of the settings screen to methods that flip switches in GameVar, open other
 * screens or open links. The switches live in GameVar rather than here, and each handler brings
 * its own label or volume into line after the flip. The reset takes two steps: InitGame only shows
 * the confirmation, and init_ok does the work. Link addresses come from the build settings, and
 * without those or an application no page is opened.
 */
#include "shell/EnvPop.h"

#include "platform/app/Application.h"
#include "platform/app/BuildSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/GameManager.h"
#include "shell/Bilingual.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

namespace {

// The position in this table is the position in language_txt, so both must keep the same order and
// length. Entry 0 is a placeholder that WriteLabels skips.
constexpr std::array<Bilingual, 8> kLabels = {{
    {"", ""},
    {"설정", "Option"},
    {"효과음설정", "Sound Effect"},
    {"배경음설정", "Music"},
    {"평점과리뷰", "Rating"},
    {"언어", "Language"},
    {"초기화", "Reset All"},
    {"게임종료", "Exit Game"},
}};

}  // namespace

void EnvPop::Awake() {
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  aGameManager = scene().FindComponentWithTag<GameManager>(tags::kGameManager);
  AnswerText("Language", [this](const std::string& s) { Language(s); });
  Answer("SoundBtn", [this] { SoundBtn(); });
  Answer("EffectBtn", [this] { EffectBtn(); });
  Answer("InitGame", [this] { InitGame(); });
  Answer("init_ok", [this] { init_ok(); });
  Answer("init_no", [this] { init_no(); });
  Answer("ExitGame", [this] { ExitGame(); });
  Answer("cupon", [this] { cupon(); });
  Answer("backup", [this] { backup(); });
  Answer("review", [this] { review(); });
  Answer("others", [this] { others(); });
  Answer("utube", [this] { utube(); });
  Answer("mail", [this] { mail(); });
}

void EnvPop::OnEnable() {
  WriteLabels();
}

void EnvPop::WriteLabels() {
  for (size_t i = 1; i < kLabels.size(); ++i)
    if (language_txt[i]) language_txt[i]->text = kLabels[i].Pick();
}

void EnvPop::Language(const std::string& _nara) {
  PlaySound(scene(), "clear");
  // Stored before ChangeLan and WriteLabels run, so that the texts are rewritten with the new
  // language already in place.
  GameVar.nara = _nara;
  if (aGameManager) aGameManager->ChangeLan();
  WriteLabels();
}

void EnvPop::SoundBtn() {
  PlaySound(scene(), "button");
  GameVar.SOUND_OFF = !GameVar.SOUND_OFF;
  if (on_txt_2) on_txt_2->text = GameVar.SOUND_OFF ? "OFF" : "ON";
  // The music is muted through its volume and not stopped, so switching it on again only raises
  // the volume.
  if (bg_audio) bg_audio->SetVolume(GameVar.SOUND_OFF ? 0.0f : 1.0f);
}

void EnvPop::EffectBtn() {
  PlaySound(scene(), "button");  // before the switch, so switching off is still heard
  GameVar.EFFECT_OFF = !GameVar.EFFECT_OFF;
  if (on_txt_1) on_txt_1->text = GameVar.EFFECT_OFF ? "OFF" : "ON";
}

void EnvPop::InitGame() {
  PlaySound(scene(), "button");
  if (init_obj) init_obj->SetActive(true);
}

void EnvPop::init_ok() {
  // The reset has to come before Quit, because the save made on quitting must find the cleared
  // state.
  GameVar.Nothing();
  if (Application* app = scene().services().app) app->Quit();
}

void EnvPop::init_no() {
  PlaySound(scene(), "button");
  if (init_obj) init_obj->SetActive(false);
}

void EnvPop::ExitGame() {
  if (exit_obj) exit_obj->SetActive(true);
}

void EnvPop::cupon() {
  PlaySound(scene(), "button");
  // This screen closes below even when there is no UI manager to open the coupon popup.
  if (aUIManager) aUIManager->cupon();
  gameObject().SetActive(false);
}

void EnvPop::backup() {
  PlaySound(scene(), "button");
  if (backup_obj) backup_obj->SetActive(true);
}

// Plays no sound itself; the callers that want the click play it first.
void EnvPop::Open(const std::string& url) {
  if (Application* app = scene().services().app) app->OpenURL(url);
}

void EnvPop::review() {
  PlaySound(scene(), "button");
  if (auto* s = scene().services().settings) Open(s->links.store_page);
}

void EnvPop::others() {
  PlaySound(scene(), "button");
  if (auto* s = scene().services().settings) Open(s->links.developer_page);
}

void EnvPop::utube() {
  PlaySound(scene(), "button");
  if (auto* s = scene().services().settings) Open(s->links.video_channel);
}

void EnvPop::mail() {
  const BuildSettings* s = scene().services().settings;
  if (!s) return;
  // The subject is escaped because a raw "&" or blank in it would break up the address; the mail
  // address goes in as it stands.
  Open("mailto:" + s->links.support_mail + "?subject=" + EscapeURL(s->links.mail_subject) +
       "&body=" + EscapeURL(""));
}

// Works byte by byte, so a UTF-8 character outside ASCII becomes several escapes, one for each of
// its bytes.
std::string EnvPop::EscapeURL(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  // The unsigned type matters: as a negative signed char, a byte above 127 would give a negative
  // index into kHex.
  for (unsigned char c : url) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '~';
    if (kept) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high four bits give the first digit and the low four the second: "&" is 0x26, so 2 and
      // 6 make "%26".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace tolm
