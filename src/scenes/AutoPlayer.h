#pragma once
// The automatic player: plays the game through its own buttons and taps, as a person would, for
// `tolmking --headless --autoplay`, the whole-game scenarios and the benchmarks. Every action is a
// finger on the screen (Input pointer down, then up the next frame), so the game's tap filters,
// buttons and screens decide what it does: at the surface it claims missions, watches the
// free-gem break, buys the cheapest useful upgrade on the upgrade screen and the tool that
// matters (then the upgrades again), and the heritage item when allowed, then dives; while the
// boat's kind caps the rope, what the rope waits for (storage, then the boat) is bought first. At
// a step it taps at fish, opens gift boxes, starts gold fever when armed and the x10 boost when
// gems allow, goes Next when the goal is met and the rope reaches, and goes up when the boat is
// full, the rope is short (once it can pay for what it needs: the rope, or the storage or boat the
// rope waits for), a tool that lifts a wanted upgrade's cap is affordable (not during a
// time-limited step) or the oxygen is nearly gone. It draws no random numbers: the same seed plays
// the same game.
//
// Use: make it once the platform exists, then call Step() before every frame.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "scenes/AutoPlayerChoices.h"
#include "scenes/PlayEvents.h"

namespace tolm {

class BGManager;
class GameObject;
class GoldFishTimer;
class HeadlessPlatform;
class Scene;
class TouchManager;
class UIManager;

// What the game shows at a moment of the automatic play.
struct AutoPlaySummary {
  double seconds = 0;       // time played (real time: game time stands still during a video)
  uint64_t deep_level = 1;  // the best step
  uint64_t metres = 0;      // the depth shown now
  uint64_t coin = 0;
  int32_t bosuk = 0;
  uint64_t kills = 0;  // fish killed by harpoons (their money texts)
  uint64_t dives = 0;  // dives started
};

// One line: "12:00  step 23 (460 m)  depth 0 m  money 1,234,567  gems 12  kills 456  dives 9"
// (play time, the best step, the depth shown now, the counters).
std::string FormatSummary(const AutoPlaySummary& summary);

class AutoPlayer {
 public:
  explicit AutoPlayer(Scene& scene);

  // Looks at the game and acts for the coming frame (at most one finger down or up). Call once
  // before every frame of `frame_time` seconds.
  void Step(float frame_time = 1.0f / 60.0f);
  AutoPlaySummary Summary() const;
  // Stays at the step it is at: no Next and no going up by choice (a benchmark's busy dive).
  void StayAtStep(bool stay) { stay_ = stay; }

  // What the last Step did, for logs and failure messages ("shoot", "upgrade 3", "next", ...).
  const std::string& lastAction() const { return action_; }

 private:
  enum class Errand { Missions, FreeGems, Upgrades, Tools, Heritage, Dive };

  bool FindManagers();
  void Tap(Vec2 screen, std::string action);
  bool TapObject(GameObject* object, std::string action);
  void Entered(int phase);

  // ---- popups that may come up anywhere (AutoPlayer.cpp) ----
  bool HandleBreak(float frame_time);
  bool HandleGiftPopup();
  bool CloseStrayScreen(GameObject* keep);

  // ---- at the surface (AutoPlayerSurface.cpp) ----
  void AtSurface();
  bool ClaimMissions();
  bool TakeFreeGems();
  bool BuyUpgrades();
  bool BuyTool();
  bool BuyHeritage();
  bool OpenTab(GameObject* screen, const char* tab);
  bool CloseScreen(GameObject* screen);

  // ---- at a step (AutoPlayerDive.cpp) ----
  void AtStep();
  bool OpenGiftBox();
  bool GoOn();
  bool GoUp();
  bool StartGoldFever();
  bool StartBoost();
  bool Shoot();
  GameObject* FishToShoot() const;
  float OxygenLeft() const;

  Scene& scene_;
  ObjectRef play_scene_;  // the dive controller's object: empty once the play scene is gone
  BGManager* bg_ = nullptr;
  TouchManager* touch_ = nullptr;
  UIManager* ui_ = nullptr;
  GoldFishTimer* gold_ = nullptr;

  bool stay_ = false;
  bool finger_down_ = false;
  Vec2 finger_;
  std::string action_;
  double seconds_ = 0;
  bool break_expected_ = false;  // a video was asked for
  double break_seconds_ = 0;     // how long the video break has been showing
  double break_waited_ = 0;      // how long a break asked for has not shown
  int wait_frames_ = 0;          // frames to let pass before the next action
  PlayEvents events_;
  uint64_t kills_ = 0;
  uint64_t dives_ = 0;

  int last_phase_ = -1;  // BGManager::Phase of the last step

  // The shopping round of the current stay at the surface.
  Errand errand_ = Errand::Missions;
  RefusedRows refused_;
  int tried_row_ = 0;  // the row pressed last and its level then: unchanged means refused
  uint64_t tried_level_ = 0;
  int tried_tool_ = -1;      // a tool line or heritage item pressed once is not pressed again
  uint64_t tried_kind_ = 0;  // the kind of the tool line pressed last, then
  int tried_item_ = -1;
  bool free_gem_asked_ = false;

  // The stay at the current step.
  uint64_t boost_tries_ = 0;
};

// Plays for `seconds` (or until the game quits) on a headless platform whose scenes are
// registered and loaded, calling `report` once per minute of play and once at the end.
void RunAutoPlay(HeadlessPlatform& platform, double seconds,
                 const std::function<void(const AutoPlaySummary&)>& report);

}  // namespace tolm
