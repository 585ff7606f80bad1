// Ten minutes of a monkey at the screen: taps at random points, presses of random shown buttons,
// drags, the back key and typed letters, from a fresh game. So that it meets the dive as well as
// the surface, each of its minutes starts after a minute of the automatic player, at a step.
// Whatever it does (reset and exit included: the game is started again), nothing crashes, the
// rules of Invariants hold after every frame, and afterwards the game still plays. Meant for the
// sanitizer build.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Buttondownclick.h"
#include "platform/ui/ClickButton.h"
#include "scenes/AutoPlayer.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "support/Invariants.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

constexpr int kMinutes = 10;
constexpr size_t kKeptBroken = 10;

class Monkey {
 public:
  Monkey(GameHarness& game, uint64_t seed) : game_(game), random_(seed) {}

  // One frame: maybe a finger down, a move, a release, a key or a letter; then the frame.
  void Frame() {
    Input& input = game_.scene().input();
    if (held_ > 0 && --held_ == 0) {
      input.PointerUp(finger_);
    } else if (held_ > 0 && dragging_) {
      finger_ = finger_ + Vec2{random_.Float(-30, 30), random_.Float(-30, 30)};
      input.PointerMove(finger_);
    } else if (held_ == 0) {
      Act(input);
    }
    game_.Frames(1);
    input.SetKey(Key::Back, false);
  }
  const std::set<std::string>& pressed() const { return pressed_; }

 private:
  void Act(Input& input) {
    const int roll = random_.Int(0, 999);
    if (roll < 450) {
      Touch({random_.Float(0, 640), random_.Float(0, 960)}, random_.Int(1, 3), false);
    } else if (roll < 850) {
      PressAButton();
    } else if (roll < 920) {
      Touch({random_.Float(0, 640), random_.Float(0, 960)}, random_.Int(5, 30), true);
    } else if (roll < 923) {
      input.SetKey(Key::Back, true);
    } else if (roll < 943) {
      input.AddText(std::string(1, static_cast<char>('A' + random_.Int(0, 25))));
    }  // else: a moment's rest
  }
  void Touch(Vec2 at, int frames, bool drag) {
    game_.scene().input().PointerDown(at);
    finger_ = at;
    held_ = frames;
    dragging_ = drag;
  }
  // A shown button of the screen, any of them, pressed on its centre.
  void PressAButton() {
    std::vector<GameObject*> buttons;
    game_.scene().ForEachObject([&](GameObject& o) {
      if (o.activeInHierarchy() &&
          (o.GetComponent<Buttondownclick>() || o.GetComponent<ClickButton>()))
        buttons.push_back(&o);
    });
    if (buttons.empty()) return;
    GameObject& button = *buttons[static_cast<size_t>(random_.Int(0, int(buttons.size()) - 1))];
    Camera* camera = FindCamera(game_.scene(), button.layer());
    if (!camera) return;
    const Vec3 p = button.transform().position();
    pressed_.insert(button.name());
    Touch(camera->WorldToScreen({p.x, p.y}, game_.scene().input().screenSize()), 1, false);
  }

  GameHarness& game_;
  Random random_;
  Vec2 finger_;
  int held_ = 0;
  bool dragging_ = false;
  std::set<std::string> pressed_;
};

class MonkeyTest : public ::testing::Test {
 protected:
  // After a frame: a quit starts the game again (as the player would), else the rules are checked.
  void AfterFrame() {
    if (game.app().quitRequested()) {
      game.Restart();
      game.Frames(2);
      rules = std::make_unique<Invariants>(game.scene());
      bot = std::make_unique<AutoPlayer>(game.scene());
      ++restarts;
      return;
    }
    ++checked;
    for (std::string& b : rules->Check())
      if (broken.size() < kKeptBroken) broken.push_back(b);
    deepest = std::max(deepest, GameVar.deep_level);
  }
  bool AtStep() {
    auto* bg = game.scene().FindComponentWithTag<BGManager>("bg_manager");
    return bg && bg->phase() == BGManager::Phase::AtStep;
  }

  GameHarness game{GameOptions{.seed = 11}};
  std::unique_ptr<Invariants> rules;
  std::unique_ptr<AutoPlayer> bot;
  std::vector<std::string> broken;
  int restarts = 0;
  uint64_t checked = 0, deepest = 0;
};

TEST_F(MonkeyTest, TenMinutesOfRandomTapsAndButtonsBreakNothing) {
  game.Frames(2);
  Monkey monkey(game, 2024);
  rules = std::make_unique<Invariants>(game.scene());
  bot = std::make_unique<AutoPlayer>(game.scene());
  for (int minute = 0; minute < kMinutes; ++minute) {
    // A minute of the automatic player, ending at a step.
    for (int i = 0; i < 2 * 60 * 60 && (i < 60 * 60 || !AtStep()); ++i) {
      bot->Step();
      game.Frames(1);
      AfterFrame();
    }
    for (int i = 0; i < 60 * 60; ++i) {
      monkey.Frame();
      AfterFrame();
    }
  }
  std::string lines;
  for (const std::string& b : broken) lines += b + "\n";
  EXPECT_TRUE(broken.empty()) << lines;
  EXPECT_GT(monkey.pressed().size(), 60u) << "the monkey reached most of the game's buttons";
  EXPECT_GT(checked, uint64_t{kMinutes} * 3000);
  std::printf("monkey: %zu buttons, %d restarts, best step %lu, %lu frames checked\n",
              monkey.pressed().size(), restarts, static_cast<unsigned long>(deepest),
              static_cast<unsigned long>(checked));

  // After the storm the game still plays: the automatic player takes it a step further down.
  game.Restart();
  game.Frames(2);
  bot = std::make_unique<AutoPlayer>(game.scene());
  const uint64_t start = GameVar.deep_level;
  for (int i = 0; i < 5 * 60 * 60 && GameVar.deep_level <= start; ++i) {
    bot->Step();
    game.Frames(1);
  }
  EXPECT_GT(GameVar.deep_level, start) << "stuck at " << bot->lastAction();
}

}  // namespace
}  // namespace tolm::test
