/*
 * Checks the exact text the number formatters write. sevenDigitText handles singles and
 * fifteenDigitText handles doubles; both put a blank before a number that is not negative and a
 * minus before a negative one. fifteenDigitPlainText writes no blank. Each formatter call runs
 * while its row is built, and the test only compares strings. Fixed notation holds up to as many
 * integer digits as the precision and down to 0.0001, with exponent form outside that range and
 * trailing zeros and points dropped. With a width, the text keeps as many correctly rounded
 * significant digits as fit. For example, the square root of two in 14 characters is "
 * 1.41421356237", and an integer too wide for the width takes exponent form.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/number_text.h"

namespace zolt {
namespace {

// One row: the generated test's name suffix, the text the formatter already wrote, and the text
// expected.
struct TextCase {
    const char* name;
    std::string text;
    std::string expected;
};

class NumberTexts : public testing::TestWithParam<TextCase> {};

// A failure names the row but not the call that made the text. The comparison includes the leading
// blank.
TEST_P(NumberTexts, ReadAsWritten) {
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

// In these rows, 1/3 as a single gives seven digits, " 0.3333333", and 123456790 has eight integer
// digits, so it takes " 1.234568E+08". For -DBL_MAX, the nearest 15 digits, 1.79769313486232E+308,
// would read back past the double range, so the row expects ...231 instead. 9.9999999999999999e22
// rounds to ten at 15 digits, which carries into 1E+23.
INSTANTIATE_TEST_SUITE_P(
    Signed, NumberTexts,
    testing::Values(
        TextCase{"whole_number", sevenDigitText(5.0f), " 5"},
        TextCase{"negative_fraction", sevenDigitText(-2.5f), "-2.5"},
        TextCase{"zero_before_point_below_one", sevenDigitText(0.5f), " 0.5"},
        TextCase{"single_rounded_to_seven_digits", sevenDigitText(1.0f / 3.0f), " 0.3333333"},
        TextCase{"seven_integer_digits_stay_fixed", sevenDigitText(1000000.0f), " 1000000"},
        TextCase{"eight_integer_digits_take_exponent", sevenDigitText(123456790.0f), " 1.234568E+08"},
        TextCase{"exponent_drops_point_and_zeros", sevenDigitText(100000000.0f), " 1E+08"},
        TextCase{"largest_single", sevenDigitText(FLT_MAX), " 3.402823E+38"},
        TextCase{"small_magnitude_stays_fixed_to_ten_thousandths", fifteenDigitText(0.0001), " 0.0001"},
        TextCase{"smaller_magnitude_takes_exponent", sevenDigitText(1e-5f), " 1E-05"},
        TextCase{"negative_zero_reads_as_zero", fifteenDigitText(-0.0), " 0"},
        TextCase{"double_to_fifteen_digits", fifteenDigitText(std::sqrt(2.0)), " 1.4142135623731"},
        TextCase{"fifteen_integer_digits_stay_fixed", fifteenDigitText(999999999999999.0),
                 " 999999999999999"},
        TextCase{"sixteen_integer_digits_take_exponent", fifteenDigitText(1e15), " 1E+15"},
        TextCase{"three_digit_exponent", fifteenDigitText(-1e300), "-1E+300"},
        TextCase{"largest_double_rounds_down_to_stay_a_number", fifteenDigitText(-DBL_MAX),
                 "-1.79769313486231E+308"},
        TextCase{"smallest_subnormal", fifteenDigitText(4.9406564584124654e-324), " 4.94065645841247E-324"},
        TextCase{"rounding_carries_into_the_exponent", fifteenDigitText(9.9999999999999999e22), " 1E+23"}),
    [](const auto& row) { return std::string(row.param.name); });

// In plain texts, a positive number or zero starts with its first digit, and a negative number
// keeps its minus.
INSTANTIATE_TEST_SUITE_P(Plain, NumberTexts,
                         testing::Values(TextCase{"no_blank_before_positive", fifteenDigitPlainText(2.25),
                                                  "2.25"},
                                         TextCase{"zero", fifteenDigitPlainText(0.0), "0"},
                                         TextCase{"zero_before_point", fifteenDigitPlainText(0.25), "0.25"},
                                         TextCase{"negative", fifteenDigitPlainText(-3.0), "-3"},
                                         TextCase{"exponent_form", fifteenDigitPlainText(9.9999999999998e27),
                                                  "9.9999999999998E+27"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A text wider than the display keeps as many significant digits as fit, correctly rounded, and never
// loses digits before the point or its exponent.
INSTANTIATE_TEST_SUITE_P(
    FittedToWidth, NumberTexts,
    testing::Values(
        TextCase{"root_of_two_in_fourteen", fifteenDigitText(std::sqrt(2.0), 14), " 1.41421356237"},
        TextCase{"root_of_two_in_sixteen", fifteenDigitText(std::sqrt(2.0), 16), " 1.4142135623731"},
        TextCase{"third_in_fourteen", fifteenDigitText(1.0 / 3.0, 14), " 0.33333333333"},
        TextCase{"fraction_rounds_up", fifteenDigitText(2.0 / 3.0, 14), " 0.66666666667"},
        TextCase{"integer_too_wide_takes_exponent", fifteenDigitPlainText(152415765279684.0, 14),
                 "1.52415765E+14"},
        TextCase{"integer_too_wide_in_sixteen", fifteenDigitPlainText(1524157652796840.0, 16),
                 "1.5241576528E+15"},
        TextCase{"signed_integer_just_fits", fifteenDigitText(1234567890123.0, 14), " 1234567890123"},
        TextCase{"signed_integer_one_too_wide", fifteenDigitText(12345678901234.0, 14), " 1.2345679E+13"},
        TextCase{"integer_digits_kept_fraction_shortened", fifteenDigitText(-123456789.123456, 14),
                 "-123456789.123"},
        TextCase{"rounding_up_to_a_power_of_ten", fifteenDigitPlainText(9.9999999999998e27, 14), "1E+28"},
        TextCase{"negative_three_digit_exponent", fifteenDigitText(-1.2345678912345e-300, 14),
                 "-1.234568E-300"},
        TextCase{"narrow_text_unchanged", fifteenDigitText(2.5, 14), " 2.5"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zolt
