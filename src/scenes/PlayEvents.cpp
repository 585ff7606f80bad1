/*
 * Counts play events by polling: each Take compares the scene with marks left by the previous
 * look, namely the highest object id, the pickups in flight and the position in the audio record.
 * Skip sets these marks without counting, and the constructor runs it, so what is already there
 * goes unreported.
 */
#include "scenes/PlayEvents.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "world/Coin.h"

namespace tolm {

PlayEvents::PlayEvents(Scene& scene) : scene_(scene) {
  Skip();
}

void PlayEvents::Skip() {
  last_id_ = 0;
  coins_.clear();
  scene_.ForEachObject([&](GameObject& o) {
    last_id_ = std::max(last_id_, o.id());
    if (o.GetComponent<Coin>()) coins_.emplace_back(&o);
  });
  const AudioDevice* audio = scene_.services().audio;
  sounds_seen_ = audio ? audio->played().size() : 0;
}

PlayEventCounts PlayEvents::Take() {
  PlayEventCounts e;
  // A pickup leaves the scene when it reaches the counter, and only then.
  const auto arrived =
      std::remove_if(coins_.begin(), coins_.end(), [](const ObjectRef& coin) { return !coin; });
  e.coins = static_cast<uint64_t>(coins_.end() - arrived);
  coins_.erase(arrived, coins_.end());

  // Kept apart from last_id_ during the walk: raising that mark at once would skip a new object
  // visited after one with a higher id.
  uint64_t newest = last_id_;
  scene_.ForEachObject([&](GameObject& o) {
    if (o.id() <= last_id_) return;
    newest = std::max(newest, o.id());
    if (o.GetComponent<Coin>()) {
      coins_.emplace_back(&o);
      return;
    }
    if (o.name() != "aMovingText(Clone)") return;
    const Text* text = o.GetComponentInChildren<Text>(true);
    // "-12" counts as a hit, "300" as a kill, an empty text as neither.
    if (text && !text->text.empty()) ++(text->text[0] == '-' ? e.hits : e.kills);
  });
  last_id_ = newest;

  if (const AudioDevice* audio = scene_.services().audio) {
    const auto& played = audio->played();
    if (sounds_seen_ > played.size()) sounds_seen_ = 0;  // the record was cleared
    for (; sounds_seen_ < played.size(); ++sounds_seen_)
      e.floats += played[sounds_seen_].clip == "jji";
  }
  return e;
}

}  // namespace tolm
