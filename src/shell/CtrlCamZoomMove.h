#pragma once
// Eases a camera's zoom factor between two bounds over accelerateTime seconds. A move always
// starts from the opposite bound. Nothing in the game starts a move, so it rests at 1.
#include "platform/core/Component.h"

namespace tolm {

class Camera;
class GameManager;

class CtrlCamZoomMove : public Component {
 public:
  Camera* aZoomCam = nullptr;  // scene
  float currentvalue = 1;
  float valueMin = 0.8f;
  float valueMax = 1;
  float accelerateTime = 1;
  float timePassed = 0;
  bool boolmax = true;  // moving towards valueMax
  GameManager* aGameManager = nullptr;

  void Start() override;   // finds the game manager
  void Update() override;  // one easing step

  // Move towards a minimum of 0.7.
  void ZoomToMin();
  // Move back towards the maximum.
  void ZoomToMax();
  // Raise the maximum to 1.4 and move towards it.
  void ZoomToWideMax();
};

}  // namespace tolm
