// The numbered messages every screen uses to say why something did or did not happen.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/Format.h"
#include "state/GameVar.h"

namespace tolm {

// One numbered message. An entry has either both texts, a boat kind from which the text is built,
// or neither; a text in one language alone would break TextOf, which checks just the English one
// before it reads either.
struct AlertText {
  int code;
  const char* english;  // nullptr: the code re-shows the popup with the text it had
  const char* korean;
  uint64_t boat_kind = 0;  // not 0: the text names the boat a longer rope needs
};

namespace {

// Messages for Alert. Entries are found by their code and not by their position, so the order is
// free, but a repeated code would hide the later entry.
constexpr AlertText kRefusals[] = {
    {1, "You can't move while using Fever", "피버사용중에는 이동할수 없습니다"},
    {2, "This is the limit of the rope. Please lengthen the rope",
     "잠수끈 한계입니다. 끈을 늘려주세요"},
    {3, "Exhausted the harpoon", "작살재료 소진"},
    {4, "Not enough gems", "보석이 부족합니다"},
    {5, "It cannot be used during fever time", "피버타임중에는 사용이 불가능합니다"},
    {6, "You can purchase after satisfying the conditions", "조건에 맞춘후에 구매가능합니다"},
    {7, "Lack of money", "돈이 부족해요"},
    {8, "Failed to catch in time!", "시간내에 포획실패!"},
    {9, "Cannot be used during Auto Fever", "오토피버 중에는 사용할수 없습니다"},
    {10, "Cannot be used in time mode depth", "타임모드 수심에서는 사용할수 없습니다"},
    {11, "You can't use Gold Fever yet", "아직 골드피버를 사용할수 없습니다"},
    {12, "run out of oxygen", "산소가 바닥났습니다"},
    {13, "If you want to keep upgrading, replace it with a better harpoon",
     "계속 업그레이드를 원하시면 더좋은 작살로 교체하세요"},
    {14, "Can't upgrade anymore", "더이상 업그레이드할수 없습니다"},
    {15, "If you want to keep upgrading, replace it with a better oxygen tank",
     "계속 업그레이드를 원하시면 더좋은 산소통으로 교체하세요"},
    {16, "If you want to keep upgrading, replace it with a better rope",
     "계속 업그레이드를 원하시면 더좋은 잠수끈으로 교체하세요"},
    {17, nullptr, nullptr},
    {18, "Sheep storage capacity is full, please upgrade",
     "배가 가득찼습니다. 적재용량을 늘려주세요"},
    {19, "If you want to keep upgrading, replace it with a better sheep",
     "계속 업그레이드를 원하시면 더좋은 배로 교체하세요"},
    {20, "You must have the 'Anger's Harpoon' to purchase", "큰닻작살을 소지해야 구매가능합니다"},
    {21, "You must have the 'Cap' to purchase", "잠수모자를 소지해야 구매가능합니다"},
    {22, "It will be updated soon. please update later",
     "곧 최종보스가 업데이트될예정입니다. 추후업데이트 해주세요^^"},
    {23, "Can't upgrade anymore", "업그레이드 한계입니다!"},
    {24, "Harpoon consumption cannot exceed the harpoon capacity",
     "작살소모량이 작살용량을 넘어갈수 없습니다!"},
    {25, "Can only be used while underwater", "잠수중일때 사용가능합니다"},
    {26, nullptr, nullptr, 3},
    {27, nullptr, nullptr, 5},
    {28, nullptr, nullptr, 7},
};

// Messages for AlertSuccess, numbered apart from the refusals: 5 is "Crazy time!" here but the
// fever-time refusal above. Code 3 has no entry.
constexpr AlertText kSuccesses[] = {
    {1, "Capture in time", "시간내에 포획하세요"},
    {2, "You have cleared the time mode", "시간내에 포획성공!"},
    {4, "You have got rewared", "보상을 받았습니다"},
    {5, "Crazy time!", "폭주 타임!"},
    {6, "Gold fever time!", "골드피버 타임!"},
    {7, "You have got coin", "교환완료!"},
};

// Read anew for each message, so a language switch shows from the next one on. Any value other
// than "Korean" gives English.
bool Korean() {
  return GameVar.nara == "Korean";
}

// Takes the table by reference so that its size N is deduced and entries can be added freely. The
// result points into the constant table and stays valid; an unknown code gives null.
template <size_t N>
const AlertText* FindCode(const AlertText (&table)[N], int code) {
  for (const auto& entry : table)
    if (entry.code == code) return &entry;
  return nullptr;
}

// The text of an entry in the display language; false when the entry carries none.
bool TextOf(const AlertText* entry, std::string& out) {
  if (!entry) return false;
  // Must come before the test of the English text, because the boat entries have none and would be
  // dropped there. Code 27, for example, has boat kind 5 and puts the name of boat 5 into the
  // sentence.
  if (entry->boat_kind != 0) {
    std::string boat = GameVar.GetSheepName(entry->boat_kind);
    out = Korean() ? "더 긴줄을탑재하려면 '" + boat + "'이상의 배가필요합니다"
                   : "You'll need a boat that's more than a '" + boat + "' to carry longer rope";
    return true;
  }
  if (!entry->english) return false;
  out = Korean() ? entry->korean : entry->english;
  return true;
}

}  // namespace

void TouchManager::RestartMessagePopup() {
  if (!MomentMessagePopObj) return;
  // Hiding first restarts the popup's hold and fade even while it shows an older message.
  MomentMessagePopObj->SetActive(false);
  // The callers send the text after this, when the popup is active again.
  MomentMessagePopObj->SetActive(true);
}

void TouchManager::ShowMessageText(const std::string& text) {
  if (MomentMessagePopObj) MomentMessagePopObj->SendMessage("SetText", text);
}

void TouchManager::ShowCoded(const char* sound, const AlertText* entry) {
  PlaySound(scene(), sound);
  RestartMessagePopup();
  std::string text;
  // With an unknown code or an entry without text, such as 17, the sound and the popup still come
  // but no SetText is sent.
  if (TextOf(entry, text)) ShowMessageText(text);
}

void TouchManager::Alert(int code) {
  ShowCoded("cri", FindCode(kRefusals, code));
}
void TouchManager::AlertSuccess(int code) {
  ShowCoded("clear", FindCode(kSuccesses, code));
}

void TouchManager::AlertNoSound(int code) {
  // A silent message never interrupts one that is being shown.
  if (MomentMessagePopObj && MomentMessagePopObj->activeSelf()) return;
  // Reached when the popup is hidden or not set; in the second case this call and ShowMessageText
  // do nothing.
  RestartMessagePopup();
  // Code 1 is the one with a text here, built from the current time_plus; other codes show the
  // popup again without sending a text. Neither table is consulted.
  if (code == 1)
    ShowMessageText(FormatGeneral(GameVarRecord::time_plus) +
                    (Korean() ? "초 추가됨" : " seconds added"));
}

// Goes around the tables, so the caller must pass a text already in the display language.
void TouchManager::Alert_direct(const std::string& text) {
  PlaySound(scene(), "cri");
  RestartMessagePopup();
  ShowMessageText(text);
}

void TouchManager::AlertSuccess_ButtonSound(const std::string& text) {
  PlaySound(scene(), "button");
  RestartMessagePopup();
  ShowMessageText(text);
}

}  // namespace tolm
