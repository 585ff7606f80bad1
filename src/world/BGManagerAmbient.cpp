// Ambient objects that show the motion of the dive (seaweed, bubbles, streak lines) and clearing
// the water of fish and gift boxes.
#include "platform/core/Scene.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {

namespace {
constexpr float kAmbientZ = -500;
}  // namespace

// Starts a repeating spawner whose name picks what it spawns; a name not matched below gets the
// falling objects. While a spawner of that name is running the call changes nothing, so new values
// of first and period count only once the old one has stopped.
void BGManager::StartSpawner(const char* name, float first, float period) {
  if (IsInvoking(name)) return;
  std::string n = name;
  std::function<void()> spawn;
  if (n == "SpeedUprising_base") {
    // Nothing drifts at step 1 or at the surface.
    spawn = [this] {
      // Tested on each tick, so the spawner can keep running while the target step changes.
      if (GameVar.target_deep_level > 1) SpawnRising(SeaweedOrBubble(false));
    };
  } else if (n == "SpeedUprising_1") {
    spawn = [this] { SpawnRising(SeaweedOrBubble(false)); };
  } else if (n == "SpeedUprising_2") {
    spawn = [this] {
      SpawnRising(line_pref);
      SpawnRising(SeaweedOrBubble(false));
    };
  } else {
    spawn = [this] {
      SpawnFalling(down_line_pref);
      SpawnFalling(SeaweedOrBubble(true));
    };
  }
  InvokeRepeating(std::move(n), std::move(spawn), first, period);
}

const std::string& BGManager::SeaweedOrBubble(bool falling) {
  // A draw of 1 or 2 means seaweed; anything higher means a bubble.
  bool seaweed = scene().random().Int(1, 9) < 3;
  if (falling) return seaweed ? down_hacho_pref : down_bubble_pref;
  return seaweed ? hacho_pref : bubble_pref;
}

// x is random, while the height comes from uprising_t, or is 0 when that is not set.
void BGManager::SpawnRising(const std::string& path) {
  float x = static_cast<float>(scene().random().Int(50, 599));
  float y = uprising_t ? uprising_t->position().y : 0.0f;
  scene().Instantiate(path, {x, y, kAmbientZ});
}

// Works like SpawnRising, but takes its starting height from uprising_up_t.
void BGManager::SpawnFalling(const std::string& path) {
  float x = static_cast<float>(scene().random().Int(50, 599));
  float y = uprising_up_t ? uprising_up_t->position().y : 0.0f;
  scene().Instantiate(path, {x, y, kAmbientZ});
}

void BGManager::OnJJiStartEvent() {
  if (aJJiStartEvent.HasSubscribers()) aJJiStartEvent.Invoke();
}

// Only sends a message and destroys nothing here, unlike DestroyGiftBox, which removes its objects
// through the scene.
void BGManager::DestroyFish() {
  for (GameObject* fish : scene().FindGameObjectsWithTag(tags::kFish))
    fish->SendMessage("Disappear");
}

void BGManager::DestroyAllFish() {
  for (GameObject* fish : scene().FindGameObjectsWithTag(tags::kFish))
    fish->SendMessage("UpDisappear");
}

void BGManager::DestroyGiftBox() {
  for (GameObject* box : scene().FindGameObjectsWithTag(tags::kGiftBox)) scene().Destroy(box);
}

void BGManager::DestroyBaseUprisingObj() {
  for (const char* tag : {tags::kBubble, tags::kHacho})
    for (GameObject* o : scene().FindGameObjectsWithTag(tag)) scene().Destroy(o);
}

// Reaches the bubbles and seaweed that exist at the time of the call; those spawned later do not
// get the message.
void BGManager::SendToTagged(const char* message) {
  for (const char* tag : {tags::kBubble, tags::kHacho})
    for (GameObject* o : scene().FindGameObjectsWithTag(tag)) o->SendMessage(message);
}

void BGManager::SpeedUpForNextSusim() {
  SendToTagged("SpeedUpForNextLevel");
}

void BGManager::SpeedOrizinForNextSusim() {
  SendToTagged("SpeedOrizinForNextLevel");
}

}  // namespace tolm
