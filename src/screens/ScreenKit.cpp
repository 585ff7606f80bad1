/*
 * Builds the common parts of the screens in code and keeps their texts in the chosen language. The
 * builders stack: Node makes the object, Image and Label put a component on it, and panels,
 * buttons and whole screens are made from those. Bind connects a button to the object that
 * receives its operation. Language updates go through the game manager's change event, to which
 * owners subscribe with a callback.
 */
#include "screens/ScreenKit.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Buttondownclick.h"
#include "platform/ui/ClickButton.h"
#include "play/GameManager.h"
#include "scenes/HudLayout.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

namespace kit {

// Any value other than "Korean" counts as English.
bool Korean() {
  return GameVar.nara == "Korean";
}

// The position is relative to the parent, and the parent's layer is copied so that a whole screen
// built this way stays on one layer.
GameObject& Node(GameObject& parent, std::string name, Vec2 pos, float z) {
  GameObject& node = parent.scene().CreateObject(std::move(name), &parent);
  node.SetLayer(parent.layer());
  node.transform().localPosition = {pos.x, pos.y, z};
  return node;
}

Sprite& Image(GameObject& parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
              Color color) {
  auto& image = Node(parent, std::move(name), pos).AddComponent<Sprite>(std::move(sprite));
  image.size = size;
  image.color = color;
  return image;
}

// The result can be larger than asked for: with a border of 24, a size of 40 by 100 becomes 48 by
// 100.
Sprite& Sliced(GameObject& parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
               float border, Color color) {
  // Below two corners the corners would overlap.
  Vec2 kept{std::max(size.x, 2 * border), std::max(size.y, 2 * border)};
  Sprite& image = Image(parent, std::move(name), std::move(sprite), pos, kept, color);
  image.mode = SpriteMode::Sliced;
  image.slice = border;
  return image;
}

// With its fixed border of 40, a panel is never smaller than 80 by 80.
Sprite& Panel(GameObject& parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
              Color color) {
  return Sliced(parent, std::move(name), std::move(sprite), pos, size, 40, color);
}

Text& Label(GameObject& parent, std::string name, std::string text, Vec2 pos, LabelStyle style) {
  auto& label = Node(parent, std::move(name), pos).AddComponent<Text>(std::move(text), style.size);
  label.align = style.align;
  label.wrapWidth = style.wrap;
  label.color = style.color;
  label.bold = style.bold;
  label.outline = style.outline;
  return label;
}

// Adds exactly one press component, chosen by press. It always adds a new one, so a button that is
// already bound should go through Rebind instead.
void Bind(GameObject& button, GameObject* target, std::string op, std::string param, Press press) {
  button.SetTag(tags::kUI);
  if (press == Press::Down) {
    auto& down = button.AddComponent<Buttondownclick>();
    down.targetObject = target;
    down.messageName = std::move(op);
    down.SendParameter = std::move(param);
  } else {
    auto& click = button.AddComponent<ClickButton>();
    click.targetObject = target;
    click.messageName = std::move(op);
    click.SendParameter = std::move(param);
  }
}

// Redirects the component the button already has, keeping its kind of press. The strings are moved
// only in the branch that matches; false means the button had neither component and nothing was
// changed.
bool Rebind(GameObject& button, GameObject* target, std::string op, std::string param) {
  if (auto* down = button.GetComponent<Buttondownclick>()) {
    down->targetObject = target;
    down->messageName = std::move(op);
    down->SendParameter = std::move(param);
    return true;
  }
  if (auto* click = button.GetComponent<ClickButton>()) {
    click->targetObject = target;
    click->messageName = std::move(op);
    click->SendParameter = std::move(param);
    return true;
  }
  return false;
}

// The face uses a border of 24, so a button is at least 48 by 48 whatever size is passed.
GameObject& Button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, GameObject* target,
                   std::string op, std::string param, Press press, Color color) {
  Sprite& face = Sliced(parent, std::move(name), "btn", pos, size, 24, color);
  Bind(face.gameObject(), target, std::move(op), std::move(param), press);
  return face.gameObject();
}

