#include <gtest/gtest.h>

#include <set>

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

TEST(Keyboard, TableHoldsTwelveCommandsOnTwentyOneCodes) {
    std::set<char16_t> codes;
    std::set<KeyCommand> commands;
    for (const KeyBinding& b : kKeyTable) {
        codes.insert(b.code);
        commands.insert(b.command);
    }
    EXPECT_EQ(codes.size(), kKeyTable.size()) << "a code bound twice";
    EXPECT_EQ(commands.size(), 12u);
}

TEST(Keyboard, OnlyTheTableCodesActOnEitherWindow) {
    for (const WindowKind kind : {WindowKind::Standard, WindowKind::Simple}) {
        TypedWindow w(kind);
        w.type("1.5+2");
        const CalcState before = w.state();
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            const auto c = static_cast<char16_t>(code);
            if (commandFor(c)) continue;
            ASSERT_EQ(w.window.keyPress(c), KeyOutcome::Ignored) << static_cast<unsigned>(code);
        }
        EXPECT_EQ(w.text(), "2");
        EXPECT_EQ(w.state(), before);
        EXPECT_TRUE(w.messages.shown.empty());
    }
}

TEST(Keyboard, SwitchKeyIsLeftToTheWindow) {
    TypedWindow w;
    EXPECT_EQ(w.window.keyPress(u'm'), KeyOutcome::SwitchWindow);
    EXPECT_EQ(w.window.keyPress(u'5'), KeyOutcome::Done);
}

}  // namespace
}  // namespace zolt
