#pragma once
// The play scene for screen tests: a fresh game, the managers at hand, the short messages recorded
// as the player reads them, sounds counted by name, and buttons pressed by their object path.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/ui/ScrollView.h"
#include "play/TouchManager.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "world/BGManager.h"

namespace tolm::test {

// Stands in for the short message popup: keeps every text it is asked to show.
class MessageSpy : public Component {
 public:
  std::vector<std::string> texts;
  void Awake() override {
    AnswerText("SetText", [this](const std::string& s) { texts.push_back(s); });
  }
};

class ScreenFixture {
 public:
  explicit ScreenFixture(std::string language = "English")
      : game_(GameOptions{.language = std::move(language)}) {
    game_.Frames(1);  // every Start has run
    ui = game_.scene().FindComponentWithTag<UIManager>("ui_manager");
    touch = game_.scene().FindComponentWithTag<TouchManager>("touch_manager");
    bg = game_.scene().FindComponentWithTag<BGManager>("bg_manager");
    GameObject& popup = game_.scene().CreateObject("TestMessages");
    spy = &popup.AddComponent<MessageSpy>();
    game_.scene().Commit(popup);
    if (touch) touch->MomentMessagePopObj = &popup;
    if (ui) ui->MomentMessagePopObj = &popup;
  }

  GameHarness& game() { return game_; }
  Scene& scene() { return game_.scene(); }

  // The last message shown, "" when none.
  std::string LastMessage() const { return spy->texts.empty() ? "" : spy->texts.back(); }
  size_t MessageCount() const { return spy->texts.size(); }

  // How many times the sound of this name has played so far.
  int Sounds(std::string_view name) {
    int n = 0;
    for (const PlayedSound& played : game_.platform().playedSounds()) n += played.clip == name;
    return n;
  }

  GameObject* Object(std::string_view path) { return game_.Object(path); }
  bool Shown(std::string_view path) {
    GameObject* o = Object(path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(std::string_view path) { return game_.TextOf(path); }
  Color ColorOf(std::string_view path) {
    GameObject* o = Object(path);
    if (Sprite* s = o ? o->GetComponent<Sprite>() : nullptr) return s->color;
    if (Text* t = o ? o->GetComponent<Text>() : nullptr) return t->color;
    ADD_FAILURE() << "no picture or label at " << path;
    return {};
  }

  // Taps the shown button at `path` as a player does: scrolled into view when it sits in a
  // list, then a touch down and up on its centre (two frames).
  void Press(std::string_view path) {
    GameObject* button = Object(path);
    ASSERT_NE(button, nullptr) << "no button " << path;
    ASSERT_TRUE(button->activeInHierarchy()) << "button not shown: " << path;
    for (GameObject* o = button->parent(); o; o = o->parent())
      if (auto* view = o->GetComponent<ScrollView>()) {
        const float off_centre = o->transform().position().y - button->transform().position().y;
        view->SetScroll({0, view->scroll().y + off_centre});
      }
    game_.TapObject(path);
  }

  UIManager* ui = nullptr;
  TouchManager* touch = nullptr;
  BGManager* bg = nullptr;
  MessageSpy* spy = nullptr;

 private:
  GameHarness game_;
};

}  // namespace tolm::test
