// The automatic player's frame step: the finger, the intro, the video break and stray screens,
// and the summary. What it does at the surface and at a step is in AutoPlayerSurface.cpp and
// AutoPlayerDive.cpp.
#include "scenes/AutoPlayer.h"

#include <cmath>
#include <utility>

#include "platform/app/BuildSettings.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/services/HouseVideo.h"
#include "platform/ui/ScrollView.h"
#include "play/TouchManager.h"
#include "scenes/GameScenes.h"
#include "shell/UIManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {

namespace {

// The intro waits for a touch anywhere; a first run takes two.
constexpr Vec2 kIntroTouch{320, 480};
constexpr int kIntroTouchEvery = 30;  // frames
// After the break's countdown, a moment before the close button is pressed.
constexpr double kBreakMargin = 0.5;

}  // namespace

AutoPlayer::AutoPlayer(Scene& scene) : scene_(scene), events_(scene) {}

// The plain manager pointers are good only as long as play_scene_ is set. It is assigned last, so
// an incomplete search is repeated at the next step, and when the scene goes the reference empties
// and everything is looked up again.
bool AutoPlayer::FindManagers() {
  if (play_scene_) return true;
  if (scene_.sceneName() != kLifeScene) return false;
  bg_ = scene_.FindComponentWithTag<BGManager>(tags::kBGManager);
  touch_ = scene_.FindComponentWithTag<TouchManager>(tags::kTouchManager);
  ui_ = scene_.FindComponentWithTag<UIManager>(tags::kUIManager);
  gold_ = touch_ ? touch_->aGoldFishTimer : nullptr;
  if (!bg_ || !touch_ || !ui_ || !gold_) return false;
  play_scene_ = &bg_->gameObject();
  // No phase has this value, so the next comparison in Step calls Entered even if the new scene
  // starts in the phase the old one ended in.
  last_phase_ = -1;
  return true;
}

// Puts the finger down only; Step lifts it at the same point on its next call, before it considers
// anything else.
void AutoPlayer::Tap(Vec2 screen, std::string action) {
  scene_.input().PointerDown(screen);
  finger_ = screen;
  finger_down_ = true;
  action_ = std::move(action);
}

// False means that no finger went down, so the caller is free to try something else in the same
// step.
bool AutoPlayer::TapObject(GameObject* object, std::string action) {
  if (!object || !object->activeInHierarchy()) return false;
  // A button in a list is scrolled into view first, as a thumb would.
  for (GameObject* o = object->parent(); o; o = o->parent())
    if (auto* view = o->GetComponent<ScrollView>()) {
      // With the view's centre at 0 and the button at -200, the difference is 200 and the scroll
      // grows by 200, which brings the button to the centre.
      const float off_centre = o->transform().position().y - object->transform().position().y;
      view->SetScroll({0, view->scroll().y + off_centre});
    }
  Camera* camera = FindCamera(scene_, object->layer());
  if (!camera) return false;
  // Read after the scrolling, so that the finger lands where the button is now.
  const Vec3 at = object->transform().position();
  Tap(camera->WorldToScreen({at.x, at.y}, scene_.input().screenSize()), std::move(action));
  return true;
}

void AutoPlayer::Step(float frame_time) {
  seconds_ += frame_time;
  // Collected before the early returns below, so kills are also counted in frames spent on a
  // release or a wait.
  kills_ += events_.Take().kills;
  if (finger_down_) {
    scene_.input().PointerUp(finger_);
    finger_down_ = false;
    action_ = "release";
    return;
  }
  if (wait_frames_ > 0) {
    --wait_frames_;
    action_ = "wait";
    return;
  }
  if (scene_.sceneName() == kIntroScene) {
    Tap(kIntroTouch, "intro");
    // The release takes one step and the wait thirty, so the touches come 32 steps apart.
    wait_frames_ = kIntroTouchEvery;
    return;
  }
  if (!FindManagers()) {
    action_ = "wait";
    return;
  }
  const BGManager::Phase phase = bg_->phase();
  // Must run before the phase is acted on, so that AtSurface and AtStep start with fresh counters
  // and errands.
  if (static_cast<int>(phase) != last_phase_) Entered(static_cast<int>(phase));
  last_phase_ = static_cast<int>(phase);
  // Comes before the phases because a video being watched holds back every other action.
  if (HandleBreak(frame_time)) return;
  switch (phase) {
    case BGManager::Phase::Surface:
      AtSurface();
      return;
    case BGManager::Phase::AtStep:
      AtStep();
      return;
    default:
      // Between the surface and a step there is nothing to choose, so only popups are cleared
      // away.
      if (!HandleGiftPopup() && !CloseStrayScreen(nullptr)) action_ = "wait";
  }
}

void AutoPlayer::Entered(int phase) {
  switch (static_cast<BGManager::Phase>(phase)) {
    case BGManager::Phase::Surface:  // a new round of errands
      errand_ = Errand::Missions;
      refused_.reset();
      tried_row_ = 0;
      // Minus one stands for none tried yet, as zero could be a real line.
      tried_tool_ = tried_item_ = -1;
      free_gem_asked_ = false;
      return;
    case BGManager::Phase::Descending:
      ++dives_;
      return;
    case BGManager::Phase::AtStep:
      boost_tries_ = 0;
      return;
    default:
      return;
  }
}

