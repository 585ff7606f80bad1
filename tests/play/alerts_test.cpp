// The numbered messages: their texts in both languages, their sounds, and the popup restart.
#include <string>

#include "PlayFixture.h"

namespace tolm::test {
namespace {

// Raises messages through the tap handler and reads back the popup's text and the record of
// sounds. The table cases share one parameterised test that picks Alert or AlertSuccess from the
// kind; the tests after it cover texts with a boat's name, codes without text, the silent call and
// ready-made strings. The language in GameVar.nara has to be set before a message is raised. Sound
// counts add up over a test, so Quiet comes before a count that must stand alone.
struct AlertCase {
  const char* kind;  // "refusal" or "success"
  // A code has a meaning only together with its kind: 4 is "Not enough gems" as a refusal and a
  // reward message as a success.
  int code;
  const char* english;
  const char* korean;
};

// PlayTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AlertTest : public PlayTest, public ::testing::WithParamInterface<AlertCase> {};

TEST_P(AlertTest, ShowsItsTextInTheDisplayLanguageWithItsSound) {
  const AlertCase& c = GetParam();
  bool refusal = std::string(c.kind) == "refusal";
  // No frame runs between the two languages, so the second message also has to replace the text of
  // a popup that is still up.
  for (const char* language : {"English", "Korean"}) {
    GameVar.nara = language;
    // Without this the Korean pass would count two plays, its own and the English one.
    Quiet();
    if (refusal)
      touch().Alert(c.code);
    else
      touch().AlertSuccess(c.code);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), std::string(language) == "Korean" ? c.korean : c.english);
    EXPECT_EQ(Played(refusal ? "cri" : "clear"), 1);
    EXPECT_EQ(Played(refusal ? "clear" : "cri"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, AlertTest,
    ::testing::Values(AlertCase{"refusal", 3, "Exhausted the harpoon", "작살재료 소진"},
                      AlertCase{"refusal", 4, "Not enough gems", "보석이 부족합니다"},
                      AlertCase{"refusal", 11, "You can't use Gold Fever yet",
                                "아직 골드피버를 사용할수 없습니다"},
                      AlertCase{"refusal", 22, "It will be updated soon. please update later",
                                "곧 최종보스가 업데이트될예정입니다. 추후업데이트 해주세요^^"},
                      AlertCase{"refusal", 23, "Can't upgrade anymore", "업그레이드 한계입니다!"},
                      AlertCase{"refusal", 25, "Can only be used while underwater",
                                "잠수중일때 사용가능합니다"},
                      AlertCase{"success", 1, "Capture in time", "시간내에 포획하세요"},
                      AlertCase{"success", 4, "You have got rewared", "보상을 받았습니다"},
                      AlertCase{"success", 5, "Crazy time!", "폭주 타임!"},
                      AlertCase{"success", 7, "You have got coin", "교환완료!"}),
    [](const auto& info) {
      // Test names have to be unique, and code 4 is in both tables, so the kind goes in front:
      // refusal_4 and success_4.
      return std::string(info.param.kind) + "_" + std::to_string(info.param.code);
    });

TEST_F(PlayTest, BoatCodesNameTheBoatALongerRopeNeeds) {
  struct {
    int code;
    uint64_t kind;
  } cases[] = {{26, 3}, {27, 5}, {28, 7}};
  // The boat's name comes from GetSheepName and not from a literal, so this checks which boat a
  // code names (26 gives kind 3) and the sentence around it.
  for (auto& c : cases) {
    GameVar.nara = "English";
    touch().Alert(c.code);
    EXPECT_EQ(PopupText(), "You'll need a boat that's more than a '" +
                               GameVar.GetSheepName(c.kind) + "' to carry longer rope");
    GameVar.nara = "Korean";
    touch().Alert(c.code);
    EXPECT_EQ(PopupText(),
              "더 긴줄을탑재하려면 '" + GameVar.GetSheepName(c.kind) + "'이상의 배가필요합니다");
  }
}

// Code 17 and codes outside the tables sound and restart the popup but keep the old text.
TEST_F(PlayTest, CodesWithoutTextRestartThePopupWithItsPreviousText) {
  touch().Alert(3);
  game.Seconds(0.5f);
  // One code inside the range without a text, then one just below it, one above it and a negative
  // one.
  for (int code : {17, 0, 29, -4}) {
    Quiet();
    touch().Alert(code);
    EXPECT_TRUE(PopupShown()) << code;
    EXPECT_EQ(PopupText(), "Exhausted the harpoon") << code;
    EXPECT_EQ(Played("cri"), 1) << code;
  }
  Quiet();
  touch().AlertSuccess(3);  // success code 3 is not in the table
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), "Exhausted the harpoon");
  EXPECT_EQ(Played("clear"), 1);
}

TEST_F(PlayTest, SilentAlertNeverInterruptsAShownMessage) {
  touch().AlertNoSound(1);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), "2 seconds added");
  EXPECT_EQ(Played("cri") + Played("clear") + Played("button"), 0);

  // An ordinary alert does replace the shown "2 seconds added"; only the silent one after it has
  // to give way.
  touch().Alert(4);
  touch().AlertNoSound(1);
  EXPECT_EQ(PopupText(), "Not enough gems");

  game.Seconds(2);  // held 0.9 s, faded and hidden
  ASSERT_FALSE(PopupShown());
  GameVar.nara = "Korean";
  touch().AlertNoSound(1);
  EXPECT_EQ(PopupText(), "2초 추가됨");
}

TEST_F(PlayTest, ReadyTextsPlayTheirOwnSounds) {
  touch().Alert_direct("one");
  EXPECT_EQ(PopupText(), "one");
  EXPECT_EQ(Played("cri"), 1);
  // Clears the "cri" of the first call, which would otherwise fail the zero count below.
  Quiet();
  touch().AlertSuccess_ButtonSound("two");
  EXPECT_EQ(PopupText(), "two");
  EXPECT_EQ(Played("button"), 1);
  EXPECT_EQ(Played("cri"), 0);
}

}  // namespace
}  // namespace tolm::test
