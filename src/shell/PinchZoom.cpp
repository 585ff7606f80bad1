#include "shell/PinchZoom.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "state/GameVar.h"

namespace tolm {

void PinchZoom::Awake() {
  Answer("Zoom_in", [this] { Zoom_in(); });
  Answer("Zoom_out", [this] { Zoom_out(); });
}

void PinchZoom::Start() {
  Take();
}

void PinchZoom::Take() {
  if (!aCamera) aCamera = gameObject().GetComponent<Camera>();
  if (!t) t = &transform();
}

void PinchZoom::Zoom_in() {
  Take();  // the dive controller may ask before the first frame
  if (!aCamera) {
    LogError("PinchZoom on '{}' has no camera", gameObject().name());
    return;
  }
  aCamera->referenceSize = {960, 1440};
  t->localPosition = {-324, -372, -1000};
  GameVar.ZOOM = true;
}

void PinchZoom::Zoom_out() {
  Take();
  if (!aCamera) {
    LogError("PinchZoom on '{}' has no camera", gameObject().name());
    return;
  }
  aCamera->referenceSize = {640, 960};
  t->localPosition = {0, 0, -1000};
  GameVar.ZOOM = false;
}

}  // namespace tolm
