/*
 * Shows mission progress and pays out claims. Opening the screen picks the texts, masks or reveals
 * each fish and writes the slots from GameVar. A claim advances the mission at once, then a
 * repeating timer pays the gems one by one and a last delayed call ends the burst. ING and
 * logic_num belong to the single running burst, which is why presses and closing wait for it.
 */
#include "screens/MissionPop.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

namespace {
// Returns null when the root, the child or the component is absent, so a slot lacking a part is
// still usable.
template <class T>
T* ComponentAt(GameObject* root, const char* path) {
  GameObject* o = root ? root->FindChild(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

// Fills the names with Korean until the first showing picks the language. Slots count from 1 and
// the table from 0, hence k - 1.
MissionPop::MissionPop() {
  for (int k = 1; k <= kMissionSlots; ++k) cont[k] = kMissionSlotInfo[k - 1].korean;
  explain_content = "마리 포획하기";
}

void MissionPop::Awake() {
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  for (int k = 1; k <= kMissionSlots; ++k) {
    GameObject* slot = Slot_t[k];
    level_obj_t[k] = slot ? slot->FindChild("level") : nullptr;
    GageImg[k] = ComponentAt<Sprite>(slot, "gage_bg/gage");
    mission_txt[k] = ComponentAt<Text>(slot, "name_txt");
    gage_txt[k] = ComponentAt<Text>(slot, "gage_bg/txt");
    btn_txt[k] = ComponentAt<Text>(slot, "btn/txt");
    Answer("btn_" + std::to_string(k), [this, k] { btn(k); });
  }
  Answer("x_missionpop", [this] { x_missionpop(); });
}

void MissionPop::ChooseTexts() {
  // The language is read on showing only; this class does not listen for a change while it is
  // open.
  const bool korean = GameVar.nara == "Korean";
  if (title_txt) title_txt->text = korean ? "업적보상" : "Rewards";
  explain_content = korean ? "마리 포획하기" : " catch";
  for (int k = 1; k <= kMissionSlots; ++k) cont[k] = kMissionSlotInfo[k - 1].Pick();
}

void MissionPop::OnEnable() {
  ChooseTexts();
  for (int k = 1; k <= kMissionSlots; ++k) {
    if (GameVar.deep_level < MissionDepthStep(k)) {
      cont[k] = "???";
    } else if (GameObject* level = level_obj_t[k]) {
      // Once reached, the fish stays revealed.
      if (GameObject* img = level->FindChild("img")) img->SetActive(true);
      if (GameObject* mark = level->FindChild("?")) mark->SetActive(false);
    }
  }
  refeshInfo();
}

void MissionPop::refeshInfo() {
  for (int k = 1; k <= kMissionSlots; ++k) WriteSlot(k);
}

void MissionPop::WriteSlot(int k) {
  // Only the inner parts are stored, so the gauge frame and the button are reached as their
  // parents and switched as a whole.
  GameObject* gauge = GageImg[k] ? GageImg[k]->gameObject().parent() : nullptr;
  GameObject* button = btn_txt[k] ? btn_txt[k]->gameObject().parent() : nullptr;
  const int32_t level = GameVar.mission_level[k];
  // The level is the index of the goal now being worked on; once it reaches kMissionTiers no goal
  // is left and the slot shows its end text.
  if (level >= 0 && level < kMissionTiers) {
    const float goal = GameVar.MISSION_GOAL[k][static_cast<size_t>(level)];
    const int32_t count = GameVar.KILLSU_REWARD_LEVEL[k];
    if (mission_txt[k]) mission_txt[k]->text = cont[k] + "\n" + FormatGeneral(goal) + explain_content;
    if (gauge) gauge->SetActive(true);
    // The counter is not reset by a claim and can pass the goal, so 30 of 20 would be 1.5 and is
    // held at a full gauge of 1.
    if (GageImg[k]) GageImg[k]->fillAmount = std::clamp(static_cast<float>(count) / goal, 0.0f, 1.0f);
    if (gage_txt[k]) gage_txt[k]->text = std::to_string(count) + "/" + FormatGeneral(goal);
    const bool claimable = MissionClaimable(GameVar, k);
    if (button) button->SetActive(claimable);
    if (claimable && btn_txt[k]) btn_txt[k]->text = std::to_string(reward_num);
  } else {
    if (mission_txt[k]) mission_txt[k]->text = "Mission End";
    if (gauge) gauge->SetActive(false);
    if (button) button->SetActive(false);
  }
}

// The reached goal is checked in WriteSlot, which shows the button only while the mission is
// claimable. A press during a burst is dropped because it would reset logic_num.
void MissionPop::btn(int k) {
  if (ING || k < 1 || k > kMissionSlots) return;
  logic_num = reward_num;
  GameVar.mission_level[k] += 1;  // the counter stays: the goals are cumulative
  // Redrawn before the gems arrive, so the slot shows its next goal straight away.
  refeshInfo();
  if (IsInvoking("get_effect")) return;
  ING = true;
  InvokeRepeating("get_effect", [this] { get_effect(); }, kFirstGem, kGemPeriod);
  if (BosukWide) BosukWide->SetActive(true);
}

void MissionPop::get_effect() {
  if (BosukWide) BosukWide->SendMessage("wide");
  GameVar.bosuk += 1;
  PlaySound(scene(), "clear");
  if (aTouchManager) aTouchManager->SetJewha();
  // Counts 3, 2, 1, 0: the third call stops the repeat, and ING stays set until the tail delay has
  // passed.
  logic_num -= 1;
  if (logic_num <= 0) {
    CancelInvoke("get_effect");
    Invoke("HideBosukWide", [this] { HideBosukWide(); }, kTail);
  }
}

void MissionPop::HideBosukWide() {
  if (BosukWide) BosukWide->SetActive(false);
  ING = false;
}

void MissionPop::x_missionpop() {
  if (ING) return;
  if (aUIManager) aUIManager->x_mission();
}

}  // namespace tolm
