#pragma once
// Switches the play camera between its normal view (640 x 960 from the origin) and the wide view
// of the deepest steps (960 x 1440 from (-324, -372)), at once. GameVar.ZOOM tells which is on.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Camera;
class Transform;

class PinchZoom : public Component {
 public:
  Camera* aCamera = nullptr;  // the camera on this object
  Transform* t = nullptr;     // this object
  Vec3 temp;

  void Start() override;  // takes the camera and the node

  // The wide view; sets GameVar.ZOOM.
  void Zoom_in();
  // The normal view; clears GameVar.ZOOM.
  void Zoom_out();

 private:
  void Take();
};

}  // namespace tolm
