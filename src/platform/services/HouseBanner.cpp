/*
 * Builds a strip with one line of text in the scene and rotates tips through it. Show and Hide
 * only switch the root object on and off, while the HouseBannerStrip on that root counts unscaled
 * time and calls Advance on its owner. The scene holds the objects, so the banner reaches them
 * through references that it checks before use.
 */
#include "platform/services/HouseBanner.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/ui/Widget.h"

namespace tolm {

HouseBanner::HouseBanner(Scene& scene, Vec2 center, Vec2 size, float z) {
  GameObject& root = scene.CreateObject(kObjectName);
  root.SetLayer(Layer::UI);
  root.SetTag("UI");  // like a real banner, a touch on it never reaches the game below
  root.transform().localPosition = {center.x, center.y, z};
  auto& strip = root.AddComponent<Sprite>("banner");
  strip.size = size;
  strip.mode = SpriteMode::Sliced;
  strip.slice = 20;
  EnsureHitBox(root);
  root_ = &root;

  GameObject& line = scene.CreateObject("tip_txt", &root);
  line.SetLayer(Layer::UI);
  line.transform().localPosition = {0, 0, -1};
  auto& text = line.AddComponent<Text>("", size.y * 0.4f);
  text.wrapWidth = size.x - 40;
  text_ = &text;

  root.AddComponent<HouseBannerStrip>().owner = this;
  root.SetActive(false);
}

// The strip may stay in the scene after the banner is gone; clearing `owner` stops its Update from
// calling back.
HouseBanner::~HouseBanner() {
  if (GameObject* root = root_.get())
    if (auto* strip = root->GetComponent<HouseBannerStrip>()) strip->owner = nullptr;
}

void HouseBanner::Show(std::string_view) {
  if (GameObject* root = root_.get()) root->SetActive(true);
}

void HouseBanner::Hide() {
  if (GameObject* root = root_.get()) root->SetActive(false);
}

bool HouseBanner::shown() const {
  GameObject* root = root_.get();
  return root && root->activeSelf();
}

void HouseBanner::SetTips(std::vector<std::string> tips) {
  tips_ = std::move(tips);
  index_ = 0;
  if (text_) text_->text = currentTip();
}

const std::string& HouseBanner::currentTip() const {
  // Returned by reference, so the empty case needs a string that outlives the call.
  static const std::string none;
  return tips_.empty() ? none : tips_[index_ % tips_.size()];
}

void HouseBanner::Advance() {
  if (tips_.empty()) return;
  // Wraps to the first tip: with 3 tips, 2 is followed by 0.
  index_ = (index_ + 1) % tips_.size();
  if (text_) text_->text = currentTip();
}

void HouseBannerStrip::Update() {
  if (!owner) return;
  shown_for_ += scene().clock().unscaledDeltaTime();
  if (shown_for_ >= tipSeconds) {
    shown_for_ = 0;
    owner->Advance();
  }
}

}  // namespace tolm
