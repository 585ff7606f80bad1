// While a text field takes typing (the coupon popup), the keys a player types with go into the
// field through the window's events and press nothing; Backspace and Esc keep their jobs. Once
// the field is gone the same keys are shortcuts again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/app/SdlEvents.h"
#include "platform/ui/TextField.h"
#include "play/PlayFixture.h"
#include "shell/UIManager.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

class TextEntryTest : public PlayTest {
 protected:
  UIManager& ui() { return *scene().FindComponentWithTag<UIManager>("ui_manager"); }
  BGManager& bg() { return *scene().FindComponentWithTag<BGManager>("bg_manager"); }
  // A key typed on a keyboard: key down, the character it types, key up, as SDL reports them.
  void Type(SDL_Keycode key, const char* typed) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    events.Handle(e, {});
    if (typed) {
      SDL_Event t{};
      t.type = SDL_TEXTINPUT;
      std::snprintf(t.text.text, sizeof t.text.text, "%s", typed);
      events.Handle(t, {});
    }
    game.Frames(1);
    e.type = SDL_KEYUP;
    events.Handle(e, {});
    game.Frames(1);
  }
  EventTranslator events{game.scene()};
};

TEST_F(TextEntryTest, LettersTypeIntoTheCouponFieldInsteadOfActing) {
  ui().cupon();
  game.Frames(2);
  TextField* field = ui().aTxtInputNickname;
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(scene().input().textEntry());
  Quiet();
  // d i v e, space, s t u 1: dive, info, the store, up, a boost and fire, were they shortcuts.
  const struct {
    SDL_Keycode key;
    const char* typed;
  } keys[] = {{SDLK_d, "d"}, {SDLK_i, "i"}, {SDLK_v, "v"}, {SDLK_e, "e"}, {SDLK_SPACE, " "},
              {SDLK_s, "s"}, {SDLK_t, "t"}, {SDLK_u, "u"}, {SDLK_1, "1"}};
  for (const auto& k : keys) Type(k.key, k.typed);
  EXPECT_EQ(field->text(), "dive stu1");
  Type(SDLK_BACKSPACE, nullptr);
  EXPECT_EQ(field->text(), "dive stu");
  game.Seconds(1);
  EXPECT_EQ(bg().phase(), BGManager::Phase::Surface);
  EXPECT_FALSE(ui().isPopup()) << "no screen opened";
  EXPECT_EQ(Played("button"), 0);

  // Closed, the same keys are shortcuts again.
  ui().x_cupon();
  game.Frames(1);
  EXPECT_FALSE(scene().input().textEntry());
  Type(SDLK_i, "i");
  EXPECT_TRUE(ui().InfoPop->activeSelf());
  EXPECT_EQ(field->text(), "dive stu") << "a hidden field takes nothing";
}

}  // namespace
}  // namespace tolm::test
