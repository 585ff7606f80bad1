/*
 * Interpolates a zoom value in a straight line between two bounds, with boolmax choosing the
 * direction, and writes it to the camera while a move is under way.
 */
#include "shell/CtrlCamZoomMove.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "play/GameManager.h"
#include "state/Tags.h"

namespace tolm {

void CtrlCamZoomMove::Start() {
  aGameManager = scene().FindComponentWithTag<GameManager>(tags::kGameManager);
}

void CtrlCamZoomMove::Update() {
  const float dt = scene().clock().deltaTime();
  if (boolmax) {
    if (currentvalue >= valueMax) {
      // At rest the clock is cleared for the next move, and the camera's zoom is left untouched.
      timePassed = 0;
      return;
    }
    timePassed += dt;
    currentvalue = valueMin + (valueMax - valueMin) * std::min(1.0f, timePassed / accelerateTime);
  } else {
    if (currentvalue <= valueMin) {
      timePassed = 0;
      return;
    }
    timePassed += dt;
    // With bounds 0.7 and 1 and half of accelerateTime passed this gives 1 - 0.3 * 0.5 = 0.85; the
    // min stops a long frame from overshooting.
    currentvalue = valueMax + (valueMin - valueMax) * std::min(1.0f, timePassed / accelerateTime);
  }
  if (aZoomCam) aZoomCam->zoom = currentvalue;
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
