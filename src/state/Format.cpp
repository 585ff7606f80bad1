/*
 * Turns numbers into display text. Integers become plain digits that Group splits with commas,
 * while floats are formatted by fmt and then pass through DropNegativeZero.
 */
#include "state/Format.h"

#include <fmt/format.h>

namespace tolm {
namespace {

std::string Group(std::string digits, bool negative) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative) out += '-';
  // The first group takes the leftover digits, or three when none are left over, so no comma
  // leads: "1234567" starts with "1" and "123456" with "123".
  const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, first);
  for (size_t i = first; i < digits.size(); i += 3) {
    out += ',';
    out.append(digits, i, 3);
  }
  return out;
}

// A value that rounds to zero shows without its sign: a countdown never reads "-0.00".
std::string DropNegativeZero(std::string text) {
  // Only zeros and a point after the minus mean a rounded zero: "-0.00" loses its sign, "-0.01"
  // keeps it.
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace

std::string FormatThousandsSigned(int64_t value) {
  // Magnitude through unsigned so that INT64_MIN has one.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  return Group(std::to_string(magnitude), value < 0);
}

std::string FormatThousandsUnsigned(uint64_t value) {
  return Group(std::to_string(value), false);
}

std::string FormatGeneral(float value) {
  return DropNegativeZero(fmt::format("{:.7g}", value));
}

std::string FormatFixed1(float value) {
  return DropNegativeZero(fmt::format("{:.1f}", value));
}

std::string FormatFixed2(float value) {
  return DropNegativeZero(fmt::format("{:.2f}", value));
}

}  // namespace tolm
