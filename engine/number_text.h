#pragma once
// The three conversions between numbers and the display text.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace zolt {

inline constexpr int kSingleDigits = 7;   // significant digits shown for a single-precision value
inline constexpr int kDoubleDigits = 15;  // significant digits shown for a double
inline constexpr std::size_t kAnyWidth = std::numeric_limits<std::size_t>::max();

// Reads as much of the text as forms a number; blanks, tabs and line feeds are skipped wherever they stand,
// "." is the only decimal separator, and a text that yields no digit reads as 0. Always finite.
double readNumber(std::string_view text);

// A leading blank for zero or more, "-" below zero, then the magnitude to 7 (float) or 15 (double)
// significant digits: " 5", "-2.5", " 0.25", " 1.234568E+08", " 1E-05". A text that would be wider than
// `width` keeps as many significant digits as fit, rounded, switching to exponent form where the digits
// before the point alone do not fit.
std::string signedText(float value, std::size_t width = kAnyWidth);
std::string signedText(double value, std::size_t width = kAnyWidth);

// The square's form: like the signed text of a double, without the blank before non-negative values.
std::string plainText(double value, std::size_t width = kAnyWidth);

}  // namespace zolt
