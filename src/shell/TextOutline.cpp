/*
 * Builds eight child text objects in Start and brings them up to date from the main text in each
 * LateUpdate, so changes of wording, style or position carry over. Their places are worked out in
 * screen pixels and converted back to world coordinates through bg_cam.
 */
#include "shell/TextOutline.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"
#include "state/Tags.h"

namespace tolm {

namespace {
constexpr int kCopies = 8;
constexpr float kBehind = 0.01f;  // copies sit just behind the text
}  // namespace

// Indexes past the last direction wrap, so 10 gives the same as 2, {1, 0}; a negative index means
// no offset.
Vec2 TextOutline::GetOffset(int i) {
  static constexpr Vec2 kOffsets[kCopies] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                             {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  if (i < 0) return {0, 0};
  return kOffsets[i % kCopies];
}

void TextOutline::Start() {
  bg_cam = scene().FindComponentWithTag<Camera>(tags::kBgCam);
  if (!bg_cam) bg_cam = FindCamera(scene(), gameObject().layer());
  isDead = false;
  textMesh = gameObject().GetComponent<Text>();
  for (int i = 0; i < kCopies; ++i) {
    GameObject& copy = scene().CreateObject("outline", &gameObject());
    copy.AddComponent<Text>();
    scene().Commit(copy);
  }
}

void TextOutline::LateUpdate() {
  if (isDead || !textMesh) return;
  Vec2 screen = scene().input().screenSize();
  Vec3 own = transform().position();
  Vec2 at = bg_cam ? bg_cam->WorldToScreen(own.xy(), screen) : own.xy();
  float alpha = textMesh->color.a / 255.0f;
  // Adding 0.5 rounds to the nearest step: a text alpha of 128 gives a copy alpha of 64.
  Color colour = outlineColor.WithAlpha(static_cast<uint8_t>(alpha * alpha * 255.0f + 0.5f));
  float pixel = pixelSize;
  // Either side being larger doubles the distance; a side of exactly 1024 does not at the default
  // setting.
  if (resolutionDependant && (screen.x > doubleResolution || screen.y > doubleResolution))
    pixel *= 2;
  // Counts outline copies only, so other children do not use up a direction.
  int i = 0;
  for (GameObject* child : gameObject().children()) {
    if (child->name() != "outline") continue;
    Text* copy = child->GetComponent<Text>();
    if (!copy) continue;
    copy->text = textMesh->text;
    copy->color = colour;
    copy->align = textMesh->align;
    copy->anchor = textMesh->anchor;
    copy->fontSize = textMesh->fontSize;
    copy->bold = textMesh->bold;
    copy->wrapWidth = textMesh->wrapWidth;
    copy->lineSpacing = textMesh->lineSpacing;
    Vec2 point = at + GetOffset(i) * pixel;
    Vec2 world = bg_cam ? bg_cam->ScreenToWorld(point, screen) : point;
    child->transform().SetPosition({world.x, world.y, own.z + kBehind});
    ++i;
  }
}

void TextOutline::dead() {
  isDead = true;
  // Loops over a copy of the child list, so destroying children cannot disturb the iteration.
  std::vector<GameObject*> copies = gameObject().children();
  for (GameObject* child : copies)
    if (child->name() == "outline") scene().Destroy(child);
  // Stays last, since no member may be used once this component is removed.
  gameObject().RemoveComponent(*this);
}

}  // namespace tolm
