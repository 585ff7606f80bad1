/*
 * Builds the coupon code of a calendar day from its digits and a table, and matches typed text
 * against the accepted coupons. MatchCoupon takes the finished code of the day as an argument and
 * does not work it out itself.
 */
#include "shell/Coupons.h"

#include <array>

namespace tolm {

namespace {

// For 20250307, a piece at 4 with length 2 reads 0 and 3 and gives 3; positions outside 0 to 7 are
// skipped.
int PieceValue(const std::array<int, 8>& digits, const DailyCodePiece& piece) {
  int value = 0;
  for (int i = piece.at; i < piece.at + piece.length && i < 8; ++i)
    if (i >= 0) value = value * 10 + digits[static_cast<size_t>(i)];
  return value;
}

}  // namespace

std::string DailyCodeChar(const std::string& c, const DailyCodeTable& table) {
  if (c.size() != 1 || c[0] < '0' || c[0] > '9') return {};
  return std::string(1, table.characters[static_cast<size_t>(c[0] - '0')]);
}

std::string DailyCode(const CalendarDate& date, const DailyCodeTable& table) {
  const int y = date.year, m = date.month, d = date.day;
  const std::array<int, 8> digits = {y / 1000 % 10, y / 100 % 10, y / 10 % 10, y % 10,
                                     m / 10 % 10,   m % 10,       d / 10 % 10, d % 10};
  std::string sums;
  // Sums are not padded, so 3 + 4 adds one digit and 3 + 7 adds two, and the code's length varies
  // with the day.
  for (const auto& pair : table.pieces)
    sums += std::to_string(PieceValue(digits, pair[0]) + PieceValue(digits, pair[1]));
  std::string code;
  for (char digit : sums) code += DailyCodeChar(std::string(1, digit), table);
  return code;
}

CouponMatch MatchCoupon(const std::string& typed, const std::string& word, const std::string& today) {
  if (typed.empty()) return {};
  if (!word.empty() && typed == word) return {CouponKind::Word, word};
  // Without this return, an empty code of the day would let a bare "#1" match below.
  if (today.empty()) return {};
  if (typed == today) return {CouponKind::Daily, today};
  for (int n = 1; n <= 5; ++n) {
    std::string numbered = today + "#" + std::to_string(n);
    if (typed == numbered) return {CouponKind::Numbered, numbered};
  }
  return {};
}

}  // namespace tolm
