#pragma once
// The mission screen: 37 slots (missions 1..37, table in MissionRules.h), each with its fish
// picture (a question mark until the depth is reached), name and goal, gauge, counts and a claim
// button. A claim moves the mission to its next goal and pays 3 gems in a burst, one gem at
// 0.01 s, 0.31 s and 0.61 s, with the BosukWide effect; presses and closing are ignored until the
// burst has ended (0.35 s after the last gem).
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "screens/MissionRules.h"

namespace tolm {

class GameObject;
class Sprite;
class Text;
class TouchManager;
class UIManager;

class MissionPop : public Component {
 public:
  MissionPop();

  GameObject* BosukWide = nullptr;  // scene: the gem-burst object
  UIManager* aUIManager = nullptr;
  TouchManager* aTouchManager = nullptr;
  Text* title_txt = nullptr;  // scene

  // Per slot, index k = 1..37 (index 0 unused). Slot_t comes with the scene; the rest is found
  // inside it at creation: "level", "gage_bg"/"gage", "name_txt", "gage_bg"/"txt", "btn"/"txt".
  std::array<GameObject*, kMissionSlots + 1> Slot_t{};
  std::array<GameObject*, kMissionSlots + 1> level_obj_t{};
  std::array<Sprite*, kMissionSlots + 1> GageImg{};
  std::array<Text*, kMissionSlots + 1> mission_txt{};
  std::array<Text*, kMissionSlots + 1> gage_txt{};
  std::array<Text*, kMissionSlots + 1> btn_txt{};

  bool ING = false;  // a claim burst is running
  int32_t reward_num = 3;
  std::array<std::string, kMissionSlots + 1> cont{};  // slot names ("???" while masked)
  std::string explain_content;                        // the goal's suffix
  int32_t logic_num = 0;                              // gems still to pay in the burst

  void Awake() override;     // finds the managers and the slots' parts; answers btn_1..btn_37
  void OnEnable() override;  // texts in the display language, pictures revealed, slots written

  // Writes all 37 slots from the mission state.
  void refeshInfo();
  // The claim button of slot k (1..37).
  void btn(int k);
  // One step of the burst: one gem, the effect, the sound.
  void get_effect();
  // Ends the burst: hides the effect and accepts presses again.
  void HideBosukWide();
  // The close button: ignored during a burst, else the HUD manager closes the screen.
  void x_missionpop();

  static constexpr float kFirstGem = 0.01f, kGemPeriod = 0.3f, kTail = 0.35f;

 private:
  void WriteSlot(int k);
  void ChooseTexts();
};

}  // namespace tolm
