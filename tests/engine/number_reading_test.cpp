/*
 * Checks readNumber, which reads the number at the front of a text and gives 0 when no number is
 * there. It runs a table of texts against exact expected values, and it checks that a read stops
 * at the end of a string_view even when the buffer behind it goes on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/number_text.h"

namespace zolt {
namespace {

// One table row: the suffix of the generated test's name, the text to read, and the value
// readNumber must return exactly.
struct ReadingCase {
    const char* name;
    std::string text;
    double value;
};

class NumberReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(NumberReading, ReadsAsFarAsTheTextFormsANumber) {
    const double value = readNumber(GetParam().text);
    // The comparison is exact, so "-1E-05" must give the same double as the literal -1e-5. The
    // text is printed in quotes so that leading blanks and tabs stay visible in a failure.
    EXPECT_EQ(value, GetParam().value) << '"' << GetParam().text << '"';
}

// The rows show four things. Blanks, tabs and line feeds are skipped even between digits. A second
// point, a letter, a comma or an exponent with no digits ends the number. A text with no digit
// reads as 0. A value past the double range, in either direction, also reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReading,
    testing::Values(
        ReadingCase{"result_text_with_leading_blank", " 5", 5}, ReadingCase{"trailing_point", "3.", 3},
        ReadingCase{"sign_and_point_without_integer_digits", "-.5", -0.5},
        ReadingCase{"exponent_form", " 1.234568E+08", 123456800},
        ReadingCase{"small_exponent", "-1E-05", -1e-5}, ReadingCase{"lower_case_exponent", "2e3", 2000},
        ReadingCase{"second_point_ends_the_number", "1.2.3", 1.2}, ReadingCase{"empty", "", 0},
        ReadingCase{"sign_alone", "-", 0}, ReadingCase{"point_alone", ".", 0},
        ReadingCase{"exponent_without_mantissa", ".e5", 0}, ReadingCase{"no_number_at_all", "abc", 0},
        ReadingCase{"plus_sign", "+4", 4},
        ReadingCase{"blanks_tabs_and_line_feeds_anywhere", "\t- 1 2\n.5", -12.5},
        ReadingCase{"incomplete_exponent_is_not_read", "7e+", 7},
        ReadingCase{"letters_end_the_number", "12abc", 12},
        ReadingCase{"comma_is_not_a_separator", "2,25", 2}, ReadingCase{"zeros_after_point", "0.000", 0},
        ReadingCase{"beyond_double_range_reads_as_zero", "1E+400", 0},
        ReadingCase{"below_double_range_reads_as_zero", "1E-400", 0},
        ReadingCase{"smallest_subnormal", "4.94065645841247E-324", 4.94065645841247E-324},
        ReadingCase{"many_digits_rounded_once", "0.1000000000000000055511151231257827", 0.1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NumberReading, NeverReadsPastTheText) {
    const std::string text = "12345";
    // The view covers only "12" of "12345". Reading 12 rather than 12345 shows that the view's
    // length bounds the read.
    EXPECT_EQ(readNumber(std::string_view(text).substr(0, 2)), 12);
}

}  // namespace
}  // namespace zolt
