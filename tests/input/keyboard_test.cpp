/*
 * Tests that the calculator window acts only on the key codes in kKeyTable. The parameterised rows
 * type their keys into fresh windows through expectRow, which checks the display and the messages
 * shown. The other tests check three things: the table gives each calculator key exactly one code,
 * every unbound 16-bit code is ignored on both window kinds, and the switch key is passed back to
 * the window.
 */
#include <gtest/gtest.h>

#include <map>

#include "message_recorder.h"

namespace zolt {
namespace {

using namespace testing_support;
using M = Message;

class Keyboard : public testing::TestWithParam<KeyRow> {};
TEST_P(Keyboard, TypedKeysActLikeTheirKeys) {
    expectRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ignored, Keyboard,
                         testing::Values(KeyRow{"equals_sign_does_not_compute", "2+3=", "3"},
                                         KeyRow{"escape", "12\x1b", "12"},
                                         KeyRow{"upper_case_letters", "9KPM", "9"},
                                         KeyRow{"letters_outside_the_table", "7xyz", "7"},
                                         KeyRow{"switch_key_leaves_the_calculator_alone", "2+3m\r", " 5"}),
                         rowName);

// Each of the calculator's keys can be typed, by one code only.
TEST(Keyboard, EveryCalculatorKeyHasOneCode) {
    std::map<CalculatorKey, int> codes;
    for (const KeyBinding& b : kKeyTable) {
        ++codes[b.key];
        EXPECT_EQ(keyFor(b.code), b.key) << "code " << unsigned(b.code) << " bound twice";
    }
    // This loop takes CalculatorKey values to run from 0 to Square. codes[] default-inserts 0, so
    // a key with no code fails here.
    for (int k = 0; k <= int(CalculatorKey::Square); ++k)
        EXPECT_EQ(codes[CalculatorKey(k)], 1) << "calculator key " << k;
    EXPECT_FALSE(keyFor(kSwitchWindow)) << "the switch is the window's, not the calculator's";
}

TEST(Keyboard, OnlyTheTableCodesActOnEitherWindow) {
    for (const WindowKind kind : {WindowKind::Standard, WindowKind::Simple}) {
        TypedWindow w(kind);
        w.type("1.5+2");
        const CalcState before = w.state();
        // The counter is char32_t because a char16_t counter would wrap at 0xFFFF and never end
        // the loop.
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            const auto c = static_cast<char16_t>(code);
            if (isBound(c)) continue;
            ASSERT_EQ(w.window.keyPress(c), KeyOutcome::Ignored) << static_cast<unsigned>(code);
        }
        // Typing "1.5+2" leaves "2" on the display. The ignored codes must not change it, the
        // state or the messages.
        EXPECT_EQ(w.text(), "2");
        EXPECT_EQ(w.state(), before);
        EXPECT_TRUE(w.messages.shown.empty());
    }
}

TEST(Keyboard, SwitchKeyIsLeftToTheWindow) {
    TypedWindow w;
    EXPECT_EQ(w.window.keyPress(u'm'), KeyOutcome::SwitchWindow);
    // A digit after the switch key still returns Done, so the window keeps taking keys.
    EXPECT_EQ(w.window.keyPress(u'5'), KeyOutcome::Done);
}

}  // namespace
}  // namespace zolt
