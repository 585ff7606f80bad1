#pragma once
// Switches the play camera between the normal view (640 x 960 from (0, 0)) and the wide view of
// the deepest steps (960 x 1440 from (-324, -372)), at once, and records it in GameVar.ZOOM.
//
//   play_camera.AddComponent<PinchZoom>().Zoom_in();
#include "platform/core/Component.h"

namespace tolm {

class Camera;
class Transform;

class PinchZoom : public Component {
 public:
  Camera* aCamera = nullptr;  // the camera on the same object, taken at start
  Transform* t = nullptr;     // own node, taken at start

  void Awake() override;
  void Start() override;

  void Zoom_in();
  void Zoom_out();

 private:
  void Take();
};

}  // namespace tolm
