#pragma once
// Advertising as the game sees it: a rewarded video that reports how it ended, and a banner at
// the bottom of the screen. A provider may answer on any thread; AdsManager hands every answer to
// the game thread before it is handled (GameThreadInbox), so providers need not care.
#include <functional>
#include <string>
#include <string_view>

namespace tolm {

enum class VideoResult { Finished, Skipped, Failed };

class RewardedVideo {
 public:
  using Done = std::function<void(std::string placement, VideoResult result)>;

  virtual ~RewardedVideo() = default;
  // Starts the provider with the build's game id; harmless to repeat.
  virtual void Initialize(std::string_view game_id) = 0;
  // Whether a video can be shown for the placement now.
  virtual bool IsReady(std::string_view placement) const = 0;
  // Shows a video; `done` is called once when it ends. Nothing happens when it is not ready.
  virtual void Show(std::string_view placement, Done done) = 0;
};

class Banner {
 public:
  virtual ~Banner() = default;
  // Shows the banner of the ad unit at the bottom of the screen, until Hide.
  virtual void Show(std::string_view unit_id) = 0;
  virtual void Hide() = 0;
  virtual bool shown() const = 0;
};

}  // namespace tolm
