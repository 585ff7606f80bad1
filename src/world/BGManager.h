#pragma once
// The dive controller: the start of a dive, descent bands and metre routines, arrival, Next,
// going up, surfacing, sea scrolling, darkness, ambient spawners, camera shake and zoom, and every
// HUD text of the dive in both languages. Also the oxygen and storage texts and the boat's drop
// point. The dive itself, the ascent, the texts and the ambient objects live in their own files.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace tolm {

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
  // Where the diver is in the dive cycle. Buttons and automatic ends act only in the state they
  // belong to, so a second press in the same frame changes nothing.
  enum class Phase { Surface, Descending, AtStep, Advancing, Ascending };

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
  GameObject* Sheep = nullptr;        // found at start: child "sea/sheep"
  SpriteAnimator* cam_hit = nullptr;  // camera-shake clip "cam_hit"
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
  Vec3 mount_pos, mount_orizin_pos;
  bool BG_DARK_ING = false;
  uint8_t dark_byte = 77;

  void Awake() override;  // answers the button operations by name
  void Start() override;  // finds the managers, the boat and the stop heights; writes the texts
  void LateUpdate() override;  // sea scrolling

  Phase phase() const { return phase_; }

  // ---- dive (BGManagerDive.cpp) ----
  // Dive to the best depth; ignored while a popup is open or away from the surface.
  void SetBestDeepPos();
  // Dive to an unlocked step (1 to deep_level); ignored away from the surface.
  void SetSelectDeepPos(uint64_t deep_level);
  // Dive to step 1; ignored away from the surface.
  void SetStepDeepPos();
  // One step deeper when allowed; ignored while a popup is open or when not at a step.
  void SetNextPos();
  // Plays the camera shake unless the target step is 226 or deeper or the player asked for
  // reduced motion.
  void CamHit();

  // ---- ascent (BGManagerAscent.cpp) ----
  // Ends the dive and rises; "button" is ignored while a popup is open; only at a step.
  void GoUpSea(const std::string& sort);

  // ---- texts (BGManagerTexts.cpp) ----
  // Rewrites every text in the language of GameVar.nara.
  void SetLanguage();
  // TextSet, then the surface buttons.
  void SetFirst();
  // Depth, oxygen, dive-button and depth-select texts, then the storage text.
  void TextSet();
  // The fixed labels in Korean / in English.
  void SetKorean();
  void SetEnglish();
  // Back to the surface values: flags, speeds, metres and their texts.
  void SetInit();
  // The boat-storage text.
  void CheckSheepCapa();
  // The oxygen text.
  void Set_O2();
  // Stores the boat's drop point in GameVar.sheep_pos.
  void checkSheepPos();
  // True while the dive button is shown, that is at the surface.
  bool isMeOutofWater() const;
  // Resets the item-panel toggle and shows the depth-select button once deep_level > 1.
  void OutOfWaterButtonSet();
  // Shows or hides the item button.
  void ItemBtnShow(bool s);
  // Whether the Up button is shown (the diver is at a step).
  bool isActiveUpBtn() const;

  // ---- ambient objects and clearing the water (BGManagerAmbient.cpp) ----
  // Raises the float-start event if anything listens.
  void OnJJiStartEvent();
  // "Disappear" to every fish (they sink away).
  void DestroyFish();
  // "UpDisappear" to every fish (they rise away).
  void DestroyAllFish();
  // Removes every gift box.
  void DestroyGiftBox();
  // Removes every seaweed and bubble.
  void DestroyBaseUprisingObj();
  // Seaweed and bubbles race up (Next) / drift again (arrival).
  void SpeedUpForNextSusim();
  void SpeedOrizinForNextSusim();

 private:
  void FindManagers();
  void StartDive();
  void FinishDiveStart();
  void HideStepControls();  // Up, Next and the target texts
  void SetDeep();
  void SetStepDeep();
  void SetCharUpPos();
  void StartMetreRoutine(int routine, float period);
  void MetreTick(int routine);
  void Arrive(int routine);
  Routine ZoomAfterArrival();
  Routine AscentDelay(float delay, float speed);
  void Surface();
  void DarkCheck();
  void dark_start();
  void SetBackdropAlpha(uint8_t alpha);
  void ResetBackdrop();
  void WriteDepth(uint64_t metres);
  void RemoveNextLoop();
  void StartSpawner(const char* name, float first, float period);
  void SpawnRising(const std::string& path);
  void SpawnFalling(const std::string& path);
  const std::string& SeaweedOrBubble(bool falling);
  void SendToTagged(const char* message);
  bool PopupOpen() const;

  Phase phase_ = Phase::Surface;
};

}  // namespace tolm
