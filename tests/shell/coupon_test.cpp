// Coupons: the day's code from the local calendar, the fixed word, the numbered variants, each
// accepted once per device; typed text of any kind is only compared. And the text field itself.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Calendar.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "platform/ui/TextField.h"
#include "shell/Coupons.h"
#include "shell/rewards_fixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// Tests coupons at two levels: the pure functions that build and match codes, and the whole popup
// driven through typed input and button presses. The popup tests replace the calendar with this
// one, whose date a test can change while the game runs. A typed text passes from the input
// through the text field to the comparison, and the outcome is read from the store, the messages,
// the sounds and the gem count.
class TestCalendar : public Calendar {
 public:
  CalendarDate today{2026, 12, 24};
  CalendarDate Today() const override { return today; }
};

// The build's kind of table, written out here so that the expected codes can be worked by hand.
DailyCodeTable HandTable() {
  DailyCodeTable t;
  // Each pair is a start and a length in the date written as eight digits: in "20261224", {6, 2}
  // is "24" and {4, 2} is "12". The two pieces of a row are added, and the four sums are joined
  // without padding, so the code's length varies with the date.
  t.pieces = {{{{{6, 2}, {4, 2}}}, {{{3, 1}, {6, 2}}}, {{{5, 1}, {7, 1}}}, {{{0, 2}, {6, 1}}}}};
  t.characters = {'K', 'T', 'R', 'A', 'M', 'Q', 'Z', 'W', 'H', 'X'};
  return t;
}

TEST(DailyCode, FourSumsOfPiecesOfTheDateThroughTheTable) {
  // The digits of the joined sums index the characters: 3 gives A, 6 gives Z, 0 gives K and 2
  // gives R, so "3630622" becomes "AZAKZRR".
  const DailyCodeTable t = HandTable();
  // 20261224: 24+12=36, 6+24=30, 2+4=6, 20+2=22 -> "3630622"
  EXPECT_EQ(DailyCode({2026, 12, 24}, t), "AZAKZRR");
  // 20270101: 1+1=2, 7+1=8, 1+1=2, 20+0=20 -> "28220"
  EXPECT_EQ(DailyCode({2027, 1, 1}, t), "RHRRK");
  EXPECT_NE(DailyCode({2026, 12, 24}, t), DailyCode({2026, 12, 25}, t));
  // Anything but a single ASCII digit gives an empty string rather than an index outside the ten
  // characters.
  for (const char* c : {"", "10", "a", " ", "-1", "\xD9\xA3"}) EXPECT_EQ(DailyCodeChar(c, t), "") << c;
  EXPECT_EQ(DailyCodeChar("0", t), "K");
  EXPECT_EQ(DailyCodeChar("9", t), "X");
}

TEST(DailyCode, MatchingIsExactAndInOrder) {
  EXPECT_EQ(MatchCoupon("DIVE", "DIVE", "AZAK").kind, CouponKind::Word);
  EXPECT_EQ(MatchCoupon("AZAK", "DIVE", "AZAK").kind, CouponKind::Daily);
  // A numbered match carries the whole typed text as its key, so it is marked as used separately
  // from the plain code. #5 is still accepted, while #0 and #6 are not.
  CouponMatch numbered = MatchCoupon("AZAK#5", "DIVE", "AZAK");
  EXPECT_EQ(numbered.kind, CouponKind::Numbered);
  EXPECT_EQ(numbered.key, "AZAK#5");
  for (const char* miss : {"", "dive", "DIVE ", " AZAK", "AZAK#6", "AZAK#0", "AZAK#", "AZAK#1#1"})
    EXPECT_EQ(MatchCoupon(miss, "DIVE", "AZAK").kind, CouponKind::None) << miss;
}

class Coupons : public ::testing::Test {
 protected:
  Coupons() { InstallCalendar(&calendar); }
  // The destructor body runs before the members are destroyed, so the calendar is uninstalled
  // while it still exists.
  ~Coupons() override { InstallCalendar(nullptr); }

