#pragma once
// The tap handler: tap dispatch, the shot and the harpoon stock, the HUD money/gem/stock
// counters, the alert tables, the fever energy and the five timed boosts.
//
// Its operations are split by concern: TouchManager.cpp (start, tap dispatch, backdrop),
// TouchManagerShot.cpp (stock, shot, counters, language), TouchManagerAlerts.cpp (the numbered
// messages), TouchManagerFever.cpp (energy and the shared fever effect), TouchManagerBoosts.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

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
struct AlertText;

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
  Text* energy_jaksal_txt = nullptr;  // found at start: child "txt" of the bar's parent
  Transform* ball_p_t = nullptr;      // where new harpoons appear
  Vec3 jack_big_vec{2, 2, 1};
  bool ONESHOT = false;  // out-of-stock alert shown in this automatic phase
  GameObject* MomentMessagePopObj = nullptr;
  std::array<Text*, 6> item_txt{};  // labels of boost buttons 1..5 (index 0 unused)
  ObjectRef Back_ui;                // dimming backdrop behind confirmation popups

  // ---- fever energy ----
  GameObject* energy_t = nullptr;  // energy bar: x scale and sprite colour
  Vec3 FVector{0, 0.5f, 1};
  GameObject* Fever = nullptr;  // the fever visual

  // ---- boosts, index 1..5 (index 0 unused) ----
  std::array<int32_t, 6> time{0, 30, 30, 30, 0, 0};  // seconds left: time_1 … time_5
  std::array<GameObject*, 6> time_a{};               // idle faces
  std::array<GameObject*, 6> time_b{};               // running faces
  std::array<Text*, 6> time_txt{};                   // countdown texts

  void Awake() override;  // answers the HUD buttons' messages
  void Start() override;
  void Update() override;  // tap dispatch, and the fire key as a tap past the HUD
  void OnApplicationPause(bool paused) override;

  // ---- stock, shot and counters ----
  void SetJaksalMess();  // stock text and bar from the stock and capacity
  void SetJewha();       // money (Korean units or thousands separators) and gem counters
  void SetLanguage();    // counters and boost labels in the language of nara
  void SetKorean();      // Korean boost labels
  void SetEnglish();     // English boost labels
  void auto_jaksal();    // production tick: add the production, clamp at the capacity
  void wast_jaksal();    // take one shot's cost from the stock
  void punch();          // fire one shot: stock, shot delay, aim, harpoon, fever charges
  void ShowBack();       // show the dimming backdrop
  void HideBack();       // hide it, if it still exists

  // ---- messages: sound, restart the short message popup, text in the display language ----
  void Alert(int code);                                    // refusal, sound "cri"
  void AlertSuccess(int code);                             // success, sound "clear"
  void AlertNoSound(int code);                             // silent; only if the popup is hidden
  void Alert_direct(const std::string& text);              // a ready text, sound "cri"
  void AlertSuccess_ButtonSound(const std::string& text);  // a ready text, sound "button"

  // ---- fevers ----
  void GrowEnergy();          // charge the energy; the 501st charge starts crazy time
  void decrease_energy();     // one drain step of crazy time
  void force_auto_energy();   // end crazy time
  void FeverEffect(bool on);  // the shared fever sound and visual
  void force_end_gold_fever();

  // ---- boosts: 1-3 power x2/x5/x10, 4-5 auto-shooting 60 s/180 s ----
  void item_1();
  void item_2();
  void item_3();
  void item_4(bool free);  // free: resume a paused boost without charge
  void item_5(bool free);
  void timer_1();
  void timer_2();
  void timer_3();
  void timer_4();
  void timer_5();
  void force_end_auto_time_1m();    // end boost 4 for good
  void force_end_auto_time_5m();    // end boost 5 for good
  void force_pause_auto_time_1m();  // pause boost 4, keeping its seconds
  void force_pause_auto_time_5m();  // pause boost 5, keeping its seconds
  int32_t get_time_4() const { return time[4]; }
  int32_t get_time_5() const { return time[5]; }

 private:
  void ShowCoded(const char* sound, const AlertText* entry);  // entry null: no text
  void RestartMessagePopup();
  void ShowMessageText(const std::string& text);
  void ShowStockText();
  void ApplyBar(GameObject* bar, Vec3 scale);
  void SetBarColor(GameObject* bar, Color color);
  bool TapOnHudControl() const;
  bool MayFire() const;
  bool AutomaticFiring() const;
  void BuyPowerBoost(int n);
  void CountPowerBoost(int n);
  void StartAutoBoost(int n, bool free);
  void CountAutoBoost(int n);
  void EndAutoBoost(int n, bool keep_seconds);
  void ShowBoostFace(int n, bool running);
  void ShowBoostCount(int n);
};

}  // namespace tolm
