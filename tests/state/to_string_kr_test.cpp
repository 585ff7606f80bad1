// The Korean money notation in groups of four digits.
#include <gtest/gtest.h>

#include "state/GameVar.h"

namespace tolm {
namespace {

// An input and the text expected for it; the helper test also puts units in `digits`.
struct Case {
  const char* digits;
  const char* text;
};

// Digits are grouped from the right, and an empty group drops out with its unit, though 원 still
// ends the text. So 120000345 splits into 1, 2000 and 0345 and reads 1억2000만345원, while 100010000
// skips its last group and reads 1억1만원.
TEST(ToStringKR, WritesGroupsOfFourWithTheirUnits) {
  // Five units of four digits make 20 digits the limit; the largest 64-bit amount also has 20 and
  // still fits.
  const Case cases[] = {
      {"0", "0원"},
      {"7", "7원"},
      {"9999", "9999원"},
      {"10000", "1만원"},
      {"12345", "1만2345원"},
      {"10005", "1만5원"},
      {"10100", "1만100원"},
      {"99999999", "9999만9999원"},
      {"100000000", "1억원"},
      {"100000001", "1억1원"},
      {"123456789", "1억2345만6789원"},
      {"120000345", "1억2000만345원"},
      {"100010000", "1억1만원"},
      {"101000000", "1억100만원"},
      {"1000000000000", "1조원"},
      {"1000000050000", "1조5만원"},
      {"1010000000000", "1조100억원"},
      {"9999999999999999", "9999조9999억9999만9999원"},
      {"10000000000000000", "1경원"},
      {"10000000000000001", "1경1원"},
      {"10001000000000000", "1경1조원"},
      {"18446744073709551615", "1844경6744조737억955만1615원"},
      {"99999999999999999999", "9999경9999조9999억9999만9999원"},
      // From 10^20 on there is no unit left.
      {"100000000000000000000", ""},
      {"123456789012345678901234567890", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GameVarRecord::ToStringKR(c.digits), c.text) << c.digits;
}

TEST(ToStringKR, TakesUnsignedAmountsAndCanonicalisesDigits) {
  // The explicit type selects the overload for unsigned amounts.
  EXPECT_EQ(GameVarRecord::ToStringKR(uint64_t{0}), "0원");
  EXPECT_EQ(GameVarRecord::ToStringKR(uint64_t{123456789}), "1억2345만6789원");
  EXPECT_EQ(GameVarRecord::ToStringKR(UINT64_MAX), "1844경6744조737억955만1615원");
  GameVar.coin = 1000000050000;
  EXPECT_EQ(GameVar.ToStringKR(GameVar.coin), "1조5만원");
  // GameVar is global, so the amount set above must not reach other tests.
  GameVar = GameVarRecord{};
  // Leading zeros do not change the amount.
  EXPECT_EQ(GameVarRecord::ToStringKR("000012345"), "1만2345원");
  EXPECT_EQ(GameVarRecord::ToStringKR("0000"), "0원");
  // Longer than 20 digits as written, so leading zeros have to go before the length limit applies.
  EXPECT_EQ(GameVarRecord::ToStringKR("000000000000000000000000010000"), "1만원");
  // Not an amount: no text.
  for (const char* bad : {"", "-5", "12a4", " 12", "1,000"}) {
    EXPECT_EQ(GameVarRecord::ToStringKR(bad), "") << bad;
  }
}

// The helpers complement each other: an empty group "0000" is cut to "", which leaves a bare unit
// such as "만", and that becomes "" too. A unit with digits before it passes through, and so does a
// bare "경".
TEST(ToStringKR, GroupHelpers) {
  const Case cut[] = {{"0007", "7"}, {"0120", "120"}, {"1000", "1000"},
                      {"0000", ""},  {"0100", "100"}, {"0010", "10"}};
  for (const Case& c : cut) EXPECT_EQ(GameVarRecord::CutFrontZero(c.digits), c.text) << c.digits;
  const Case all_zero[] = {{"조", ""},   {"억", ""},     {"만", ""}, {"원", ""},
                           {"경", "경"}, {"5만", "5만"}, {"", ""},   {"만원", "만원"}};
  for (const Case& c : all_zero) {
    EXPECT_EQ(GameVarRecord::CheckAllZero(c.digits), c.text) << c.digits;
  }
}

}  // namespace
}  // namespace tolm
