#pragma once
// The depth select screen: eighteen jumps to fixed depth steps, each available once the deepest
// step reached has got there. Locked options are shown black and ignore presses.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class BGManager;
class Text;

struct DeepOption {
  int label = 0;            // txt_2 .. txt_19
  uint64_t deep_level = 0;  // the step it needs, and the step its button jumps to
};
inline constexpr int kDeepOptions = 18;
inline constexpr std::array<DeepOption, kDeepOptions> kDeepOptionTable = {{
    {2, 5},
    {3, 15},
    {4, 25},
    {5, 40},
    {6, 50},
    {7, 65},
    {8, 75},
    {9, 85},
    {10, 100},
    {11, 115},
    {12, 125},
    {13, 135},
    {14, 150},
    {15, 160},
    {16, 175},
    {17, 190},
    {18, 200},
    {19, 210},
}};

class DeepSelectPop : public Component {
 public:
  static constexpr Color kOpen{251, 255, 61, 255};
  static constexpr Color kLocked{0, 0, 0, 255};

  BGManager* aBGManager = nullptr;
  std::array<Text*, kDeepOptions> txt{};  // txt_2 .. txt_19, in table order

  void Awake() override;     // finds the depth controller, answers "SelectDeep" (text: the step)
  void OnEnable() override;  // colours the options

  // An option's button: jumps to step d when it has been reached, else ignores the press.
  void SelectDeep(int d);
};

}  // namespace tolm
