#pragma once
// The rewarded "video" of a game without an ad network: a full-screen break of a few seconds
// over the game, with a countdown and a close button. Closing after the countdown reports
// Finished, closing before it Skipped. Game time stands still during the break (time scale 0),
// as it does while a real video covers the game; the countdown runs on real time.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/Advertising.h"

namespace tolm {

class Scene;
class Sprite;
class Text;

// What the break says, in the player's language; set before each show.
struct HouseBreakTexts {
  std::string title;
  std::string message;
  std::function<std::string(int seconds_left)> countdown;  // shown while counting
  std::string ready;    // shown once the time is up
  std::string skip;     // close caption while counting (closing now pays nothing)
  std::string collect;  // close caption once the time is up
};

class HouseRewardedVideo : public RewardedVideo {
 public:
  static constexpr const char* kObjectName = "AdBreak";

  // Builds the hidden break (a root object on the UI layer) in `scene`; `seconds` of real time
  // must pass before closing pays.
  HouseRewardedVideo(Scene& scene, float seconds);
  ~HouseRewardedVideo() override;

  void Initialize(std::string_view) override {}
  // Ready for any placement while no break is showing.
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, Done done) override;
  void SetTexts(HouseBreakTexts texts) { texts_ = std::move(texts); }

  // Ends a running break without an answer and gives game time back (the scene is ending).
  void Abort();
  bool showing() const { return showing_; }
  // The break's root object ("AdBreak"), hidden between breaks.
  GameObject* breakObject() const { return root_.get(); }
  // The close button: Finished once the time is up, Skipped before.
  GameObject* closeButton() const { return close_.get(); }
  void PressClose();
  float seconds() const { return seconds_; }

 private:
  friend class HouseBreak;
  void Tick(float unscaled_dt);
  void Close();
  void WriteTexts();

  Scene& scene_;
  float seconds_;
  float left_ = 0;
  float saved_time_scale_ = 1;
  int64_t shown_frame_ = -1;
  bool showing_ = false;
  std::string placement_;
  Done done_;
  HouseBreakTexts texts_;
  ObjectRef root_;
  ComponentRef<Text> title_, message_, countdown_, caption_;
  ObjectRef close_;
};

// The break's per-frame driver: the countdown on real time.
class HouseBreak : public Component {
 public:
  HouseRewardedVideo* owner = nullptr;
  void Update() override;
};

}  // namespace tolm
