#pragma once
// Eases a camera's zoom factor between two bounds over `accelerateTime` seconds. A move always
// runs from the opposite bound (not from the current value), so reversing mid-move jumps back
// to that bound's side first. Nothing in the game drives it: left alone it rests at 1.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace tolm {

class Camera;

class CtrlCamZoomMove : public Component {
 public:
  ComponentRef<Camera> aZoomCam;  // set with the scene
  float currentvalue = 1;
  float valueMin = 0.8f;
  float valueMax = 1;
  float accelerateTime = 1;
  float timePassed = 0;
  bool boolmax = true;     // towards valueMax when true, towards valueMin when false
  ObjectRef aGameManager;  // found at start by the tag "gamemanager"; not used further

  void Start() override;
  void Update() override;

  // Entry operations: towards a minimum of 0.7; back towards the maximum; towards a maximum of 1.4.
  void ZoomToMin();
  void ZoomToMax();
  void ZoomToWideMax();
};

}  // namespace tolm
