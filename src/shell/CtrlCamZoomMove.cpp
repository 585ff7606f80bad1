#include "shell/CtrlCamZoomMove.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace tolm {

void CtrlCamZoomMove::Start() {
  aGameManager = scene().FindWithTag("gamemanager");
}

void CtrlCamZoomMove::Update() {
  bool arrived = boolmax ? currentvalue >= valueMax : currentvalue <= valueMin;
  if (arrived) {
    timePassed = 0;
    return;
  }
  timePassed += scene().clock().deltaTime();
  // A zero duration would divide by zero: such a move arrives at once.
  float share = accelerateTime > 0 ? std::min(1.0f, timePassed / accelerateTime) : 1.0f;
  float from = boolmax ? valueMin : valueMax, to = boolmax ? valueMax : valueMin;
  currentvalue = from + (to - from) * share;
  if (Camera* cam = aZoomCam.get()) cam->zoom = currentvalue;
}

void CtrlCamZoomMove::ZoomToMin() {
  valueMin = 0.7f;
  boolmax = false;
}

void CtrlCamZoomMove::ZoomToMax() {
  boolmax = true;
}

void CtrlCamZoomMove::ZoomToWideMax() {
  valueMax = 1.4f;
  boolmax = true;
}

}  // namespace tolm
