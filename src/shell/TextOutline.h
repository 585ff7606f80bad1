#pragma once
// A dark outline drawn around a text by eight copies of it, one screen pixel (or `pixelSize`)
// away in each direction, behind it. The copies' alpha is the square of the text's alpha.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Camera;
class Text;

class TextOutline : public Component {
 public:
  float pixelSize = 1;
  Color outlineColor = Color::Black();
  bool resolutionDependant = false;
  int doubleResolution = 1024;
  Text* textMesh = nullptr;
  bool isDead = false;
  Camera* bg_cam = nullptr;  // the camera tagged "bg_cam"; else the camera of the text's layer

  void Start() override;       // finds the camera and makes the eight copies
  void LateUpdate() override;  // copies the text and places the copies

  void dead();                   // remove the copies and this outline; the text stays
  static Vec2 GetOffset(int i);  // direction of copy i: clockwise from straight up
};

}  // namespace tolm