  std::string Today() { return f.ui->GetTodayCode(); }
  // Opens the coupon popup, types `text` and presses OK.
  void Enter(const std::string& text) {
    // A failed ASSERT here leaves only this helper, not the calling test. The frame after AddText
    // lets the field take the text before OK is pressed.
    f.ui->cupon();
    ASSERT_TRUE(f.Shown("Screens/CuponPop"));
    f.scene().input().AddText(text);
    f.game().Frames(1);
    f.PressOn("CuponPop/panel/ok");
  }
  // The coupon's own text is the key in the store, and 1 marks it as used.
  bool Used(const std::string& key) { return f.game().store().GetInt(key) == 1; }

  TestCalendar calendar;
  RewardsFixture f;
};

TEST_F(Coupons, TheDailyCodeIsTheBuildsCodeOfTheLocalDay) {
  EXPECT_EQ(Today(), DailyCode(calendar.today, f.game().settings().daily_code));
  EXPECT_GE(Today().size(), 4u);
  EXPECT_LE(Today().size(), 8u);
  EXPECT_EQ(f.ui->GetChar("3"), std::string(1, f.game().settings().daily_code.characters[3]));
}

TEST_F(Coupons, TheFixedWordIsAcceptedOnce) {
  const std::string word = f.game().settings().coupon_word;
  f.ForgetSounds();
  Enter(word);
  EXPECT_TRUE(Used(word));
  EXPECT_EQ(f.Played("clear"), 1);
  EXPECT_FALSE(f.Shown("Screens/CuponPop"));
  EXPECT_EQ(f.MessageCount(), 0u) << "the word grants nothing but itself";

  Enter(word);
  EXPECT_EQ(f.LastMessage(), "사용한 쿠폰입니다!");
  EXPECT_EQ(f.Played("not_money"), 1);
  EXPECT_FALSE(f.Shown("Screens/CuponPop"));
}

TEST_F(Coupons, TheDailyCodePaysItsGemsOnceAndIsSavedAtOnce) {
  Enter(Today());
  EXPECT_TRUE(Used(Today()));
  EXPECT_EQ(GameVar.bosuk, 5);
  EXPECT_EQ(f.LastMessage(), "보석 5개 지급!");
  // A fresh record loaded from the store shows what was really written, whatever the live GameVar
  // holds.
  GameVarRecord stored;
  stored.Load();
  EXPECT_EQ(stored.bosuk, 5) << "saved with the coupon, not only on quitting";

  Enter(Today());
  EXPECT_EQ(f.LastMessage(), "사용한 쿠폰입니다!");
  EXPECT_EQ(GameVar.bosuk, 5);
}

TEST_F(Coupons, NumberedVariantsAreEachAcceptedOnceNextToTheCode) {
  const std::string c = Today();
  Enter(c);
  Enter(c + "#3");
  EXPECT_TRUE(Used(c));
  EXPECT_TRUE(Used(c + "#3"));
  EXPECT_FALSE(Used(c + "#1"));
  // The count must grow by one, since an unchanged last message alone would not prove that the
  // repeated entry was answered.
  const size_t messages = f.MessageCount();
  Enter(c + "#3");
  EXPECT_EQ(f.MessageCount(), messages + 1);
  EXPECT_EQ(f.LastMessage(), "사용한 쿠폰입니다!");
  EXPECT_EQ(GameVar.bosuk, 5) << "only the plain code pays gems";
}

TEST_F(Coupons, YesterdaysCodeIsAWrongTextAndMidnightBringsTheNewOne) {
  calendar.today = {2026, 12, 31};
  const std::string yesterday = Today();
  calendar.today = {2027, 1, 1};  // the clock passed midnight while the game ran
  // If both days gave the same code, the old one would rightly be accepted and the rest would
  // prove nothing.
  ASSERT_NE(Today(), yesterday);
  f.ForgetSounds();
  Enter(yesterday);
  EXPECT_FALSE(f.Shown("Screens/CuponPop"));
  EXPECT_EQ(f.MessageCount(), 0u);
  EXPECT_EQ(f.Played("clear") + f.Played("not_money"), 0) << "silent";
  EXPECT_FALSE(Used(yesterday));
  Enter(Today());
  EXPECT_TRUE(Used(Today()));
}

