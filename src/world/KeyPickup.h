#pragma once
// The key pickup ("Key" in the game; the engine's key enum has that name): pops up, then flies
// to the position given to Go_UI and vanishes there.
#include "world/FlyingPickup.h"

namespace tolm {

class UIManager;

class KeyPickup : public FlyingPickup {
 public:
  UIManager* aUIManager = nullptr;
  Vec3 target_t_v;

  void Awake() override;  // finds the HUD manager
  // Fly to `banuel_ui_pos`.
  void Go_UI(Vec3 banuel_ui_pos);

 protected:
  Vec3 Target() const override { return target_t_v; }
  float Speed() const override { return 1800; }
  void Arrive() override;
};

}  // namespace tolm
