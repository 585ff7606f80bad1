// The short message popup and the small popups of the shell.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "shell/CtrConPop.h"
#include "shell/CtrGivePop.h"
#include "shell/CtrMessage.h"
#include "shell/CtrTalkBox.h"
#include "shell/CtrWastObj.h"
#include "shell/NickName.h"
#include "shell/messagepop.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"

namespace tolm::test {
namespace {

class MessageTest : public ::testing::Test {
 protected:
  MessageTest() { game.Frames(1); }
  Scene& scene() { return game.scene(); }
  TouchManager& touch() { return *scene().FindComponentWithTag<TouchManager>("touch_manager"); }
  GameObject& popup() { return *game.Object("Screens/MomentMessagePop"); }
  // The text and the backdrop fade together but are separate components: this reads the alpha of
  // the "txt" child, and Background() reads the sprite on the popup object itself.
  uint8_t TextAlpha() {
    return game.Object("Screens/MomentMessagePop/txt")->GetComponent<Text>()->color.a;
  }
  Color Background() { return popup().GetComponent<Sprite>()->color; }
  // A popup object of its own with a text child "txt".
  template <class T>
  T& Popup(const char* name) {
    // The text child is made before the component and Commit comes last, so a component that looks
    // up "txt" when it starts finds it. The tests rely on this: they use CtrMessage's txt and
    // NickName's name without ever assigning them.
    GameObject& o = scene().CreateObject(name);
    scene().CreateObject("txt", &o).AddComponent<Text>();
    T& c = o.AddComponent<T>();
    scene().Commit(o);
    return c;
  }
  GameHarness game;
};

// Opacity falls from 255 by 5 a step, so the fade takes 255 / 5 = 51 steps of 0.005 s, or 0.255 s.
// With the 0.9 s hold the popup is gone at about 1.155 s. The looks at 0.88, 0.98 and 1.18 s fall
// in the hold, in the fade and after the end.
TEST_F(MessageTest, AMessageHoldsForPointNineSecondsThenFadesInFiftyOneStepsAndHides) {
  touch().Alert_direct("hello");
  EXPECT_EQ(TextAlpha(), 255);
  EXPECT_EQ(Background(), (Color{0, 0, 0, 255}));
  EXPECT_EQ(game.Object("Screens/MomentMessagePop/txt")->GetComponent<Text>()->color,
            (Color{255, 255, 255, 255}));
  game.Seconds(0.88f);
  EXPECT_EQ(TextAlpha(), 255);
  game.Seconds(0.1f);  // 0.98 s: fading, 5 units every 0.005 s
  EXPECT_LT(TextAlpha(), 255);
  // 255 is itself a multiple of 5, so after any number of whole steps the alpha still is one,
  // however many steps a frame takes in.
  EXPECT_EQ(TextAlpha() % 5, 0);
  EXPECT_EQ(Background().a, TextAlpha());
  EXPECT_TRUE(popup().activeSelf());
  game.Seconds(0.2f);  // 0.9 + 0.255 s
  EXPECT_FALSE(popup().activeSelf());
}

TEST_F(MessageTest, ANewMessageWhileFadingStartsOverAtFullOpacity) {
  touch().Alert_direct("first");
  // 1.0 s is inside the first message's fade, which runs from 0.9 s to about 1.155 s.
  game.Seconds(1.0f);
  ASSERT_LT(TextAlpha(), 255);
  touch().Alert_direct("second");
  EXPECT_EQ(TextAlpha(), 255);
  EXPECT_EQ(game.TextOf("Screens/MomentMessagePop/txt"), "second");
  // If the first fade were still running it would have lowered the alpha by now. Full opacity 0.85
  // s after the second message shows that the old fade stopped and a new hold began.
  game.Seconds(0.85f);
  EXPECT_EQ(TextAlpha(), 255);
  // 1.25 s after the second message, past its own end at about 1.155 s.
  game.Seconds(0.4f);
  EXPECT_FALSE(popup().activeSelf());
}

TEST_F(MessageTest, ABoxHidesTwoSecondsAfterItsLastShowing) {
  auto& box = Popup<messagepop>("box");
  GameObject& o = box.gameObject();
  box.gameObject().SendMessage("SetText", "hi");
  EXPECT_EQ(o.FindChild("txt")->GetComponent<Text>()->text, "hi");
  game.Seconds(1.5f);
  // Hiding and showing again must restart the two seconds. The next look comes 3.4 s after the
  // first showing but only 1.9 s after the second, so a timer left over from the first would
  // already have hidden the box.
  o.SetActive(false);
  o.SetActive(true);
  game.Seconds(1.9f);
  EXPECT_TRUE(o.activeSelf());
  game.Seconds(0.2f);
  EXPECT_FALSE(o.activeSelf());

  // The talk box hides itself in the same way but after four seconds, so it is looked at 3.9 s and
  // 4.1 s after it was made.
  auto& talk = Popup<CtrTalkBox>("talk");
  game.Seconds(3.9f);
  EXPECT_TRUE(talk.gameObject().activeSelf());
  game.Seconds(0.2f);
  EXPECT_FALSE(talk.gameObject().activeSelf());
}

TEST_F(MessageTest, TextHoldersWriteTheirTexts) {
  auto& message = Popup<CtrMessage>("message");
  message.gameObject().SendMessage("SetText", "a");
  EXPECT_EQ(message.txt->text, "a");
  auto& nick = Popup<NickName>("nick");
  nick.name->text = "old";
  // Popup() leaves the object active, so it is switched off and on again to make it appear anew.
  // Each appearance empties the name, which is why "old" is gone.
  nick.gameObject().SetActive(false);
  nick.gameObject().SetActive(true);
  EXPECT_EQ(nick.name->text, "");
}

TEST_F(MessageTest, AGiftPopupBringsItsBackdropAlong) {
  GameObject& back = scene().CreateObject("back");
  scene().Commit(back);
  back.SetActive(false);
  auto& gift = Popup<CtrGivePop>("gift");
  // The gift popup starts out active with no backdrop assigned. It is hidden first, so that the
  // activation after Back is set is a real change and shows the backdrop.
  gift.gameObject().SetActive(false);
  gift.Back = &back;
  gift.gameObject().SetActive(true);
  EXPECT_TRUE(back.activeSelf());
  gift.gameObject().SetActive(false);
  EXPECT_FALSE(back.activeSelf());
  scene().Destroy(&back);
  // The frame lets the destruction take effect. The test leaves Back as it was, and the two calls
  // below carry no expectation: they only have to run through with the backdrop destroyed.
  game.Frames(1);
  gift.gameObject().SetActive(true);  // the backdrop is gone: nothing to show
  gift.gameObject().SetActive(false);
}

TEST_F(MessageTest, TheTabOfTheShownPageIsSelected) {
  GameObject& panel = scene().CreateObject("tabs");
  auto& tabs = panel.AddComponent<CtrWastObj>();
  GameObject* pages[3];
  Sprite* buttons[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = &scene().CreateObject("page", &panel);
    buttons[i] = &scene().CreateObject("tab", &panel).AddComponent<Sprite>("tab");
    // Only the middle page starts active, so the selected tab has to be worked out from the pages
    // and cannot simply be the first one.
    pages[i]->SetActive(i == 1);
  }
  // Pages and buttons must be assigned before Commit: the colours are checked right after it, with
  // no frame in between, so the component reads these fields as it starts.
  tabs.GroundScroll = pages[0];
  tabs.JewarlyScroll = pages[1];
  tabs.MeScroll = pages[2];
  tabs.button01_sprite = buttons[0];
  tabs.button02_sprite = buttons[1];
  tabs.button03_sprite = buttons[2];
  scene().Commit(panel);
  EXPECT_EQ(buttons[1]->color, tabs.clicked_color);
  EXPECT_EQ(buttons[0]->color, tabs.none_clicked_color);
  EXPECT_EQ(buttons[2]->color, tabs.none_clicked_color);

  // Sent by name, as a button would. One press has to show its page, hide both others and move the
  // selected colour.
  panel.SendMessage("btn03");
  EXPECT_TRUE(pages[2]->activeSelf());
  EXPECT_FALSE(pages[0]->activeSelf() || pages[1]->activeSelf());
  EXPECT_EQ(buttons[2]->color, tabs.clicked_color);
  EXPECT_EQ(buttons[1]->color, tabs.none_clicked_color);
}

class DialogueTest : public MessageTest {
 protected:
  DialogueTest() {
    GameObject& o = scene().CreateObject("dialogue", game.Object("Screens"));
    // Inactive before the component is added, so the dialogue does not come up while its text,
    // image and button fields are still unset. Each test activates it once they are filled in.
    o.SetActive(false);
    pop = &o.AddComponent<CtrConPop>();
    pop->title_txt = &scene().CreateObject("title", &o).AddComponent<Text>();
    pop->content_txt = &scene().CreateObject("content", &o).AddComponent<Text>();
    pop->yes_btn_txt = &scene().CreateObject("yes", &o).AddComponent<Text>();
    pop->img = &scene().CreateObject("img", &o).AddComponent<Sprite>();
    pop->one = &scene().CreateObject("one", &o);
    pop->two = &scene().CreateObject("two", &o);
    scene().Commit(o);
  }
  CtrConPop* pop;
};

TEST_F(DialogueTest, TenLinesOfTwoSpeakersThenASaveAndClose) {
  GameObject& o = pop->gameObject();
  o.SetActive(true);
  // Activating the dialogue also shows the shared backdrop of the screens, and closing it must
  // hide that again.
  EXPECT_TRUE(game.Object("Screens/Back_ui")->activeSelf());
  o.SendMessage("SetSort", "siment_job01");
  EXPECT_EQ(pop->title_txt->text, "공장장");
  EXPECT_EQ(pop->yes_btn_txt->text, "다음");
  EXPECT_EQ(pop->img->sprite, pop->ItemSprite[0]);
  EXPECT_TRUE(pop->one->activeSelf());
  EXPECT_FALSE(pop->two->activeSelf());
  o.SendMessage("yes");
  EXPECT_EQ(pop->sort, "siment_job02");
  EXPECT_EQ(pop->title_txt->text, "하르벤");
  EXPECT_EQ(pop->img->sprite, pop->ItemSprite[1]);
  std::string last_line = pop->content_txt->text;
  // Eight presses lead from job02 to job10. Comparing each text with the one before it catches a
  // press that moves sort on but leaves the old line standing.
  for (int i = 2; i < 10; ++i) {
    o.SendMessage("yes");
    EXPECT_NE(pop->content_txt->text, last_line);
    last_line = pop->content_txt->text;
  }
  EXPECT_EQ(pop->sort, "siment_job10");
  // Set just before the press that ends the dialogue, so that finding 42 in the record ties the
  // save to that press.
  GameVar.coin = 42;
  o.SendMessage("yes");
  EXPECT_FALSE(o.activeSelf());
  EXPECT_FALSE(game.Object("Screens/Back_ui")->activeSelf());
  // Loaded into a record of its own and not into GameVar, so the 42 comes from what was written
  // and not from memory.
  GameVarRecord saved;
  saved.Load();
  EXPECT_EQ(saved.coin, 42u);
}

// At 99 coins the purchase is refused and the line stays. At 150 the price is taken, leaving 50,
// and the dialogue moves from tozi06 to tozi07, where a further two_ok takes nothing.
TEST_F(DialogueTest, ThePlotCostsAHundred) {
  pop->gameObject().SetActive(true);
  pop->SetSort("budongsan_buy_tozi06");
  GameVar.coin = 99;
  pop->two_ok();
  EXPECT_EQ(GameVar.coin, 99u);
  EXPECT_EQ(pop->sort, "budongsan_buy_tozi06");
  GameVar.coin = 150;
  pop->two_ok();
  EXPECT_EQ(GameVar.coin, 50u);
  EXPECT_EQ(pop->sort, "budongsan_buy_tozi07");
  pop->two_ok();  // acts only on its one line
  EXPECT_EQ(GameVar.coin, 50u);
  pop->two_no();
  EXPECT_FALSE(pop->gameObject().activeSelf());
}

}  // namespace
}  // namespace tolm::test