// True means that this step is used up. While a requested video has not appeared the answer is
// false, so play goes on in the meantime.
bool AutoPlayer::HandleBreak(float frame_time) {
  if (!break_expected_) return false;
  GameObject* shown = scene_.Find(HouseRewardedVideo::kObjectName);
  if (!shown) {
    // Closed after its countdown, or it never came (no video ready): nothing to wait for.
    break_waited_ += frame_time;
    // A positive break_seconds_ shows that the video was seen and has now gone. Otherwise the
    // request is dropped after more than one second without it.
    if (break_seconds_ > 0 || break_waited_ > 1.0) {
      break_expected_ = false;
      break_seconds_ = break_waited_ = 0;
    }
    return false;
  }
  break_seconds_ += frame_time;
  const BuildSettings* settings = scene_.services().settings;
  const double length = settings ? settings->ads.house_video_seconds : 0;
  // A video set to 5 seconds has its close button pressed once 5.5 seconds have been counted.
  // Without settings the length is 0 and the margin alone applies.
  if (break_seconds_ < length + kBreakMargin) {
    action_ = "watch the video";
    return true;
  }
  return TapObject(shown->FindChild("panel/close"), "close the video");
}

bool AutoPlayer::HandleGiftPopup() {
  GameObject* pop = ui_->GiftBoxRewardPop;
  if (!pop || !pop->activeSelf()) return false;
  // The two gems at once: a video would stop the game for its length for six more.
  return TapObject(pop->FindChild("panel/bosuk_obj/yes"), "take the gift");
}

// Closes at most one screen per call, the first open one in the list, as there is a single finger;
// later steps deal with the rest. The caller passes in `keep` the screen it is working on, or null
// to spare none.
bool AutoPlayer::CloseStrayScreen(GameObject* keep) {
  GameObject* screens[] = {ui_->InfoPop,  ui_->UpgradePop,   ui_->DoguPop,      ui_->ItemPop,
                           ui_->StorePop, ui_->MissionPop,   ui_->EnvPop,       ui_->RankPop,
                           ui_->MapPop,   ui_->FreeBosukPop, ui_->SelectDeepPop};
  for (GameObject* screen : screens)
    if (screen && screen != keep && screen->activeSelf())
      return TapObject(screen->FindChild("panel/close"), "close " + screen->name());
  return false;
}

AutoPlaySummary AutoPlayer::Summary() const {
  AutoPlaySummary s;
  s.seconds = seconds_;
  s.deep_level = GameVar.deep_level;
  // bg_ may point to a destroyed object after a scene change, so it is read only while play_scene_
  // is set. The values from GameVar do not depend on the scene.
  s.metres = bg_ && play_scene_ ? bg_->current_meter : 0;
  s.coin = GameVar.coin;
  s.bosuk = GameVar.bosuk;
  s.kills = kills_;
  s.dives = dives_;
  return s;
}

// Seconds are rounded down and minutes are not turned into hours: 725.9 gives 12:05 and 3725 gives
// 62:05. The metres in brackets are the step times 20, so step 23 shows 460.
std::string FormatSummary(const AutoPlaySummary& s) {
  const auto whole = static_cast<int64_t>(std::floor(s.seconds));
  const std::string clock =
      std::to_string(whole / 60) + ":" + (whole % 60 < 10 ? "0" : "") + std::to_string(whole % 60);
  return clock + "  step " + std::to_string(s.deep_level) + " (" +
         std::to_string(s.deep_level * 20) + " m)  depth " + std::to_string(s.metres) +
         " m  money " + FormatThousands(s.coin) + "  gems " + FormatThousands(s.bosuk) +
         "  kills " + FormatThousands(s.kills) + "  dives " + FormatThousands(s.dives);
}

void RunAutoPlay(HeadlessPlatform& platform, double seconds,
                 const std::function<void(const AutoPlaySummary&)>& report) {
  AutoPlayer bot(platform.scene());
  const float dt = platform.frameTime();
  // Rounded to the nearest whole frame: 60 seconds at 1/60 s make 3600 frames, even if the
  // division comes out slightly under.
  const auto frames = static_cast<int64_t>(std::llround(seconds / dt));
  double next_report = 60;
  bool reported = false;
  for (int64_t i = 0; i < frames && !platform.app().quitRequested(); ++i) {
    // The finger has to move before the frame runs, so that the frame sees the touch.
    bot.Step(dt);
    platform.Frames(1);
    reported = false;
    // The clock is a sum of many small frame times and can end just short of a full minute; the
    // tolerance keeps that report from slipping by a frame.
    if (bot.Summary().seconds + 1e-6 >= next_report) {
      if (report) report(bot.Summary());
      next_report += 60;
      reported = true;
    }
  }
  // Skipped when the last frame already gave a minute's report, so 120 seconds give two reports
  // and 90 seconds also two. A run of no frames still gives one.
  if (!reported && report) report(bot.Summary());
}

}  // namespace tolm
