#pragma once
// Named animation clips on an object: a list of sprite frames and/or keyed offsets of the
// object's pose (position, scale, rotation, tint), with a completion event. Clips run on scaled
// game time, so they freeze under time scale 0 like everything else.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace tolm {

struct AnimationFrame {
  std::string sprite;
  float seconds = 0.1f;
};

// A pose offset at a time: position is added to the pose at play start, scale multiplies it,
// rotation (degrees about z) is added, tint replaces the sprite's colour while the clip runs.
struct AnimationKey {
  float time = 0;
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;
  Color tint = Color::White();
};

struct AnimationClip {
  std::string name;
  std::vector<AnimationFrame> frames;
  std::vector<AnimationKey> keys;  // sorted by time; linear in between
  bool tint = false;               // whether the keys' tint applies
  bool loop = false;
  float Length() const;
};

class SpriteAnimator : public Component {
 public:
  void AddClip(AnimationClip clip);
  bool HasClip(std::string_view name) const;
  const std::vector<AnimationClip>& clips() const { return clips_; }
  // Starts a clip from its beginning (a running clip stops without completing). Unknown names
  // log an error and change nothing.
  void Play(std::string_view name);
  // Stops and puts the pose back as it was when the clip started.
  void Stop();
  bool IsPlaying() const { return playing_ >= 0; }
  std::string_view currentClip() const;

  // Raised with the clip's name when a clip that does not loop reaches its end.
  Event<const std::string&> clipCompleted;

  void Update() override;

 private:
  void Apply(const AnimationClip& clip, float t);
  void RestorePose();
  std::vector<AnimationClip> clips_;
  int playing_ = -1;
  float time_ = 0;
  Vec3 base_position_, base_scale_{1, 1, 1};
  float base_rotation_ = 0;
  std::string base_sprite_;
  Color base_color_;
};

}  // namespace tolm
