#pragma once
// The play scene is built in parts, one builder per area, all wiring into the same managers.
// The glue (LifeScene.cpp) makes the cameras, the layer roots and the manager objects first, so
// that every builder can set the scene references of the managers it owns.
namespace tolm {

class BGManager;
class Camera;
class FishManager;
class GameManager;
class GameObject;
class Scene;
class TouchManager;
class UIManager;

struct LifeSceneParts {
  Scene* scene = nullptr;
  GameObject* world = nullptr;    // world layer root
  GameObject* hud = nullptr;      // UI layer: the HUD
  GameObject* screens = nullptr;  // UI layer: screens and popups, above the HUD
  Camera* world_camera = nullptr; // on object "MainCamera"
  Camera* ui_camera = nullptr;    // on object "UICamera"
  GameManager* game = nullptr;    // object "GameManager", tag "gamemanager"
  TouchManager* touch = nullptr;  // object "TouchManager", tag "touch_manager"
  UIManager* ui = nullptr;        // object "UIManager", tag "ui_manager"
  FishManager* fish = nullptr;    // object "FishManager", tag "fish_manager"
  BGManager* bg = nullptr;        // object "BGManager" under the world root, tag "bg_manager"
};

void BuildLifeScene(Scene& scene);

// ---- the builders, each in its own file ----
void BuildDiver(LifeSceneParts& parts);          // the diver, its gun and harpoon start point
void BuildPlayHud(LifeSceneParts& parts);        // counters, stock and energy bars, boosts, gold gauge, fever visual, message popup
void BuildWorld(LifeSceneParts& parts);          // sea, sky, boat, backdrop, stop heights, fish zone, floats
void BuildDiveHud(LifeSceneParts& parts);        // depth, oxygen, dive buttons, target texts, health bar, time mode, storage
void BuildHudFrame(LifeSceneParts& parts);       // top and bottom bars, top buttons, badges, banner
void BuildProgressScreens(LifeSceneParts& parts);  // info, upgrade, tools, heritage, exchange, depth select, map, ending
void BuildRewardScreens(LifeSceneParts& parts);  // missions, settings, reset, exit, coupon, gift box, free gems, ranking
void BuildComfort(LifeSceneParts& parts);        // desktop keys, key help, reduced motion, text size

// ---- templates, each family in its own file ----
void RegisterPlayTemplates(Scene& scene);   // harpoons, floating texts, effects, sound manager
void RegisterWorldTemplates(Scene& scene);  // fish, pickups, gift box, ambient objects

}  // namespace tolm
