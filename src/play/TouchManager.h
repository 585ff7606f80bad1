#pragma once
// The tap handler: tap dispatch, the shot and the harpoon stock, the HUD money/gem/stock
// counters, the alert tables, the fever energy and the five timed boosts.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Camera;
class FishManager;
class GameManager;
class GameObject;
class GoldFishTimer;
class Sprite;
class Text;
class Transform;
class UIManager;
class char_img;

class TouchManager : public Component {
 public:
  TouchManager();

  // ---- references (found by tag at start, or set with the scene) ----
  UIManager* aUIManager = nullptr;
  GameManager* aGameManager = nullptr;
  FishManager* aFishManager = nullptr;
  char_img* achar_img = nullptr;
  GoldFishTimer* aGoldFishTimer = nullptr;  // scene
  Camera* MainCamera = nullptr;             // scene

  // ---- HUD (scene) ----
  Text* coin_txt = nullptr;
  Text* bosuk_txt = nullptr;
  GameObject* energy_t_jaksal = nullptr;  // stock bar; its x scale is the stock fraction
  Vec3 FVectorJaksal{1, 0.5f, 1};
  Text* energy_jaksal_txt = nullptr;      // found at start: child "txt" of the bar's parent
  Transform* ball_p_t = nullptr;          // where new harpoons appear
  Vec3 jack_big_vec{2, 2, 1};
  bool ONESHOT = false;                   // out-of-stock alert shown in this automatic phase
  GameObject* MomentMessagePopObj = nullptr;
  std::array<Text*, 6> item_txt{};        // labels of boost buttons 1..5 (index 0 unused)
  GameObject* Back_ui = nullptr;

  // ---- fever energy ----
  GameObject* energy_t = nullptr;  // energy bar: x scale and sprite colour
  Vec3 FVector{0, 0.5f, 1};
  GameObject* Fever = nullptr;     // the fever visual

  // ---- boosts, index 1..5 (index 0 unused) ----
  std::array<int32_t, 6> time{0, 30, 30, 30, 0, 0};  // seconds left: time_1 … time_5
  std::array<GameObject*, 6> time_a{};               // idle faces
  std::array<GameObject*, 6> time_b{};               // running faces
  std::array<Text*, 6> time_txt{};                   // countdown texts

  void Start() override;
  void Update() override;  // tap dispatch
  void OnApplicationPause(bool paused) override;

  // ---- stock, shot and counters ----
  void SetJaksalMess();
  void SetJewha();
  void SetLanguage();
  void SetKorean();
  void SetEnglish();
  void auto_jaksal();
  void wast_jaksal();
  void punch();
  void ShowBack();
  void HideBack();

  // ---- messages ----
  void Alert(int code);
  void AlertSuccess(int code);
  void AlertNoSound(int code);
  void Alert_direct(const std::string& text);
  void AlertSuccess_ButtonSound(const std::string& text);

  // ---- fevers ----
  void GrowEnergy();
  void decrease_energy();
  void force_auto_energy();
  void FeverEffect(bool on);
  void force_end_gold_fever();

  // ---- boosts ----
  void item_1();
  void item_2();
  void item_3();
  void item_4(bool free);
  void item_5(bool free);
  void timer_1();
  void timer_2();
  void timer_3();
  void timer_4();
  void timer_5();
  void force_end_auto_time_1m();
  void force_end_auto_time_5m();
  void force_pause_auto_time_1m();
  void force_pause_auto_time_5m();
  int32_t get_time_4() const { return time[4]; }
  int32_t get_time_5() const { return time[5]; }

 private:
  void RestartMessagePopup();
  void ApplyBar(GameObject* bar, Vec3 scale);
  void BuyPowerBoost(int n);
  void StartAutoBoost(int n, bool free);
  void EndAutoBoost(int n, bool keep_seconds);
};

}  // namespace tolm
