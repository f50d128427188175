#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/display_field.h"

namespace zolt {
namespace {

// A field wired to the display rule that logs every Change it reports, with the text at that moment.
struct RuledField {
    CalcState state;
    DisplayField field{14};
    std::vector<std::string> changes;

    RuledField() {
        field.onChange = [this] {
            changes.push_back(field.text());
            applyDisplayRule(field, state);
        };
    }
};

TEST(DisplayField, WritesAreCutToTheLengthLimit) {
    RuledField f;
    f.field.setText("123456789012345678");
    EXPECT_EQ(f.field.text(), "12345678901234");
    f.changes.clear();
    f.field.setText("123456789012345");  // cut to the same text: no change
    EXPECT_TRUE(f.changes.empty());
}

TEST(DisplayField, UnchangedWriteRunsNoRule) {
    RuledField f;
    f.field.setText("");
    f.state.decimalPoint = true;  // only a change may clear it
    f.field.setText("");
    EXPECT_TRUE(f.changes.empty());
    EXPECT_TRUE(f.state.decimalPoint);
}

TEST(DisplayField, EmptyTextEndsPointEntry) {
    RuledField f;
    f.field.setText("1.5");
    f.state.decimalPoint = true;
    f.field.setText("");
    EXPECT_FALSE(f.state.decimalPoint);
}

TEST(DisplayField, ZeroBeforeADigitGivesWayInsideTheWrite) {
    RuledField f;
    f.field.setText("07");
    EXPECT_EQ(f.field.text(), "7");
    EXPECT_EQ(f.changes, (std::vector<std::string>{"07", "7"}));  // the rewrite nests once and ends
}

TEST(DisplayField, OnlyTheWholeTwoCharacterTextIsRewritten) {
    for (const char* text : {"-05", " 05", "100", "0.", "0", "00x", "0a", "10"}) {
        RuledField f;
        f.field.setText(text);
        EXPECT_EQ(f.field.text(), text);
    }
    for (const char* text : {"00", "09"}) {
        RuledField f;
        f.field.setText(text);
        EXPECT_EQ(f.field.text(), std::string(1, text[1]));
    }
}

TEST(DisplayField, ResetEmptiesWithoutReportingAChange) {
    RuledField f;
    f.field.setText("12");
    f.changes.clear();
    f.field.reset();
    EXPECT_EQ(f.field.text(), "");
    EXPECT_TRUE(f.changes.empty());
}

}  // namespace
}  // namespace zolt
