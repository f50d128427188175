/*
 * Drives a calculator window with strings of typed keys and checks the display, the messages
 * raised and the calculation state. Keys act strictly left to right with no precedence. An
 * operator key applies the pending operator to the accumulator and the display, stores the
 * outcome, takes the new operator and empties the display. Equals ('\r') shows the pending
 * operation's outcome, rounded to a single, in the result register and the display, and leaves the
 * accumulator as it was. KeyRow, expectRow, TypedWindow and MessageRecorder come from the shared
 * test header.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "message_recorder.h"

namespace zolt {
namespace {

using namespace testing_support;
using M = Message;

class Calculations : public testing::TestWithParam<KeyRow> {};
TEST_P(Calculations, ShowTheResultAndMessages) {
    expectRow(GetParam());
}

// The next chain reads the shown text: 1/3 shows " 0.3333333", so times 3 gives " 0.9999999", not
// 1. A zero divisor at equals shows the last result, here 0, with ZeroDivisor. In a chain, the
// same zero divisor keeps the dividend 7, so adding 1 gives 8. In "5*+2", the empty operand makes
// 5*0 = 0, and 0+2 gives 2. A cube of 99999999999999 is about 1E+42, past the single range, so
// equals shows " 0" and raises OutOfRange with the display text.
INSTANTIATE_TEST_SUITE_P(
    Chains, Calculations,
    testing::Values(
        KeyRow{"add", "2+3\r", " 5"}, KeyRow{"accumulator_is_the_left_operand_of_minus", "10-4\r", " 6"},
        KeyRow{"accumulator_is_the_left_operand_of_divide", "8/2\r", " 4"},
        KeyRow{"no_precedence", "2+3*4\r", " 20"}, KeyRow{"operator_key_empties_the_display", "2+3*", ""},
        KeyRow{"result_rounded_to_seven_digits", "1/3\r", " 0.3333333"},
        KeyRow{"next_chain_starts_from_the_shown_value", "1/3\r*3\r", " 0.9999999"},
        KeyRow{"large_result_in_exponent_form", "123456789+1\r", " 1.234568E+08"},
        KeyRow{"equals_without_operator", "\r", "", {{M::NoOperator, ""}}},
        KeyRow{"second_equals_does_not_repeat", "2+3\r\r", " 5", {{M::NoOperator, " 5"}}},
        KeyRow{"operator_after_equals_continues", "2+3\r+1\r", " 6"},
        KeyRow{"zero_divisor_at_equals_shows_the_last_result", "7/0\r", " 0", {{M::ZeroDivisor, "0"}}},
        KeyRow{"zero_divisor_in_a_chain_keeps_the_dividend", "7/0+1\r", " 8", {{M::ZeroDivisorInChain, "0"}}},
        KeyRow{"empty_operand_reads_as_zero", "5+\r", " 5"},
        KeyRow{"empty_operand_at_multiply", "5*+2\r", " 2"},
        KeyRow{"empty_divisor_in_a_chain", "5/+\r", " 5", {{M::ZeroDivisorInChain, ""}}},
        KeyRow{"beyond_single_range_at_equals",
               "99999999999999*99999999999999*99999999999999\r",
               " 0",
               {{M::OutOfRange, "99999999999999"}}},
        KeyRow{"result_register_survives_an_overflow",
               "2+3\r*99999999999999*99999999999999*"
               "99999999999999\r",
               " 5",
               {{M::OutOfRange, "99999999999999"}}}),
    rowName);

// Each key is checked against the display, the accumulator, the pending operator and the result
// register together. The chain is 12+3*2, then +1, then equals twice.
TEST(Calculations, WorkedExampleStepByStep) {
    struct Step {
        char key;
        const char* display;
        // Empty until the first operator key; afterwards equals never changes it.
        std::optional<double> accumulator;
        Operator pending;
        float result;
    };
    const Step steps[] = {
        {'1', "1", {}, Operator::None, 0},     {'2', "12", {}, Operator::None, 0},
        {'+', "", 12, Operator::Add, 0},       {'3', "3", 12, Operator::Add, 0},
        {'*', "", 15, Operator::Multiply, 0},  {'2', "2", 15, Operator::Multiply, 0},
        {'\r', " 30", 15, Operator::None, 30}, {'+', "", 30, Operator::Add, 30},
        {'1', "1", 30, Operator::Add, 30},     {'\r', " 31", 30, Operator::None, 31},
        {'\r', " 31", 30, Operator::None, 31},
    };
    // The accumulator is 15 when '*' is typed, because 12+3 is applied there. Equals then shows 30
    // while the accumulator stays at 15. The next '+' takes 30 from the display.
    TypedWindow w;
    for (const Step& step : steps) {
        w.type(std::string(1, step.key));
        EXPECT_EQ(w.text(), step.display) << "after " << step.key;
        EXPECT_EQ(w.state().accumulator, step.accumulator) << "after " << step.key;
        EXPECT_EQ(w.state().pending, step.pending) << "after " << step.key;
        EXPECT_EQ(w.state().result, step.result) << "after " << step.key;
    }
    // Across the whole trace, only the second equals raises a message. It carries the " 31" still
    // shown.
    EXPECT_EQ(w.messages.shown, (std::vector<MessageRecorder::Shown>{{Message::NoOperator, " 31"}}));
}

// An operator on an empty display applies the pending operator to 0. 5+0 leaves 5, and 5*0 gives
// 0. 5/0 keeps the dividend 5 with no result change, and the new operator replaces the pending
// one.
TEST(Calculations, OperatorOnEmptyDisplayUsesZero) {
    struct Case {
        const char* keys;
        double accumulator;
        Operator pending;
    };
    for (const Case& c :
         {Case{"5+-", 5, Operator::Subtract}, Case{"5*+", 0, Operator::Add}, Case{"5/+", 5, Operator::Add}}) {
        TypedWindow w;
        w.type(c.keys);
        EXPECT_EQ(w.state().accumulator, c.accumulator) << c.keys;
        EXPECT_EQ(w.state().pending, c.pending) << c.keys;
    }
}

TEST(Calculations, OverflowAtAnOperatorKeepsTheRunningValue) {
    TypedWindow w;
    // The first key only loads 99999999999999. The 21 multiplications that follow bring the
    // accumulator to about 1E+308.
    for (int i = 0; i < 22; ++i) w.type("99999999999999*");  // about 1E+308, still a double
    const double running = *w.state().accumulator;
    ASSERT_TRUE(std::isfinite(running));
    // One more factor of about 1E+14 would give about 1E+322, past the double range. So the
    // operator key raises OutOfRange with the display text, keeps the running value, still takes
    // the minus and empties the display.
    w.type("99999999999999-");
    EXPECT_EQ(w.messages.shown,
              (std::vector<MessageRecorder::Shown>{{Message::OutOfRange, "99999999999999"}}));
    EXPECT_EQ(w.state().accumulator, running);
    EXPECT_EQ(w.state().pending, Operator::Subtract);
    EXPECT_EQ(w.text(), "");
    w.type("1\r");
    EXPECT_EQ(w.text(), " 0");  // the running value less 1 is beyond single precision too
}

TEST(Calculations, EqualsRoundsToTheLargestSingleUntilHalfwayToInfinity) {
    // 34028235 x 1E+31 lies between the largest single and halfway to infinity; 34028237 x 1E+31 beyond.
    for (const char* digits : {"34028235", "34028237"}) {
        TypedWindow w;
        // The factors 1E+13, 1E+13 and 1E+05 scale the eight digits by 1E+31. The trailing plus on
        // an empty display adds 0, so equals only rounds the double to a single.
        w.type(digits).type("*10000000000000*10000000000000*100000+\r");
        const bool fits = digits == std::string("34028235");
        EXPECT_EQ(w.text(), fits ? " 3.402823E+38" : " 0") << digits;
        // The value that still fits raises no message. The value beyond it raises exactly one
        // message and shows " 0".
        EXPECT_EQ(w.messages.shown.size(), fits ? 0u : 1u) << digits;
    }
}

// load() empties the display and drops the pending divide, so the next equals raises NoOperator
// with an empty display.
TEST(Calculations, ReloadForgetsThePendingOperatorButNotTheNumbers) {
    TypedWindow w;
    w.type("2+3\r9/");
    w.window.load();
    EXPECT_EQ(w.text(), "");
    w.type("\r");
    EXPECT_EQ(w.messages.shown, (std::vector<MessageRecorder::Shown>{{Message::NoOperator, ""}}));
    // Here 9/0 at equals shows the result register, still 5 from before the reload. The
    // accumulator holds the 9 loaded by this '/'.
    w.type("9/0\r");
    EXPECT_EQ(w.text(), " 5");  // the result register from before the reload
    EXPECT_EQ(w.state().accumulator, 9);
}

}  // namespace
}  // namespace zolt
