/*
 * Plays a fixed ten-line dialogue, one line for each press of yes, and takes the payment for a
 * plot of land on its two-button row. The code in sort is all that marks the progress: SetSort
 * stores it and shows its line, yes works out the following code from it, and two_ok acts on a
 * single code.
 */
#include "shell/CtrConPop.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {

namespace {

constexpr int kLines = 10;

struct Speaker {
  const char* name;
  int portrait;  // index in ItemSprite
};
constexpr Speaker kManager{"공장장", 0};
constexpr Speaker kHarben{"하르벤", 1};

// Odd lines are the factory manager's, even lines Harben's.
constexpr const char* kScript[kLines] = {
    "어서 오게. 작살 공장은 처음인가?",
    "네, 바다에 나가기 전에 작살을 만들어 보고 싶어요.",
    "좋아. 작살재료는 매초 조금씩 쌓인다네.",
    "그럼 아껴서 쏴야겠네요.",
    "좋은 작살일수록 한 발에 드는 재료도 많지.",
    "재료 창고를 늘리면 더 많이 쏠 수 있겠죠?",
    "그렇지. 돈이 모이면 용량부터 늘리게.",
    "깊은 바다의 큰 물고기도 잡을 수 있을까요?",
    "끈과 산소만 넉넉하다면야. 조심하게.",
    "고맙습니다! 다녀오겠습니다!",
};

// The number is padded to two digits, so 1 gives "siment_job01" and 10 gives "siment_job10".
std::string LineCode(int n) {
  return fmt::format("siment_job{:02d}", n);
}

// 1..10 for the scripted codes, else 0.
int LineNumber(const std::string& code) {
  // Compared with whole generated codes, so "siment_job1" and "siment_job11" both give 0.
  for (int n = 1; n <= kLines; ++n)
    if (code == LineCode(n)) return n;
  return 0;
}

void SaveUnlessDebug() {
  if (!GameVar.debug) GameVar.Save();
}

}  // namespace

void CtrConPop::FindManagers() {
  // Not in Awake: while the scene is being built the others cannot be found by tag yet.
  Scene& s = scene();
  if (!aTouchManager) aTouchManager = s.FindComponentWithTag<TouchManager>(tags::kTouchManager);
  if (!aBGManager) aBGManager = s.FindComponentWithTag<BGManager>(tags::kBGManager);
  if (!aUIManager) aUIManager = s.FindComponentWithTag<UIManager>(tags::kUIManager);
}

void CtrConPop::Awake() {
  Answer("yes", [this] { yes(); });
  Answer("two_ok", [this] { two_ok(); });
  Answer("two_no", [this] { two_no(); });
  AnswerText("SetSort", [this](const std::string& code) { SetSort(code); });
}

void CtrConPop::OnEnable() {
  FindManagers();
  if (aTouchManager) aTouchManager->ShowBack();
}

void CtrConPop::OnDisable() {
  // Tied to being disabled, so yes and two_no need no call of their own when they close the popup.
  if (aTouchManager) aTouchManager->HideBack();
}

void CtrConPop::SetSort(const std::string& s) {
  sort = s;
  if (one) one->SetActive(true);
  if (two) two->SetActive(false);
  int n = LineNumber(s);
  // A code outside the script, such as the land ones, stays in sort but leaves the title, text and
  // portrait as they were.
  if (n == 0) return;
  const Speaker& speaker = n % 2 == 1 ? kManager : kHarben;
  if (title_txt) title_txt->text = speaker.name;
  if (content_txt) content_txt->text = kScript[n - 1];
  if (yes_btn_txt) yes_btn_txt->text = "다음";
  // ItemSprite can be changed from outside; with too few entries the portrait stays as it is.
  if (img && speaker.portrait < static_cast<int>(ItemSprite.size()))
    img->sprite = ItemSprite[speaker.portrait];
}

void CtrConPop::yes() {
  PlaySound(scene(), "button");
  int n = LineNumber(sort);
  if (n == 0) return;
  if (n < kLines) {
    SetSort(LineCode(n + 1));
    return;
  }
  SaveUnlessDebug();
  gameObject().SetActive(false);
}

void CtrConPop::two_no() {
  PlaySound(scene(), "button");
  gameObject().SetActive(false);
}

void CtrConPop::two_ok() {
  PlaySound(scene(), "button");
  if (sort != "budongsan_buy_tozi06") return;
  FindManagers();
  // Tested before the subtraction so that coin cannot go below zero; exactly 100 is enough and
  // leaves 0.
  if (GameVar.coin < 100) {
    if (aUIManager) aUIManager->Alert("꼬르륵.. 돈이 없어요!");
    return;
  }
  GameVar.coin -= 100;
  SaveUnlessDebug();
  // Moving on to another code also means that a second press fails the test at the top and does
  // not charge again.
  SetSort("budongsan_buy_tozi07");
}

}  // namespace tolm
