/*
 * Swaps the camera's reference size and local position between two fixed views. Both zoom methods
 * call Take first, so they also work before Start has run.
 */
#include "shell/PinchZoom.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "state/GameVar.h"

namespace tolm {

void PinchZoom::Start() {
  Take();
}

// The dive controller may ask before this component's first frame.
void PinchZoom::Take() {
  if (!aCamera) aCamera = gameObject().GetComponent<Camera>();
  if (!t) t = &transform();
}

void PinchZoom::Zoom_in() {
  Take();
  if (aCamera) aCamera->referenceSize = {960, 1440};
  // The view grows 1.5 times each way (640 to 960, 960 to 1440); the depth of -1000 is the same in
  // both views.
  temp = {-324, -372, -1000};
  t->localPosition = temp;
  GameVar.ZOOM = true;
}

void PinchZoom::Zoom_out() {
  Take();
  if (aCamera) aCamera->referenceSize = {640, 960};
  temp = {0, 0, -1000};
  t->localPosition = temp;
  GameVar.ZOOM = false;
}

}  // namespace tolm
