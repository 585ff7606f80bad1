/*
 * Assembles the play scene: cameras, root objects and managers first, then the builders that fill
 * them. LifeSceneParts carries the pointers from step to step, and the builders both read it and
 * wire their new objects into the managers it names.
 */
#include "scenes/LifeScene.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "play/GameManager.h"
#include "play/TouchManager.h"
#include "scenes/GameScenes.h"
#include "shell/UIManager.h"
#include "state/Tags.h"
#include "world/BGManager.h"
#include "world/FishManager.h"

namespace tolm {

namespace {

template <class T>
T* MakeManager(Scene& scene, const char* name, const char* tag, GameObject* parent = nullptr) {
  GameObject& object = scene.CreateObject(name, parent);
  object.SetTag(tag);
  return &object.AddComponent<T>();
}

// The camera stands at z -1000, nearer than the HUD table's frontmost layer at -300, since smaller
// z is nearer.
Camera* MakeCamera(Scene& scene, const char* name, Layer layer) {
  GameObject& object = scene.CreateObject(name);
  object.transform().localPosition = {0, 0, -1000};
  auto& camera = object.AddComponent<Camera>();
  camera.layer = layer;
  return &camera;
}

}  // namespace

void BuildLifeScene(Scene& scene) {
  LifeSceneParts parts;
  parts.scene = &scene;
  parts.world_camera = MakeCamera(scene, "MainCamera", Layer::World);
  parts.ui_camera = MakeCamera(scene, "UICamera", Layer::UI);
  parts.world = &scene.CreateObject("World");
  parts.hud = &scene.CreateObject("HUD");
  parts.hud->SetLayer(Layer::UI);
  parts.screens = &scene.CreateObject("Screens");
  parts.screens->SetLayer(Layer::UI);

  // The managers must exist before the builders run: BuildDiver writes the muzzle into
  // parts.touch, and BuildHudFrame stores labels and badges in parts.ui and parts.bg.
  parts.game = MakeManager<GameManager>(scene, "GameManager", tags::kGameManager);
  parts.touch = MakeManager<TouchManager>(scene, "TouchManager", tags::kTouchManager);
  parts.ui = MakeManager<UIManager>(scene, "UIManager", tags::kUIManager);
  parts.fish = MakeManager<FishManager>(scene, "FishManager", tags::kFishManager);
  parts.bg = MakeManager<BGManager>(scene, "BGManager", tags::kBGManager, parts.world);

  // The world goes before the diver, because BuildDiver looks up its markers among the world's
  // children and makes up_limit and no_where_pos itself when they are absent.
  BuildWorld(parts);
  BuildDiver(parts);
  BuildHudFrame(parts);
  BuildPlayHud(parts);
  BuildDiveHud(parts);
  BuildProgressScreens(parts);
  BuildRewardScreens(parts);
  BuildComfort(parts);
}

}  // namespace tolm
