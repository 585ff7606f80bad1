/*
 * Plays clips by writing poses into the object's transform and sprite. Play records the resting
 * pose, and Update advances the time and has Apply compute each pose from that record, not from
 * the current values, so offsets never pile up. Stopping or finishing puts back what the clip
 * drives.
 */
#include "platform/render/SpriteAnimator.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

namespace tolm {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
  // Adding 0.5 before the cast rounds to nearest: halfway from 0 to 255 is 127.5, stored as 128.
  return static_cast<uint8_t>(std::clamp(Lerp(a, b, t) + 0.5f, 0.0f, 255.0f));
}
}  // namespace

float AnimationClip::Length() const {
  float frames_len = 0;
  for (auto& f : frames) frames_len += f.seconds;
  float keys_len = keys.empty() ? 0 : keys.back().time;
  return std::max(frames_len, keys_len);
}

void SpriteAnimator::AddClip(AnimationClip clip) {
  // Length takes the last key as the latest, and Apply's search needs ascending times.
  std::sort(clip.keys.begin(), clip.keys.end(),
            [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  for (auto& c : clips_)
    if (c.name == clip.name) {
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

bool SpriteAnimator::HasClip(std::string_view name) const {
  return std::any_of(clips_.begin(), clips_.end(), [&](auto& c) { return c.name == name; });
}

std::string_view SpriteAnimator::currentClip() const {
  return playing_ >= 0 ? std::string_view(clips_[static_cast<size_t>(playing_)].name) : std::string_view{};
}

void SpriteAnimator::Play(std::string_view name) {
  auto it = std::find_if(clips_.begin(), clips_.end(), [&](auto& c) { return c.name == name; });
  if (it == clips_.end()) {
    LogError("no animation clip '{}' on '{}'", name, gameObject().name());
    return;
  }
  // Must come before the capture below, or a half-played pose would be recorded as the resting
  // one.
  Stop();
  Transform& t = transform();
  base_position_ = t.localPosition;
  base_scale_ = t.localScale;
  base_rotation_ = t.localEulerAngles.z;
  if (auto* s = gameObject().GetComponent<Sprite>()) {
    base_sprite_ = s->sprite;
    base_color_ = s->color;
  }
  playing_ = static_cast<int>(it - clips_.begin());
  time_ = 0;
  Apply(*it, 0);
}

void SpriteAnimator::Stop() {
  if (playing_ < 0) return;
  RestorePose();
  playing_ = -1;
}

// Needs playing_ to be a valid index, so callers reset it only afterwards.
void SpriteAnimator::RestorePose() {
  const AnimationClip& clip = clips_[static_cast<size_t>(playing_)];
  Transform& t = transform();
  if (!clip.keys.empty()) {
    t.localPosition = base_position_;
    t.localScale = base_scale_;
    t.localEulerAngles.z = base_rotation_;
  }
  if (auto* s = gameObject().GetComponent<Sprite>()) {
    if (!clip.frames.empty()) s->sprite = base_sprite_;
    if (clip.tint) s->color = base_color_;
  }
}

void SpriteAnimator::Apply(const AnimationClip& clip, float t) {
  auto* sprite = gameObject().GetComponent<Sprite>();
  if (!clip.frames.empty() && sprite) {
    float acc = 0;
    // The last frame holds when the keys outlast the frames.
    const AnimationFrame* shown = &clip.frames.back();
    for (auto& f : clip.frames) {
      acc += f.seconds;
      if (t < acc) {
        shown = &f;
        break;
      }
    }
    sprite->sprite = shown->sprite;
  }
  if (clip.keys.empty()) return;
  const AnimationKey* a = &clip.keys.front();
  const AnimationKey* b = a;
  // Finds the keys on either side of t. With a single key, or past the last one, a and b end up
  // equal, the span is 0 and k is 1, which holds that key; before the first key the clamp gives k
  // = 0.
  for (size_t i = 1; i < clip.keys.size(); ++i) {
    b = &clip.keys[i];
    if (t <= b->time) break;
    a = b;
  }
  float span = b->time - a->time;
  float k = span > 0 ? std::clamp((t - a->time) / span, 0.0f, 1.0f) : 1.0f;
  Transform& tr = transform();
  tr.localPosition = base_position_ + Vec3{Lerp(a->position.x, b->position.x, k),
                                           Lerp(a->position.y, b->position.y, k),
                                           Lerp(a->position.z, b->position.z, k)};
  tr.localScale = {base_scale_.x * Lerp(a->scale.x, b->scale.x, k),
                   base_scale_.y * Lerp(a->scale.y, b->scale.y, k),
                   base_scale_.z * Lerp(a->scale.z, b->scale.z, k)};
  tr.localEulerAngles.z = base_rotation_ + Lerp(a->rotation, b->rotation, k);
  if (clip.tint && sprite)
    sprite->color = {LerpByte(a->tint.r, b->tint.r, k), LerpByte(a->tint.g, b->tint.g, k),
                     LerpByte(a->tint.b, b->tint.b, k), LerpByte(a->tint.a, b->tint.a, k)};
}

void SpriteAnimator::Update() {
  if (playing_ < 0) return;
  const AnimationClip& clip = clips_[static_cast<size_t>(playing_)];
  time_ += scene().clock().deltaTime();
  float length = clip.Length();
  if (clip.loop) {
    // Subtracting keeps the overshoot: 1.05 s into a 1 s clip resumes at 0.05 s. A zero length
    // would never leave the loop.
    if (length > 0)
      while (time_ >= length) time_ -= length;
    Apply(clip, time_);
    return;
  }
  if (time_ < length) {
    Apply(clip, time_);
    return;
  }
  // The name is copied and playback ended before the event, so a listener can call Play or AddClip
  // without its new state being overwritten or the name changing under it.
  std::string name = clip.name;
  RestorePose();
  playing_ = -1;
  clipCompleted.Invoke(name);
}

}  // namespace tolm