GameObject& IconButton(GameObject& parent, std::string name, std::string sprite, Vec2 pos,
                       Vec2 size, GameObject* target, std::string op, std::string param) {
  Sprite& icon = Image(parent, std::move(name), std::move(sprite), pos, size);
  Bind(icon.gameObject(), target, std::move(op), std::move(param));
  return icon.gameObject();
}

// The dim is created before the panel, and title and close button are children of the panel, so
// their positions count from its centre. The title text is left empty for the caller to fill.
ScreenParts Screen(GameObject& parent, std::string name, Vec2 center, Vec2 size, float z,
                   GameObject* close_target, std::string close_op) {
  ScreenParts parts;
  parts.root = &Node(parent, std::move(name), {0, 0}, z);
  // The dim covers everything above the bottom bar (and far beyond the design area, for wider
  // windows); the bottom-bar tabs stay usable while a screen is open.
  const float bar_top = hud::kBottomBar.center.y + hud::kBottomBar.size.y / 2;
  // Half of the 2000 height is 1000, so centring the dim 1000 above bar_top puts its lower edge
  // exactly on the bar's top edge. Changing the height means changing that offset too.
  Sprite& dim =
      Image(*parts.root, "dim", "dim", {320, bar_top + 1000}, {3000, 2000}, Color{0, 0, 0, 150});
  dim.gameObject().SetTag(tags::kUI);
  // The collider takes the size of the picture, so the area that can be hit matches the area that
  // is dimmed.
  dim.gameObject().AddComponent<BoxCollider2D>(dim.size);
  parts.panel = &Panel(*parts.root, "panel", "panel", center, size).gameObject();
  // For a panel 800 high the title sits at 400 - 42 = 358 above the centre.
  parts.title = &Label(*parts.panel, "title_txt", "", {0, size.y / 2 - 42},
                       {.size = 34, .color = kTitleColor, .bold = true, .outline = true});
  // An empty operation means a screen without a close button, and parts.close keeps its default.
  if (!close_op.empty())
    parts.close =
        &IconButton(*parts.panel, "close", "icon_close", {size.x / 2 - 40, size.y / 2 - 40},
                    {64, 64}, close_target, std::move(close_op));
  return parts;
}

// Returns the same label, so the call can wrap the one that creates it.
Text& Bilingual(Text& label, std::string korean, std::string english) {
  auto& language = label.gameObject().AddComponent<LanguageLabel>();
  language.korean = std::move(korean);
  language.english = std::move(english);
  return label;
}

// The owner is handed to the event along with the callback. If the scene has no game manager,
// nothing is subscribed and fn is dropped.
void OnLanguageChange(Component& owner, std::function<void()> fn) {
  auto* game = owner.scene().FindComponentWithTag<GameManager>(tags::kGameManager);
  if (game) game->aChangeLanEvent.Subscribe(owner, std::move(fn));
}

// The callback keeps a reference to the owner, so it must not run after the owner is gone. A
// change while hidden is skipped, not saved up: the owner has to rewrite its texts when it is next
// shown.
void OnLanguageChangeWhileShown(Component& owner, std::function<void()> fn) {
  OnLanguageChange(owner, [&owner, fn = std::move(fn)] {
    if (owner.gameObject().activeInHierarchy()) fn();
  });
}

// Accepts null so that screens can write labels the scene did not supply without testing each one;
// Tint and SetShown follow the same rule.
void Write(Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

void Tint(Sprite* image, Color color) {
  if (image) image->color = color;
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace kit

// Subscribes in Start, not in OnEnable, so that showing the label again does not add another
// subscription.
void LanguageLabel::Start() {
  kit::OnLanguageChange(*this, [this] { Write(); });
}

// Writes on each showing, so the label has its text without waiting for a language change.
void LanguageLabel::OnEnable() {
  Write();
}

void LanguageLabel::Write() {
  if (auto* text = gameObject().GetComponent<Text>()) text->text = kit::Korean() ? korean : english;
}

}  // namespace tolm
