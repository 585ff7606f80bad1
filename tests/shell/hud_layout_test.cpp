// The play HUD read as a player sees it: at the surface and at steps that show every kind of dive
// text (the lifted diver, the time mode, the longest target names, the wide view of the deepest
// steps, the boss), no HUD text overlaps another, reaches into the top or bottom bar, covers a HUD
// control it does not belong to or the diver; the boost labels hang under their buttons, off the
// faces. Both languages, measured with the real fonts, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/render/TextRenderer.h"
#include "play/TouchManager.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

struct Box {
  float l = 0, b = 0, r = 0, t = 0;
  bool Overlaps(const Box& o, float slack) const {
    return l + slack < o.r && o.l + slack < r && b + slack < o.t && o.b + slack < t;
  }
  bool Holds(Vec2 p) const { return p.x >= l && p.x <= r && p.y >= b && p.y <= t; }
};

std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool IsUnder(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

Box SpriteBox(const Sprite& s) {
  Vec3 p = s.transform().position();
  Vec3 k = s.transform().lossyScale();
  Vec2 size = s.DrawnSize();
  float w = size.x * std::fabs(k.x) / 2, h = size.y * std::fabs(k.y) / 2;
  return {p.x - w, p.y - h, p.x + w, p.y + h};
}

struct Label {
  const Text* text;
  Box box;
  std::string path;
};

class HudLayout : public ::testing::TestWithParam<const char*> {
 protected:
  HudLayout() : measure_(nullptr, FindFonts().files), game_(Options()) { game_.Frames(2); }

  static GameOptions Options() {
    GameOptions options;
    options.language = GetParam();
    return options;
  }
  BGManager& bg() { return *game_.scene().FindComponentWithTag<BGManager>("bg_manager"); }

  void DiveTo(uint64_t step) {
    GameVar.deep_level = std::max<uint64_t>(GameVar.deep_level, step);
    bg().SetSelectDeepPos(step);
    for (int i = 0; i < 60 * 60 && bg().phase() != BGManager::Phase::AtStep; ++i) game_.Frames(1);
    ASSERT_EQ(bg().phase(), BGManager::Phase::AtStep) << "step " << step;
    game_.Seconds(1.5f);  // the lift to the top and the zoom of the deepest steps are done
  }
  void Surface() {
    bg().GoUpSea("button");
    for (int i = 0; i < 60 * 30 && bg().phase() != BGManager::Phase::Surface; ++i) game_.Frames(1);
    ASSERT_EQ(bg().phase(), BGManager::Phase::Surface);
  }

  // The drawn block of a label (its lines, with the outline) in UI units.
  Box BoxOf(const Text& t) {
    LabelSize size = measure_.Measure(t, 2);
    Vec3 at = t.transform().position();
    Vec3 k = t.transform().lossyScale();
    float w = size.width * std::fabs(k.x), h = size.height * std::fabs(k.y);
    float left = t.align == TextAlign::Left    ? at.x
                 : t.align == TextAlign::Right ? at.x - w
                                               : at.x - w / 2;
    float top = t.anchor == TextAnchor::Top      ? at.y
                : t.anchor == TextAnchor::Bottom ? at.y + h
                                                 : at.y + h / 2;
    float o = t.outline ? t.outlineWidth : 0;
    return {left - o, top - h - o, left + w + o, top + o};
  }

  // Every fault of the HUD as it is now, one line each.
  std::vector<std::string> Faults(const std::string& situation) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& a, const std::string& b) {
      faults.push_back(fmt::format("{} [{}]: {} / {}", situation, GetParam(), a, b));
    };
    GameObject* hud = game_.Object("HUD");
    std::vector<Label> labels;
    struct Control {
      const GameObject* object;
      Box box;
    };
    std::vector<Control> controls;
    std::vector<std::pair<std::string, Box>> bars;
    game_.scene().ForEachObject([&](GameObject& o) {
      if (!o.activeInHierarchy() || !IsUnder(&o, hud)) return;
      if (auto* t = o.GetComponent<Text>(); t && t->enabled() && !t->text.empty() && t->color.a > 0)
        labels.push_back({t, BoxOf(*t), PathOf(o)});
      if (auto* c = o.GetComponent<BoxCollider2D>(); c && o.CompareTag("UI")) {
        Vec3 p = o.transform().position();
        controls.push_back(
            {&o,
             {p.x - c->size.x / 2, p.y - c->size.y / 2, p.x + c->size.x / 2, p.y + c->size.y / 2}});
      }
    });
    for (const char* bar : {"HUD/top/top_bar", "HUD/bottom/bottom_bar"})
      if (GameObject* o = game_.Object(bar))
        bars.push_back({bar, SpriteBox(*o->GetComponent<Sprite>())});

    for (size_t i = 0; i < labels.size(); ++i)
      for (size_t j = i + 1; j < labels.size(); ++j)
        if (labels[i].box.Overlaps(labels[j].box, 1)) fault(labels[i].path, labels[j].path);
    for (const Label& label : labels) {
      const Box& b = label.box;
      Vec2 centre{(b.l + b.r) / 2, (b.b + b.t) / 2};
      // A label of a bar (its tabs, the counters) sits inside it; any other keeps out.
      for (const auto& [name, bar] : bars)
        if (!bar.Holds(centre) && b.Overlaps(bar, 1)) fault(label.path, name);
      for (const Control& c : controls)
        if (!IsUnder(&label.text->gameObject(), c.object) && b.Overlaps(c.box, 2))
          fault(label.path, PathOf(*c.object));
    }
    // The boost labels keep off the faces, which draw the boost already.
    auto* touch = game_.scene().FindComponentWithTag<TouchManager>("touch_manager");
    for (int n = 1; n <= 5 && touch; ++n) {
      const Text* text = touch->item_txt[static_cast<size_t>(n)];
      for (GameObject* face :
           {touch->time_a[static_cast<size_t>(n)], touch->time_b[static_cast<size_t>(n)]})
        if (text && face && face->parent()->activeInHierarchy() &&
            BoxOf(*text).Overlaps(SpriteBox(*face->GetComponent<Sprite>()), 1))
          fault(PathOf(text->gameObject()), "the face " + PathOf(*face));
    }
    // The diver's figure (its art without the empty margins, with the tank of the diving pose)
    // where the world camera shows it.
    GameObject* diver = game_.Object("World/char");
    Camera* world = FindCamera(game_.scene(), Layer::World);
    Camera* ui = FindCamera(game_.scene(), Layer::UI);
    if (diver && world && ui) {
      Vec2 screen = game_.scene().input().screenSize();
      Vec3 p = diver->transform().position();
      Vec2 lo = ui->ScreenToWorld(world->WorldToScreen({p.x - 32, p.y - 72}, screen), screen);
      Vec2 hi = ui->ScreenToWorld(world->WorldToScreen({p.x + 56, p.y + 72}, screen), screen);
      for (const Label& label : labels)
        if (label.box.Overlaps({lo.x, lo.y, hi.x, hi.y}, 1)) fault(label.path, "the diver");
    }
    return faults;
  }

  TextRenderer measure_;
  GameHarness game_;
};

TEST_P(HudLayout, NoTextOverlapsAnotherTheBarsAControlOrTheDiver) {
  ASSERT_TRUE(measure_.ok()) << "no fonts";
  struct Case {
    uint64_t step;
    uint64_t time_index;  // which sixth step is timed next (38: step 228)
    const char* what;
  };
  const Case cases[] = {
      {5, 1, "step 5, the diver lifted"},
      {6, 1, "step 6, time mode"},
      {100, 1, "step 100"},
      {193, 1, "step 193, the longest English name"},
      {190, 1, "step 190, the longest Korean name"},
      {228, 38, "step 228, wide view and time mode"},
      {232, 1, "the boss"},
  };
  std::vector<std::string> faults = Faults("surface");
  EXPECT_TRUE(bg().isMeOutofWater());
  for (const Case& c : cases) {
    GameVar.time_deep_index = c.time_index;
    DiveTo(c.step);
    EXPECT_TRUE(game_.Object("HUD/target_txt")->activeInHierarchy()) << c.what;
    for (std::string& f : Faults(c.what)) faults.push_back(std::move(f));
    Surface();
  }
  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " overlaps:" << list;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HudLayout, ::testing::Values("English", "Korean"));

}  // namespace
}  // namespace tolm::test
