/*
 * Ties each button operation of the popup to a method and writes the texts whenever the popup is
 * enabled. The link methods take an address from the build settings and pass it to Open, directly
 * or by way of OpenGame, and Open plays the click and asks the application to show the page.
 * Without settings a link press does nothing, not even the sound; without an application only the
 * sound is heard.
 */
#include "shell/CtrExit.h"

#include "platform/app/Application.h"
#include "platform/app/BuildSettings.h"
#include "platform/core/Scene.h"
#include "play/GameManager.h"
#include "shell/InitPop.h"
#include "shell/SoundManager.h"
#include "state/Tags.h"

namespace tolm {

void CtrExit::Awake() {
  aGameManager = scene().FindComponentWithTag<GameManager>(tags::kGameManager);
  Answer("no", [this] { no(); });
  Answer("link01", [this] { link01(); });
  Answer("utube", [this] { utube(); });
  Answer("link02", [this] { link02(); });
  Answer("link03", [this] { link03(); });
  Answer("link04", [this] { link04(); });
  Answer("link05", [this] { link05(); });
  Answer("link0101", [this] { link0101(); });
}

void CtrExit::OnEnable() {
  WriteQuestion(language_txt_1, language_txt_2, language_txt_3, "벌써 종료하시려구요?",
                "Do you want to quit?");
}

void CtrExit::no() {
  PlaySound(scene(), "button");
  gameObject().SetActive(false);
}

void CtrExit::Open(const std::string& url) {
  PlaySound(scene(), "button");
  if (Application* app = scene().services().app) app->OpenURL(url);
}

// The index must lie inside other_games, as nothing here checks it; the callers below pass 0 to 3.
void CtrExit::OpenGame(size_t index) {
  if (auto* s = scene().services().settings) Open(s->links.other_games[index]);
}

void CtrExit::link01() {
  if (auto* s = scene().services().settings) Open(s->links.developer_page);
}

void CtrExit::utube() {
  if (auto* s = scene().services().settings) Open(s->links.video_channel);
}

void CtrExit::link02() { OpenGame(0); }
void CtrExit::link03() { OpenGame(1); }
void CtrExit::link04() { OpenGame(2); }
void CtrExit::link05() { OpenGame(3); }
void CtrExit::link0101() { OpenGame(3); }

}  // namespace tolm
