// Number texts: thousands separators, the general float form and the countdown forms.
#include <gtest/gtest.h>

#include "state/Format.h"

namespace tolm {
namespace {

// Feeds fixed numbers to the formatters and compares the exact text, with cases chosen around
// digit-group boundaries, the extreme integers, the limit of float precision and values that round
// to zero.
TEST(Format, ThousandsSeparators) {
  EXPECT_EQ(FormatThousands(0), "0");
  EXPECT_EQ(FormatThousands(999), "999");
  EXPECT_EQ(FormatThousands(1000), "1,000");
  EXPECT_EQ(FormatThousands(1234567), "1,234,567");
  EXPECT_EQ(FormatThousands(-1000), "-1,000");
  EXPECT_EQ(FormatThousands(-999), "-999");
  // The smallest int32_t is built by subtraction because 2147483648 does not fit an int. Negating
  // it in its own type would overflow.
  EXPECT_EQ(FormatThousands(int32_t{-2147483647 - 1}), "-2,147,483,648");
  EXPECT_EQ(FormatThousands(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatThousands(uint64_t{100000}), "100,000");
  EXPECT_EQ(FormatThousands(UINT64_MAX), "18,446,744,073,709,551,615");
}

TEST(Format, GeneralFormOfFloats) {
  // The general form keeps seven significant digits: 1234567 fits, while 12345678 has eight and
  // turns to exponent form. Negative zero loses its sign.
  const std::pair<float, const char*> cases[] = {
      {0.67f, "0.67"},      {27.0f, "27"},
      {1.1f, "1.1"},        {1.01f, "1.01"},
      {2.1f, "2.1"},        {0.0f, "0"},
      {-0.0f, "0"},         {-2.5f, "-2.5"},
      {0.07f, "0.07"},      {1234567.0f, "1234567"},
      {0.1f + 0.2f, "0.3"}, {12345678.0f, "1.234568e+07"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text) << text;
}

TEST(Format, CountdownForms) {
  EXPECT_EQ(FormatFixed1(25.0f), "25.0");
  EXPECT_EQ(FormatFixed1(24.96f), "25.0");
  EXPECT_EQ(FormatFixed1(0.04f), "0.0");
  // Rounds to zero, so the minus sign must go too.
  EXPECT_EQ(FormatFixed1(-0.04f), "0.0");
  EXPECT_EQ(FormatFixed2(24.99f), "24.99");
  EXPECT_EQ(FormatFixed2(25.0f), "25.00");
  EXPECT_EQ(FormatFixed2(-0.001f), "0.00");
  EXPECT_EQ(FormatFixed2(-1.5f), "-1.50");
}

}  // namespace
}  // namespace tolm
