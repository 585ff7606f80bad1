// The tap handler's start, its tap dispatch and the dimming backdrop.
#include "play/TouchManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "play/GameManager.h"
#include "play/char_img.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/FishManager.h"

namespace tolm {

TouchManager::TouchManager() = default;

void TouchManager::Awake() {
  // The HUD buttons call these by name.
  Answer("item_1", [this] { item_1(); });
  Answer("item_2", [this] { item_2(); });
  Answer("item_3", [this] { item_3(); });
  Answer("item_4", [this] { item_4(false); });
  Answer("item_5", [this] { item_5(false); });
  Answer("punch", [this] { punch(); });
}

void TouchManager::Start() {
  Scene& s = scene();
  if (auto* ui = s.FindComponentWithTag<UIManager>(tags::kUIManager)) aUIManager = ui;
  if (auto* diver = s.FindComponentWithTag<char_img>(tags::kCharImg)) achar_img = diver;
  if (auto* game = s.FindComponentWithTag<GameManager>(tags::kGameManager)) aGameManager = game;
  if (auto* fish = s.FindComponentWithTag<FishManager>(tags::kFishManager)) aFishManager = fish;
  if (energy_t_jaksal && energy_t_jaksal->parent())
    if (GameObject* txt = energy_t_jaksal->parent()->FindChild("txt"))
      energy_jaksal_txt = txt->GetComponent<Text>();

  // A brand-new game starts with a full stock.
  if (TamperStore* store = GameVarRecord::AttachedStore()) {
    if (store->Plain().GetInt("new_game") == 0) {
      store->Plain().SetInt("new_game", 1);
      GameVar.curr_jaksal_mess = GameVar.get_jaksal_total_mess();
    }
  }
  SetJaksalMess();
  SetJewha();
  if (!IsInvoking("auto_jaksal")) {
    ApplyBar(energy_t_jaksal, FVectorJaksal);
    InvokeRepeating(
        "auto_jaksal", [this] { auto_jaksal(); }, 1, 1);
  }
  if (aGameManager) aGameManager->aChangeLanEvent.Subscribe(*this, [this] { SetLanguage(); });
  SetLanguage();
}

void TouchManager::OnApplicationPause(bool paused) {
  LogInfoLine(paused ? "go to Background" : "go to Foreground");
}

void TouchManager::Update() {
  const Input& input = scene().input();
  for (int i = 0; i < input.touchCount(); ++i) {
    if (input.touch(i).phase != TouchPhase::Began) continue;
    if (TapOnHudControl()) return;
    if (!MayFire()) return;
    punch();
  }
  // The fire key is a tap that is never on a HUD control.
  if (input.keyWentDown(Key::Fire) && MayFire()) punch();
}

// The filters of a tap past the HUD: no screen open, shooting allowed, no auto-shooting.
bool TouchManager::MayFire() const {
  if (aUIManager && aUIManager->isPopup()) return false;
  return GameVar.PUNCH_AVAIL && !GameVar.AUTO_TOUCH_TIME_1M && !GameVar.AUTO_TOUCH_TIME_5M;
}

// Whether the front-most thing under the pointer (the HUD before the water) is a HUD control.
bool TouchManager::TapOnHudControl() const {
  auto* physics = scene().FindSystem<PhysicsWorld>();
  if (!physics) return false;
  Vec2 pointer = scene().input().pointerPosition();
  Collider2D* hit =
      MainCamera ? physics->FrontMostThrough(*MainCamera, pointer) : physics->FrontMostAt(pointer);
  return hit && hit->gameObject().CompareTag(tags::kUI);
}

void TouchManager::ShowBack() {
  if (GameObject* back = Back_ui.get()) back->SetActive(true);
}

void TouchManager::HideBack() {
  if (GameObject* back = Back_ui.get()) back->SetActive(false);
}

void TouchManager::ApplyBar(GameObject* bar, Vec3 scale) {
  if (bar) bar->transform().localScale = scale;
}

void TouchManager::SetBarColor(GameObject* bar, Color color) {
  if (!bar) return;
  if (Sprite* sprite = bar->GetComponentInChildren<Sprite>(true)) sprite->color = color;
}

}  // namespace tolm
