/*
 * Checks how digit, point, sign-change and clear keys build the display text, mostly through key
 * rows and also through two direct looks at the calculation state. In these rows '.' is the point,
 * a blank changes the sign, '\b' clears and '\r' is equals. A digit is appended to whatever text
 * is shown, including a result, and a display holding exactly "0" gives way to the digit.
 */
#include <gtest/gtest.h>

#include "message_recorder.h"

namespace zolt {
namespace {

using namespace testing_support;
using M = Message;

class EntryKeys : public testing::TestWithParam<KeyRow> {};
TEST_P(EntryKeys, BuildTheNumberAsText) {
    expectRow(GetParam());
}

// A zero result shows " 0" with its leading blank, which is not the bare "0", so 7 is appended to
// give " 07". A digit after an exponent text is refused. A full display drops extra digits, at 14
// characters on the standard window and 16 on the simple one.
INSTANTIATE_TEST_SUITE_P(
    Digits, EntryKeys,
    testing::Values(
        KeyRow{"appended", "12", "12"}, KeyRow{"leading_zero_gives_way", "05", "5"},
        KeyRow{"no_second_leading_zero", "00", "0"}, KeyRow{"zeros_after_point_stay", "0.05", "0.05"},
        KeyRow{"appended_to_a_result", "2+3\r1", " 51"},
        KeyRow{"zero_result_keeps_its_zero", "5-5\r7", " 07"},
        KeyRow{
            "lost_on_a_full_standard_display", "123456789012345", "12345678901234", {}, WindowKind::Standard},
        KeyRow{
            "simple_display_holds_sixteen", "12345678901234567", "1234567890123456", {}, WindowKind::Simple},
        KeyRow{"refused_after_an_exponent", "123456789+1\r5", " 1.234568E+08"}),
    rowName);

// Whether a point has been typed is tracked per number, not read from the text. So a point is
// accepted on the result text " 2.5". After "3.", a sign change writes "-3", yet the next point is
// still refused, which gives "-35".
INSTANTIATE_TEST_SUITE_P(DecimalPoint, EntryKeys,
                         testing::Values(KeyRow{"on_empty_display", ".", "0."},
                                         KeyRow{"then_digit", ".5", "0.5"}, KeyRow{"only_once", ".5.", "0.5"},
                                         KeyRow{"again_after_an_operator", "1.5+2.5\r", " 4"},
                                         KeyRow{"accepted_on_a_result_text", "2.5*1\r.", " 2.5."},
                                         KeyRow{"refused_after_a_sign_change_of_its_number", "3. .5", "-35"},
                                         KeyRow{"again_after_clear", "0.5\b.", "0."}),
                         rowName);

// A sign change rewrites the number read from the text, so "3." becomes "-3" and "0." becomes "
// 0". Two changes leave a leading blank, and an empty display or a bare "0" stays unchanged. After
// a square root of 0.3333333, the text is fitted to the standard display's 14 characters.
INSTANTIATE_TEST_SUITE_P(SignChange, EntryKeys,
                         testing::Values(KeyRow{"empty_display_unchanged", " ", ""},
                                         KeyRow{"zero_unchanged", "0 ", "0"}, KeyRow{"negates", "12 ", "-12"},
                                         KeyRow{"twice_gives_a_leading_blank", "12  ", " 12"},
                                         KeyRow{"writes_the_number_not_the_text", "3. ", "-3"},
                                         KeyRow{"of_an_exponent_result", "123456789+1\r ", "-123456800"},
                                         KeyRow{"of_a_zero_that_is_not_0", "0. ", " 0"},
                                         KeyRow{"keeps_fifteen_digits_within_the_display",
                                                "1/3\rk ",
                                                "-0.57735024032",
                                                {},
                                                WindowKind::Standard}),
                         rowName);

// Clear drops the pending operator, so the equals that follows raises NoOperator. It also zeroes
// the result register, so a later zero divisor at equals shows 0.
INSTANTIATE_TEST_SUITE_P(
    Clear, EntryKeys,
    testing::Values(KeyRow{"forgets_the_pending_operator", "7+2\b\r", "", {{M::NoOperator, ""}}},
                    KeyRow{"zeroes_the_result_register", "2+3\r\b4/0\r", " 0", {{M::ZeroDivisor, "0"}}}),
    rowName);

// A point on a full display adds no character but still marks the number as having a point. The
// operator key resets that mark, so the next point gives "0.".
TEST(EntryKeys, PointOnAFullDisplayStillEndsPointEntry) {
    TypedWindow w;
    w.type("12345678901234.");
    EXPECT_EQ(w.text(), "12345678901234");
    EXPECT_TRUE(w.state().decimalPoint);
    w.type("+.");
    EXPECT_EQ(w.text(), "0.");
}

// Clear resets the pending operator, the result register and the point mark, but the accumulator
// keeps 7.
TEST(EntryKeys, ClearKeepsTheAccumulator) {
    TypedWindow w;
    w.type("7+2\b");
    EXPECT_EQ(w.state().accumulator, 7);
    EXPECT_EQ(w.state().pending, Operator::None);
    EXPECT_EQ(w.state().result, 0.0f);
    EXPECT_FALSE(w.state().decimalPoint);
}

}  // namespace
}  // namespace zolt
