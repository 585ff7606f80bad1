#pragma once
// The coupon texts the game accepts: the fixed word of the build, the day's code (built from the
// local calendar day through the build's table), and that code with "#1" … "#5". Typed text is
// only compared; the preference key of a coupon is always one of these texts, never the typed one.
#include <string>

#include "platform/app/Calendar.h"
#include "platform/app/BuildSettings.h"

namespace tolm {

// The code of a day: "yyyyMMdd", four sums of two pieces each (table.pieces), their decimal
// digits one after another, each digit replaced through table.characters. 4 to 8 characters.
std::string DailyCode(const CalendarDate& date, const DailyCodeTable& table);
// The table's character for a one-digit text; empty for any other text.
std::string DailyCodeChar(const std::string& c, const DailyCodeTable& table);

enum class CouponKind { None, Word, Daily, Numbered };

struct CouponMatch {
  CouponKind kind = CouponKind::None;
  std::string key;  // the accepted coupon text (the preference key); empty for None
};

// Which coupon `typed` is, tested in order: the word, the day's code, the code + "#1" … "#5".
// The comparison is exact; empty texts never match.
CouponMatch MatchCoupon(const std::string& typed, const std::string& word, const std::string& today);

}  // namespace tolm
