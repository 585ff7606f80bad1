#pragma once
// The pieces every screen and the HUD frame are built from: framed panels over a dimmed world,
// labels, pictures and buttons that call a screen's operation by name. One look for all screens,
// and one place that knows how a button is bound.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Text.h"

namespace tolm {

class Sprite;

namespace kit {

// True when the display language is Korean (every other value of nara shows English).
bool Korean();
// The Korean or the English text, by the display language.
inline const char* Pick(const char* korean, const char* english) {
  return Korean() ? korean : english;
}

// Button tints of the upgrade and tool screens.
inline constexpr Color kAffordable{229, 231, 112, 255};
inline constexpr Color kUnaffordable{82, 82, 82, 255};
// Text colours of the screens.
inline constexpr Color kTitleColor{255, 236, 120, 255};
inline constexpr Color kInkColor{30, 34, 48, 255};  // dark text on a yellow button
inline constexpr Color kSoftColor{190, 214, 240, 255};

// An empty object at a local position.
GameObject& Node(GameObject& parent, std::string name, Vec2 pos, float z = 0);
// A picture of natural or given size (size {0, 0}: the art's own size).
Sprite& Image(GameObject& parent, std::string name, std::string sprite, Vec2 pos, Vec2 size = {},
              Color color = Color::White());
// A 9-slice picture with corners of `border` units; never smaller than two corners either way.
Sprite& Sliced(GameObject& parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
               float border, Color color = Color::White());
// A 9-slice frame ("panel" or "panel_dark", border 40); never smaller than 80 x 80.
Sprite& Panel(GameObject& parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
              Color color = Color::White());
// A text label.
struct LabelStyle {
  float size = 24;
  TextAlign align = TextAlign::Center;
  float wrap = 0;
  Color color = Color::White();
  bool bold = false;
  bool outline = false;
};
Text& Label(GameObject& parent, std::string name, std::string text, Vec2 pos, LabelStyle style);

// How a button reacts: on touch-down (HUD and screens), or on release (rows inside scroll views,
// so that a drag scrolls instead).
enum class Press { Down, Release };

// A 9-slice button face ("btn", border 24; at least 48 x 48), tagged "UI", that calls `op` (with
// `param` when not empty) on `target` when pressed.
GameObject& Button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, GameObject* target,
                   std::string op, std::string param = {}, Press press = Press::Down,
                   Color color = Color::White());
// A button that is a picture (an icon), with the same binding.
GameObject& IconButton(GameObject& parent, std::string name, std::string sprite, Vec2 pos,
                       Vec2 size, GameObject* target, std::string op, std::string param = {});
// Binds an existing object as a button (the one place that knows the button widgets): a
// press-down button, or a click button for Press::Release.
void Bind(GameObject& button, GameObject* target, std::string op, std::string param = {},
          Press press = Press::Down);
// Points a bound button at another operation (and target); false when it is not a button.
bool Rebind(GameObject& button, GameObject* target, std::string op, std::string param = {});

// A screen: a dim over the world that swallows taps ("dim"), a framed panel ("panel") with a
// title ("panel/title_txt") and, when `close_op` is set, a close button ("panel/close") calling it
// on `close_target`. The root is named `name`, sits at the given z and is left shown.
struct ScreenParts {
  GameObject* root = nullptr;
  GameObject* panel = nullptr;
  Text* title = nullptr;
  GameObject* close = nullptr;
};
ScreenParts Screen(GameObject& parent, std::string name, Vec2 center, Vec2 size, float z,
                   GameObject* close_target, std::string close_op);

// Gives a label one fixed text per language, rewritten when the language changes.
Text& Bilingual(Text& label, std::string korean, std::string english);

// Calls `fn` whenever the display language changes, for as long as `owner` lives.
void OnLanguageChange(Component& owner, std::function<void()> fn);
// The same, only while the owner's object is shown (a screen rewrites itself when shown anyway).
void OnLanguageChangeWhileShown(Component& owner, std::function<void()> fn);

// Null-safe setters the screens share.
void Write(Text* text, std::string value);
void Tint(Sprite* image, Color color);
void SetShown(GameObject* object, bool shown);

}  // namespace kit

// A label that shows one of two fixed texts by the display language, rewritten when it changes.
class LanguageLabel : public Component {
 public:
  std::string korean, english;
  void Start() override;  // listens to the language event (the managers are all there by then)
  void OnEnable() override;
  void Write();
};

}  // namespace tolm
