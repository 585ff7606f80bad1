#pragma once
// The first scene: title, version, the blinking touch prompt, sign-in, then the load into play.
namespace tolm {

class Scene;

void BuildIntroScene(Scene& scene);

}  // namespace tolm
