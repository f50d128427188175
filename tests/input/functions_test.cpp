/*
 * Checks the square-root key 'k' and the square key 'p'. Each reads the display and replaces it
 * with its value, fitted to the window's width. A root is written with the signed formatter and a
 * square with the plain one. Both keys leave the calculation state as it was, so the new value
 * enters a chain only as the display.
 */
#include <gtest/gtest.h>

#include "message_recorder.h"

namespace zolt {
namespace {

using namespace testing_support;
using M = Message;

class Functions : public testing::TestWithParam<KeyRow> {};
TEST_P(Functions, ReplaceTheShownNumber) {
    expectRow(GetParam());
}

// The root of a negative number raises NegativeRoot and keeps "-4" on the display. An empty
// display is left empty.
INSTANTIATE_TEST_SUITE_P(
    SquareRoot, Functions,
    testing::Values(KeyRow{"whole", "16k", " 4"}, KeyRow{"of_a_zero_result", "5-5\rk", " 0"},
                    KeyRow{"fills_the_simple_display", "2k", " 1.4142135623731", {}, WindowKind::Simple},
                    KeyRow{
                        "rounded_to_the_standard_display", "2k", " 1.41421356237", {}, WindowKind::Standard},
                    KeyRow{"empty_display_unchanged", "k", ""},
                    KeyRow{"negative_refused", "4 k", "-4", {{M::NegativeRoot, "-4"}}},
                    KeyRow{"replaces_the_second_operand", "9+16k\r", " 13"}),
    rowName);

// Squaring an empty display gives "0". 12345678 squared is 152415765279684, 15 characters, which
// fits the simple display but takes exponent form on the standard one. Squaring 99999999999999
// repeatedly gives 1E+28, 1E+56, 1E+112 and 1E+224. The fifth square would pass the double range,
// so the display keeps 1E+224.
INSTANTIATE_TEST_SUITE_P(
    Square, Functions,
    testing::Values(
        KeyRow{"fraction_with_point_whatever_the_locale", "1.5p", "2.25"}, KeyRow{"negative", "3 p", "9"},
        KeyRow{"empty_display_reads_as_zero", "p", "0"}, KeyRow{"of_a_result", "2+3\rp", "25"},
        KeyRow{"then_root", "3pk", " 3"},
        KeyRow{"too_wide_for_the_standard_display", "12345678p", "1.52415765E+14", {}, WindowKind::Standard},
        KeyRow{"fits_the_simple_display", "12345678p", "152415765279684", {}, WindowKind::Simple},
        KeyRow{"rounded_into_the_next_power", "99999999999999p", "1E+28"},
        KeyRow{"beyond_double_range_keeps_the_display",
               "99999999999999ppppp",
               "1E+224",
               {{M::OutOfRange, "1E+224"}}},
        KeyRow{"square_result_feeds_the_next_operation", "1.5p+1\r", " 3.25"}),
    rowName);

TEST(Functions, LeaveTheCalculationStateAlone) {
    TypedWindow w;
    w.type("2+3\r4+1.5");
    const CalcState before = w.state();
    w.type("pk");
    // Both function keys together leave every member of the calculation state equal to what it
    // was.
    EXPECT_EQ(w.state(), before);
}

}  // namespace
}  // namespace zolt
