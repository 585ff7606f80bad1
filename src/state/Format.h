#pragma once
// Number texts every screen shares. None depends on the machine's locale.
#include <concepts>
#include <cstdint>
#include <string>

namespace tolm {

// Decimal digits in groups of three with "," ("1,234,567", "-1,000").
std::string FormatThousandsSigned(int64_t value);
std::string FormatThousandsUnsigned(uint64_t value);
template <std::integral T>
std::string FormatThousands(T value) {
  if constexpr (std::is_signed_v<T>) {
    return FormatThousandsSigned(value);
  } else {
    return FormatThousandsUnsigned(value);
  }
}

// A float in the general form: at most 7 significant digits, no trailing zeros, an exponent
// only for very large or small magnitudes ("0.67", "27", "1.1", "1.01"). Never "-0".
std::string FormatGeneral(float value);

// A float with exactly 1 or 2 decimals, rounded to nearest ("25.0", "24.99"); for countdowns.
// Never "-0.0".
std::string FormatFixed1(float value);
std::string FormatFixed2(float value);

}  // namespace tolm
