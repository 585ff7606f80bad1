// The intro scene: the title picture, the two title lines in their frame, the version and the
// blinking touch prompt, run by CtrLogo.
#include "scenes/IntroScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "shell/CtrLogo.h"

namespace tolm {

namespace {

constexpr Color kTitleColor{255, 236, 140, 255};
constexpr Color kInk{20, 34, 51, 255};

Text& MakeText(Scene& scene, GameObject* parent, const char* name, Vec3 at, float size) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().localPosition = at;
  auto& text = object.AddComponent<Text>("", size);
  text.outline = true;
  text.outlineColor = kInk;
  return text;
}

}  // namespace

void BuildIntroScene(Scene& scene) {
  GameObject& camera = scene.CreateObject("MainCamera");
  camera.transform().localPosition = {0, 0, -1000};
  camera.AddComponent<Camera>();

  GameObject& root = scene.CreateObject("Intro");
  GameObject& bg = scene.CreateObject("bg", &root);
  bg.transform().localPosition = {320, 480, 10};
  bg.AddComponent<Sprite>("intro_bg");
  GameObject& logo = scene.CreateObject("logo", &root);
  logo.transform().localPosition = {320, 690, 0};
  logo.AddComponent<Sprite>("intro_logo");

  // Both title lines inside the logo frame's inner area (y 585..745).
  Text& title_1 = MakeText(scene, &root, "title_1", {320, 705, -1}, 64);
  title_1.bold = true;
  title_1.color = kTitleColor;
  Text& title_2 = MakeText(scene, &root, "title_2", {320, 625, -1}, 56);
  title_2.bold = true;
  title_2.color = kTitleColor;
  Text& ver = MakeText(scene, &root, "ver", {620, 26, -1}, 22);
  ver.align = TextAlign::Right;

  GameObject& prompt = scene.CreateObject("TouchShow", &root);
  prompt.transform().localPosition = {320, 150, -1};  // under the diver's feet
  Text& touch = MakeText(scene, &prompt, "touch", {}, 40);
  touch.bold = true;

  auto& controller = scene.CreateObject("CtrLogo").AddComponent<CtrLogo>();
  controller.title_1_txt = &title_1;
  controller.title_2_txt = &title_2;
  controller.ver_txt = &ver;
  controller.touch_txt = &touch;
  controller.TouchShow = &prompt;
}

}  // namespace tolm
