/*
 * Collects the drawn boxes of the HUD's labels, controls and bars in UI units, then compares them
 * and returns one line per unwanted overlap. HudOverlaps first gathers the visible labels through
 * the caller's measure function, then tests them against each other, the bars, the controls and
 * the diver. Boost labels get a pass of their own, read from the TouchManager's arrays. PathOf
 * names the objects in the results, and IsUnder decides what belongs to the HUD or to a control.
 */
#include "scenes/HudCheck.h"

#include <cmath>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"

namespace tolm {

std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool IsUnder(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

Box SpriteBox(const Sprite& sprite) {
  Vec3 p = sprite.transform().position();
  Vec3 k = sprite.transform().lossyScale();
  Vec2 size = sprite.DrawnSize();
  // A mirrored sprite has a negative scale; the absolute value keeps left below right and bottom
  // below top.
  float w = size.x * std::fabs(k.x) / 2, h = size.y * std::fabs(k.y) / 2;
  return {p.x - w, p.y - h, p.x + w, p.y + h};
}

Box LabelBox(const Text& text, LabelSize size) {
  Vec3 at = text.transform().position();
  Vec3 k = text.transform().lossyScale();
  float w = size.width * std::fabs(k.x), h = size.height * std::fabs(k.y);
  float left = text.align == TextAlign::Left    ? at.x
               : text.align == TextAlign::Right ? at.x - w
                                                : at.x - w / 2;
  // Y grows upwards, so the block hangs down from its top. A centred, middle-anchored label of 100
  // x 20 at (320, 500), scale 1, outline 2, has left 270 and top 510, which gives the box 268,
  // 488, 372, 512.
  float top = text.anchor == TextAnchor::Top      ? at.y
              : text.anchor == TextAnchor::Bottom ? at.y + h
                                                  : at.y + h / 2;
  float o = text.outline ? text.outlineWidth : 0;
  return {left - o, top - h - o, left + w + o, top + o};
}

std::vector<std::string> HudOverlaps(Scene& scene,
                                     const std::function<LabelSize(const Text&)>& measure) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& a, const std::string& b) { faults.push_back(a + " / " + b); };
  GameObject* hud = scene.Find("HUD");
  // A scene without a HUD object gives an empty list, the same answer as a layout with no
  // overlaps.
  if (!hud) return faults;

  struct Label {
    const Text* text;
    Box box;
    std::string path;
  };
  struct Part {  // a control or a bar
    const GameObject* object;
    Box box;
    std::string path;
  };
  std::vector<Label> labels;
  std::vector<Part> controls, bars;
  scene.ForEachObject([&](GameObject& o) {
    // Labels outside the HUD branch, such as those under Screens, take no part.
    if (!o.activeInHierarchy() || !IsUnder(&o, hud)) return;
    // Only what shows: a transparent or empty label draws nothing.
    if (auto* t = o.GetComponent<Text>(); t && t->enabled() && !t->text.empty() && t->color.a > 0)
      if (LabelSize size = measure(*t); size.width > 0)
        labels.push_back({t, LabelBox(*t, size), PathOf(o)});
    // A HUD control: something a finger presses (a collider tagged "UI").
    if (auto* c = o.GetComponent<BoxCollider2D>(); c && o.CompareTag("UI")) {
      Vec3 p = o.transform().position();
      Vec2 half{c->size.x / 2, c->size.y / 2};
      controls.push_back({&o, {p.x - half.x, p.y - half.y, p.x + half.x, p.y + half.y}, PathOf(o)});
    }
  });
  for (const char* bar : {"HUD/top/top_bar", "HUD/bottom/bottom_bar"})
    if (GameObject* o = scene.Find(bar))
      if (auto* s = o->GetComponent<Sprite>()) bars.push_back({o, SpriteBox(*s), bar});
  if (GameObject* banner = scene.Find("AdBanner"); banner && banner->activeInHierarchy())
    if (auto* s = banner->GetComponentInChildren<Sprite>(false))
      bars.push_back({banner, SpriteBox(*s), "AdBanner"});

  // Starting j after i reports each pair once and keeps a label from meeting itself. The slack of
  // 1 lets boxes touch or share up to one unit.
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j)
      if (labels[i].box.Overlaps(labels[j].box, 1)) fault(labels[i].path, labels[j].path);
  for (const Label& label : labels) {
    // The centre decides whether a label belongs to a bar. With a bar ending at y 148, a label
    // from 142 to 178 has its centre at 160, outside, and reaches 6 units in, so it is reported.
    const Box& b = label.box;
    Vec2 centre{(b.l + b.r) / 2, (b.b + b.t) / 2};
    // A label of a bar (its tabs, the counters) sits inside it; any other keeps out.
    for (const Part& bar : bars)
      if (!bar.box.Contains(centre) && b.Overlaps(bar.box, 1)) fault(label.path, bar.path);
    for (const Part& control : controls)
      if (!IsUnder(&label.text->gameObject(), control.object) && b.Overlaps(control.box, 2))
        fault(label.path, control.path);
  }

  // The boost labels hang under their buttons, off the faces, which draw the boost already.
  if (auto* touch = scene.FindComponentWithTag<TouchManager>("touch_manager"))
    for (size_t n = 1; n <= 5; ++n) {
      const Text* text = touch->item_txt[n];
      if (!text) continue;
      // Only the face's parent has to be active, so a face that is itself hidden still counts
      // while its parent shows.
      Box box = LabelBox(*text, measure(*text));
      for (GameObject* face : {touch->time_a[n], touch->time_b[n]})
        if (face && face->parent()->activeInHierarchy())
          if (auto* s = face->GetComponent<Sprite>(); s && box.Overlaps(SpriteBox(*s), 1))
            fault(PathOf(text->gameObject()), "the face " + PathOf(*face));
    }

  // The diver's figure where the world camera shows it: its art (90 x 150) without the empty
  // margins, with the tank that sticks out to the right in the diving pose.
  GameObject* diver = scene.Find("World/char");
  Camera* world = FindCamera(scene, Layer::World);
  Camera* ui = FindCamera(scene, Layer::UI);
  if (diver && world && ui) {
    // The diver is placed in world units but the labels in UI units, and the two cameras can show
    // different views, so both corners go through the screen into UI units. With the diver at
    // (320, 560) the world box is 288 to 376 across and 488 to 632 up.
    Vec2 screen = scene.input().screenSize();
    Vec3 p = diver->transform().position();
    Vec2 lo = ui->ScreenToWorld(world->WorldToScreen({p.x - 32, p.y - 72}, screen), screen);
    Vec2 hi = ui->ScreenToWorld(world->WorldToScreen({p.x + 56, p.y + 72}, screen), screen);
    Box figure{lo.x, lo.y, hi.x, hi.y};
    for (const Label& label : labels)
      if (label.box.Overlaps(figure, 1)) fault(label.path, "the diver");
  }
  return faults;
}

}  // namespace tolm
