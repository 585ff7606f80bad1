/*
 * Switches the diver figure between its poses, dresses it to match and moves it up and down. The
 * body sprite's name is the record of the pose: ChangeShape sets it first, and SetItem reads it
 * back to choose the item variants. UpLift and DownLift merely raise a flag, and LateUpdate does
 * the moving until the end point is passed. Parts are looked up once in Awake, and absent ones are
 * skipped.
 */
#include "play/charac.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

Transform* Part(GameObject& root, std::string_view path) {
  GameObject* child = root.FindChild(path);
  return child ? &child->transform() : nullptr;
}

// When shown, exactly one of the two variants is switched on; when not shown, both are switched
// off.
void ShowVariant(Transform* holder, bool diving, bool shown) {
  if (!holder) return;
  GameObject& item = holder->gameObject();
  if (GameObject* d = item.FindChild("img_d")) d->SetActive(shown && diving);
  if (GameObject* r = item.FindChild("img_r")) r->SetActive(shown && !diving);
}

}  // namespace

charac::charac() = default;

bool charac::IsDivingPose(const std::string& sprite) {
  return sprite == "char_1";
}

void charac::Awake() {
  GameObject& me = gameObject();
  char_t = &transform();
  if (GameObject* img = me.FindChild("img")) char_sprite = img->GetComponent<Sprite>();
  glass_t = Part(me, "img/glass");
  cap_t = Part(me, "img/cap");
  shoes_t = Part(me, "img/shoes");
  crown_t = Part(me, "img/cap_king");
  LightObj = me.FindChild("img/light");
  air_t = Part(me, "img/airtong");
  if (GameObject* gun = me.FindChild("gun")) gun_sprite = gun->GetComponent<Sprite>();
}

void charac::Start() {
  // Taken before any lift, as this is the height at which the way down ends.
  char_origin_pos_y = transform().position().y;
  SetItem();
}

void charac::ChangeShape(const std::string& pose) {
  if (!char_sprite) return;
  if (gun_sprite && (pose == "1" || pose == "1_" || pose == "ready"))
    gun_sprite->SetEnabled(pose != "ready");
  if (pose == "1") {
    char_sprite->sprite = "char_1";
    if (air_t) air_t->localEulerAngles.z = 93;
    SetItem();
  } else if (pose == "1_") {
    // Leaves the tank's angle and the items as they are, unlike "1". char_img asks for this pose
    // after a shot below the surface.
    char_sprite->sprite = "char_1";
  } else if (pose == "ready") {
    char_sprite->sprite = "char_ready";
    if (air_t) air_t->localEulerAngles.z = 0;
    SetItem();
  }
}

void charac::SetItem() {
  // Without a body sprite the items appear in their ready variants.
  bool diving = char_sprite && IsDivingPose(char_sprite->sprite);
  // Only owned items are touched; the crown takes the cap's place.
  if (GameVar.GLASS) ShowVariant(glass_t, diving, true);
  if (GameVar.SHOES) ShowVariant(shoes_t, diving, true);
  // Owning the crown passes false here, which hides both variants of the cap.
  if (GameVar.CAP) ShowVariant(cap_t, diving, !GameVar.CROWN);
  if (GameVar.LIGHT && LightObj) LightObj->SetActive(diving);
  if (GameVar.CROWN) ShowVariant(crown_t, diving, true);
}

void charac::UpLift() {
  di = true;
}
void charac::DownLift() {
  up = true;
}

void charac::MePosFront() {
  Vec3 p = transform().position();
  transform().SetPosition({p.x, p.y, -500});
  if (line_garimmak_t) line_garimmak_t->localPosition.z = -387;
}

float charac::MePos_Y() const {
  return transform().position().y;
}

void charac::LateUpdate() {
  float dt = scene().clock().smoothDeltaTime();
  Vec3 p = transform().position();
  // The way up goes first: if both flags are raised, the descent starts in the frame after the top
  // is reached.
  if (di) {
    p.y += 300 * dt;
    float top = up_limit_t ? up_limit_t->position().y : p.y;
    if (p.y > top) {
      p.y = top;
      di = false;
    }
    transform().SetPosition(p);
  } else if (up) {
    // At 500 units a second, a frame of 0.02 s moves the figure 10 units down; the way up makes 6.
    p.y -= 500 * dt;
    if (p.y < char_origin_pos_y) {
      // Passing the starting height also undoes MePosFront, with the figure's depth back at -99
      // and the rope mask's at 14.
      p = {p.x, char_origin_pos_y, -99};
      if (line_garimmak_t) line_garimmak_t->localPosition.z = 14;
      up = false;
    }
    transform().SetPosition(p);
  }
}

}  // namespace tolm
