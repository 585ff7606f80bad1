#pragma once
// A fishing float of the boat: after the first arrival it bobs between the bottom of the fish
// zone and the diver's height; a passing small fish that touches it (steps 79 and deeper) is
// caught for money, then the float is reeled up and starts again.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class BGManager;
class FishManager;
class GameObject;
class Collider2D;
class charac;

class jji : public Component {
 public:
  BGManager* aBGManager = nullptr;
  FishManager* aFishManager = nullptr;
  charac* aCharac = nullptr;
  bool JJI_START = false;  // bobbing
  bool CHAM = false;       // reeling up after a catch
  bool UP = false;         // on the downward leg
  Vec3 me_pos;
  float d = 1;

  void Start() override;       // finds the managers and listens to the float-start event
  void LateUpdate() override;  // bobbing and reeling
  void OnTriggerEnter2D(Collider2D& other) override;  // Touch

  // The float-start event: start bobbing.
  void JJiStart();
  void StartJJi();
  // Reel up.
  void chamzil();
  // What touching another object does: a passing small fish is caught.
  void Touch(GameObject& other);
};

}  // namespace tolm
