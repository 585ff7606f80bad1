/*
 * Stands in for a rewarded video with a timed panel drawn in the scene. Show stores the callback,
 * stops the scene clock and activates the panel; HouseBreak on the root then feeds unscaled time
 * to Tick, which counts left_ down and rewrites the texts. The close button leads through
 * PressClose to Close, which reports Finished or Skipped depending on the time left. Abort ends
 * the break without reporting and is also the clean-up step of Close.
 */
#include "platform/services/HouseVideo.h"

#include <cmath>
#include <utility>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/ui/Buttondownclick.h"
#include "platform/ui/Widget.h"

namespace tolm {

namespace {

// In front of every screen and message of the game (their z runs down to -300).
constexpr float kBreakZ = -450;
constexpr Vec2 kPanelCenter{320, 500};
constexpr Vec2 kPanelSize{560, 420};
constexpr Vec2 kCloseOffset{0, -150};

// The position is relative to the parent, z included, so a child at -1 lies just in front of it.
GameObject& Child(GameObject& parent, const char* name, Vec2 pos, float z = 0) {
  GameObject& o = parent.scene().CreateObject(name, &parent);
  o.SetLayer(parent.layer());
  o.transform().localPosition = {pos.x, pos.y, z};
  return o;
}

Text& Line(GameObject& parent, const char* name, Vec2 pos, float size, Color color) {
  Text& t = Child(parent, name, pos, -1).AddComponent<Text>("", size);
  t.color = color;
  t.wrapWidth = kPanelSize.x - 60;
  return t;
}

}  // namespace

HouseRewardedVideo::HouseRewardedVideo(Scene& scene, float seconds)
    : scene_(scene), seconds_(seconds) {
  GameObject& root = scene.CreateObject(kObjectName);
  root.SetLayer(Layer::UI);
  root.SetTag("UI");
  root.transform().localPosition = {0, 0, kBreakZ};
  root_ = &root;

  // The whole window goes dark, whatever its shape, and swallows touches.
  GameObject& dim = Child(root, "dim", {320, 480});
  dim.SetTag("UI");
  auto& shade = dim.AddComponent<Sprite>("dim");
  shade.size = {4000, 4000};
  shade.color = {0, 0, 0, 210};
  EnsureHitBox(dim);

  GameObject& panel = Child(root, "panel", kPanelCenter, -1);
  auto& frame = panel.AddComponent<Sprite>("ad_break");
  frame.size = kPanelSize;
  frame.mode = SpriteMode::Sliced;
  frame.slice = 40;
  title_ = &Line(panel, "title", {0, 150}, 34, {255, 236, 120, 255});
  title_->bold = true;
  message_ = &Line(panel, "message", {0, 40}, 26, Color::White());
  countdown_ = &Line(panel, "countdown", {0, -60}, 30, {190, 214, 240, 255});

  GameObject& close = Child(panel, "close", kCloseOffset, -1);
  close.SetTag("UI");
  auto& face = close.AddComponent<Sprite>("btn");
  face.size = {260, 72};
  face.mode = SpriteMode::Sliced;
  face.slice = 24;
  face.color = {229, 231, 112, 255};
  close_ = &close;
  caption_ = &Line(close, "txt", {0, 0}, 26, {30, 34, 48, 255});

  auto& driver = root.AddComponent<HouseBreak>();
  driver.owner = this;
  // The handler goes through the driver and not `this`, because the destructor clears the driver's
  // `owner` while the button may still be in the scene.
  HouseBreak* d = &driver;
  close.AddComponent<Buttondownclick>().ButtonPressedEvent.Subscribe(driver, [d](Buttondownclick&) {
    if (d->owner) d->owner->PressClose();
  });
  root.SetActive(false);
}

HouseRewardedVideo::~HouseRewardedVideo() {
  // Restores the time scale if a break is still running, so the scene must outlive this object.
  // The pending callback is dropped, not called.
  Abort();
  if (GameObject* root = root_.get())
    if (auto* driver = root->GetComponent<HouseBreak>()) driver->owner = nullptr;
}

bool HouseRewardedVideo::IsReady(std::string_view) const { return !showing_ && root_; }

void HouseRewardedVideo::Show(std::string_view placement, Done done) {
  if (!IsReady(placement)) return;
  showing_ = true;
  placement_ = std::string(placement);
  done_ = std::move(done);
  left_ = seconds_;
  shown_frame_ = scene_.clock().frameCount();
  // Kept so that Abort can put back whatever speed the game had, not just 1.
  saved_time_scale_ = scene_.clock().timeScale();
  scene_.clock().SetTimeScale(0);
  WriteTexts();
  root_->SetActive(true);
}

void HouseRewardedVideo::Abort() {
  if (!showing_) return;
  showing_ = false;
  done_ = nullptr;
  scene_.clock().SetTimeScale(saved_time_scale_);
  if (GameObject* root = root_.get()) root->SetActive(false);
}

void HouseRewardedVideo::Tick(float unscaled_dt) {
  // The Tick that reaches zero has already written the ready texts, so later ones have nothing to
  // do.
  if (!showing_ || left_ <= 0) return;
  left_ -= unscaled_dt;
  WriteTexts();
}

void HouseRewardedVideo::PressClose() {
  // The touch that asked for the break does not close it.
  if (showing_ && scene_.clock().frameCount() != shown_frame_) Close();
}

void HouseRewardedVideo::Close() {
  // Result, callback and placement are taken out before Abort clears the state. The callback runs
  // last, when showing_ is false and the clock is restored, so it can start another video at once.
  const VideoResult result = left_ <= 0 ? VideoResult::Finished : VideoResult::Skipped;
  Done done = std::move(done_);
  std::string placement = std::move(placement_);
  Abort();
  if (done) done(std::move(placement), result);
}

void HouseRewardedVideo::WriteTexts() {
  const bool counting = left_ > 0;
  // Rounded up, so 4.2 seconds show as 5 and the count does not reach 0 while the button still
  // means skip.
  const int whole = counting ? static_cast<int>(std::ceil(left_)) : 0;
  if (title_) title_->text = texts_.title;
  if (message_) message_->text = texts_.message;
  if (countdown_)
    countdown_->text = counting ? (texts_.countdown ? texts_.countdown(whole) : std::to_string(whole))
                                : texts_.ready;
  if (caption_) caption_->text = counting ? texts_.skip : texts_.collect;
}

void HouseBreak::Update() {
  if (owner) owner->Tick(scene().clock().unscaledDeltaTime());
}

}  // namespace tolm