TEST_F(Coupons, AnyTypedTextIsOnlyComparedAndNeverBecomesAKey) {
  const std::string long_text(10000, 'A');
  // The length 5 keeps the zero byte inside "DI\0VE"; without it the string would end at "DI". The
  // last entry is the valid code plus a line break, which must miss too.
  const std::string inputs[] = {
      "", long_text, "\xF0\x9F\x90\x9F\xF0\x9F\x8E\x81", "'; DROP TABLE prefs; --", "\" OR 1=1 --",
      "../../tolmking.db", std::string("DI\0VE", 5), "<color=#FF0000>DIVE</color>", Today() + "\n"};
  for (const std::string& typed : inputs) {
    Enter(typed);
    EXPECT_FALSE(f.Shown("Screens/CuponPop"));
    // HasKey is stricter than Used: a rejected text may not leave a key with any value. The
    // failure note is cut to 40 bytes because one input has 10000.
    EXPECT_FALSE(f.game().store().HasKey(typed)) << typed.substr(0, 40);
  }
  EXPECT_EQ(f.MessageCount(), 0u);
  // The store works as before: a real coupon is still accepted.
  Enter(f.game().settings().coupon_word);
  EXPECT_TRUE(Used(f.game().settings().coupon_word));
}

TEST_F(Coupons, InDebugBuildsACouponIsAcceptedButNotSaved) {
  GameVar.debug = true;
  Enter(Today());
  EXPECT_TRUE(Used(Today())) << "the coupon itself is a plain key, written at once";
  EXPECT_EQ(GameVar.bosuk, 5);
  GameVarRecord stored;
  // The gems were added to the live GameVar, but in debug mode the record is not written, so the
  // loaded count stays 0.
  stored.Load();
  EXPECT_EQ(stored.bosuk, 0);
}

TEST_F(Coupons, TheFieldTakesAnyTextErasesWholeCharactersAndSubmitsOnEnter) {
  f.ui->cupon();
  TextField* field = f.ui->aTxtInputNickname;
  ASSERT_NE(field, nullptr);
  Text* shown = field->label;
  EXPECT_EQ(field->text(), "") << "emptied whenever the popup opens";
  EXPECT_EQ(shown->text, "Enter a coupon");

  f.scene().input().AddText("가<b>");
  f.game().Frames(1);
  f.scene().input().AddText("\xF0\x9F\x90\x9F");  // a fish emoji, four bytes
  f.game().Frames(1);
  EXPECT_EQ(field->text(), "가<b>\xF0\x9F\x90\x9F");
  EXPECT_EQ(shown->text.find('<'), std::string::npos) << "no rich-text tag reaches the label";

  // The key is held for one frame and then released, which makes one press; it must remove all
  // four bytes of the emoji, not just the last.
  f.scene().input().SetKey(Key::Backspace, true);
  f.game().Frames(1);
  f.scene().input().SetKey(Key::Backspace, false);
  EXPECT_EQ(field->text(), "가<b>");
  // Three presses remove ">", "b" and "<", leaving the Korean character, which takes several bytes
  // in UTF-8 but goes with one press. The fifth press falls on an empty field and changes nothing.
  f.PressOn("CuponPop/panel/erase");
  f.PressOn("CuponPop/panel/erase");
  f.PressOn("CuponPop/panel/erase");
  EXPECT_EQ(field->text(), "가");
  f.PressOn("CuponPop/panel/erase");
  f.PressOn("CuponPop/panel/erase");
  EXPECT_EQ(field->text(), "");

  const std::string long_text(10000, 'x');
  // The field keeps the full text while the label shows at most shownCharacters of it, so the
  // comparison does not depend on what fits on screen.
  field->SetText(long_text);
  EXPECT_EQ(field->text(), long_text);
  EXPECT_EQ(shown->text, std::string(field->shownCharacters, 'x'));

  field->SetText(f.game().settings().coupon_word);
  // Enter takes the same path as the OK button: the coupon is marked as used and the popup closes.
  f.scene().input().SetKey(Key::Enter, true);
  f.game().Frames(1);
  f.scene().input().SetKey(Key::Enter, false);
  EXPECT_TRUE(Used(f.game().settings().coupon_word));
  EXPECT_FALSE(f.Shown("Screens/CuponPop"));
}

}  // namespace
}  // namespace tolm::test
