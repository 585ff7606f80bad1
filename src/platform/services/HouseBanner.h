#pragma once
// The bottom banner of a game without an ad network: a strip that shows the game's own tips,
// one after another. The caller gives the tips in the player's language (again after a language
// change); the strip turns to the next tip every `tipSeconds` of real time.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/Advertising.h"

namespace tolm {

class Scene;
class Text;

class HouseBanner : public Banner {
 public:
  static constexpr const char* kObjectName = "AdBanner";

  // Builds the hidden strip (a root object on the UI layer) centred at `center`, `size` big.
  HouseBanner(Scene& scene, Vec2 center, Vec2 size, float z);
  ~HouseBanner() override;

  void Show(std::string_view unit_id) override;
  void Hide() override;
  bool shown() const override;
  // Replaces the tips and shows the first of them.
  void SetTips(std::vector<std::string> tips);

  GameObject* stripObject() const { return root_.get(); }
  // The tip on show ("" when there are none).
  const std::string& currentTip() const;

 private:
  friend class HouseBannerStrip;
  void Advance();

  ObjectRef root_;
  ComponentRef<Text> text_;
  std::vector<std::string> tips_;
  size_t index_ = 0;
};

// Turns the strip's tips on real time.
class HouseBannerStrip : public Component {
 public:
  HouseBanner* owner = nullptr;
  float tipSeconds = 8;
  void Update() override;

 private:
  float shown_for_ = 0;
};

}  // namespace tolm
