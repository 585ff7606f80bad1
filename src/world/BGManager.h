#pragma once
// The dive controller: the start of a dive, descent bands and metre routines, arrival, Next,
// going up, surfacing, sea scrolling, darkness, ambient spawners, camera shake and zoom, and every
// HUD text of the dive in both languages. Also the oxygen and storage texts and the boat's drop
// point.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace tolm {

class EndingPop;
class FishManager;
class GameManager;
class GameObject;
class O2Timer;
class Sprite;
class SpriteAnimator;
class Text;
class TouchManager;
class Transform;
class UIManager;
class char_img;
class charac;

class BGManager : public Component {
 public:
  BGManager();

  Event<> aJJiStartEvent;  // float-start event
  TouchManager* aTouchManager = nullptr;
  FishManager* aFishManager = nullptr;
  UIManager* aUIManager = nullptr;
  GameManager* aGameManager = nullptr;
  charac* aCharac = nullptr;
  char_img* achar_img = nullptr;
  O2Timer* aO2Timer = nullptr;  // scene

  // scene
  Transform* sea_t = nullptr;
  Text* deep_txt = nullptr;
  std::string hacho_pref, bubble_pref, line_pref;                 // rising templates
  std::string down_line_pref, down_bubble_pref, down_hacho_pref;  // falling templates
  GameObject* down_btn = nullptr;
  Text* down_btn_txt = nullptr;
  GameObject* down_step_by_step_btn = nullptr;
  Text* down_step_by_step_btn_txt = nullptr;
  GameObject* up_btn = nullptr;
  GameObject* next_btn = nullptr;
  GameObject* item_btn = nullptr;
  GameObject* Sheep = nullptr;          // found at start: child "sea/sheep"
  SpriteAnimator* cam_hit = nullptr;    // camera-shake clip "cam_hit"
  Text* fish_target_txt = nullptr;
  Text* target_limit_txt = nullptr;
  Text* o2_txt = nullptr;
  Transform* mount_t = nullptr;
  Sprite* mount_img_1 = nullptr;
  Sprite* mount_img_2 = nullptr;
  std::array<Text*, 5> hadan_btn_txt{};  // 1..4
  Text* left_btn_txt_1 = nullptr;        // Up
  Text* left_btn_txt_2 = nullptr;        // Next
  Text* close_btn_txt_1 = nullptr;
  Text* close_btn_txt_2 = nullptr;
  Text* intime_txt = nullptr;
  Text* free_bosuk_txt = nullptr;
  Text* total_catch_fish_txt = nullptr;
  GameObject* EndingPop = nullptr;
  Transform* uprising_t = nullptr;
  Transform* uprising_up_t = nullptr;

  // state
  uint64_t deep_meter = 0;
  uint64_t current_meter = 0;
  bool di = false;
  bool up = false;
  float deep_speed = 0;
  float up_speed = 0;
  std::array<float, 5> deep_limit{};
  float level_1500 = 0;
  float level_surface = 0;
  Vec3 mount_orizin_pos;
  bool BG_DARK_ING = false;
  uint8_t dark_byte = 77;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;  // sea scrolling

  void SetBestDeepPos();
  void SetSelectDeepPos(uint64_t deep_level);
  void SetStepDeepPos();
  void SetNextPos();
  void GoUpSea(const std::string& sort);
  void SetLanguage();
  void SetFirst();
  void TextSet();
  void SetKorean();
  void SetEnglish();
  void SetInit();
  void CheckSheepCapa();
  void Set_O2();
  void checkSheepPos();
  bool isMeOutofWater() const;
  void OutOfWaterButtonSet();
  void CamHit();
  void ItemBtnShow(bool s);
  bool isActiveUpBtn() const;
  void OnJJiStartEvent();
  void DestroyFish();
  void DestroyAllFish();
  void DestroyGiftBox();
  void DestroyBaseUprisingObj();
  void SpeedUpForNextSusim();
  void SpeedOrizinForNextSusim();
};

// An ambient object rising with the speed class it was made in.
class uprising : public Component {
 public:
  uprising();
  float sp = 0;
  void Awake() override;
  void LateUpdate() override;
};

// An ambient object falling during the ascent.
class downrising_line : public Component {
 public:
  float sp = 0;
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace tolm
