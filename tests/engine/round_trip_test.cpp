// Every text the formatters write reads back as the number it shows, over the whole range of both types.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/number_text.h"

namespace zolt {
namespace {

// The value of those bits (std::bit_cast, which not every standard library of the project's has yet).
template <typename To, typename From>
To bitsAs(From bits) {
    static_assert(sizeof(To) == sizeof(From));
    To value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The digits a text shows, read by the C library as an independent witness.
double shownValue(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::vector<double> doubles() {
    std::vector<double> values{0.0, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 0.1, 0.5, 2.5, 1.0 / 3.0};
    std::mt19937_64 random(20261212);
    for (int i = 0; i < 200000; ++i) {
        const double value = bitsAs<double>(random());
        if (std::isfinite(value)) values.push_back(value);
    }
    for (int e = -323; e <= 308; ++e) {
        const double power = std::pow(10.0, e);
        values.insert(values.end(),
                      {power, std::nextafter(power, 0.0), std::nextafter(power, DBL_MAX), -power});
    }
    // Halfway between two 15-digit decimals, and the doubles beside those halves.
    std::uniform_int_distribution<std::int64_t> digits(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponents(-300, 290);
    for (int i = 0; i < 20000; ++i) {
        const double half = (static_cast<double>(digits(random)) + 0.5) * std::pow(10.0, exponents(random));
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, DBL_MAX)});
    }
    return values;
}

std::vector<float> floats() {
    std::vector<float> values{0.0f, -0.0f, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 0.1f, 1.0f / 3.0f};
    std::mt19937 random(1212);
    for (int i = 0; i < 200000; ++i) {
        const float value = bitsAs<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) values.push_back(value);
    }
    for (int e = -45; e <= 38; ++e) {
        const float power = std::pow(10.0f, static_cast<float>(e));
        values.insert(values.end(), {power, std::nextafter(power, 0.0f), std::nextafter(power, FLT_MAX)});
    }
    std::uniform_int_distribution<int> digits(1000000, 9999999);
    std::uniform_int_distribution<int> exponents(-44, 31);
    for (int i = 0; i < 20000; ++i) {
        const double half = (digits(random) + 0.5) * std::pow(10.0, exponents(random));
        const auto value = static_cast<float>(half);
        values.insert(values.end(), {value, std::nextafter(value, 0.0f), std::nextafter(value, FLT_MAX)});
    }
    return values;
}

TEST(RoundTrip, DoubleTextsReadBackToTheirValue) {
    for (const double value : doubles()) {
        for (const std::string& text : {fifteenDigitText(value), fifteenDigitPlainText(value)}) {
            const double read = readNumber(text);
            ASSERT_EQ(read, shownValue(text)) << text;
            ASSERT_EQ(fifteenDigitText(read), fifteenDigitText(value)) << text;  // 15 digits survive the trip
            ASSERT_EQ(fifteenDigitPlainText(read), fifteenDigitPlainText(value)) << text;
        }
    }
}

TEST(RoundTrip, SingleTextsReadBackToTheirValue) {
    for (const float value : floats()) {
        const std::string text = sevenDigitText(value);
        const double read = readNumber(text);
        ASSERT_EQ(read, shownValue(text)) << text;
        char rounded[32];
        std::snprintf(rounded, sizeof rounded, "%.6e", static_cast<double>(value));
        ASSERT_EQ(read, std::strtod(rounded, nullptr)) << text << " is not " << rounded;
        ASSERT_LE(text.size(), 14u) << text;  // every result of the equals key fits both displays
    }
}

// A text fitted to a display stays within it, keeps at least seven significant digits, and is written
// again unchanged when the number it shows is written to the same display.
TEST(RoundTrip, FittedTextsKeepTheirWidthAndPrecision) {
    using Formatter = std::string (*)(double, std::size_t);
    const Formatter formatters[] = {[](double v, std::size_t w) { return fifteenDigitText(v, w); },
                                    &fifteenDigitPlainText};
    for (const double value : doubles()) {
        for (const std::size_t width : {std::size_t{14}, std::size_t{16}}) {
            for (const Formatter format : formatters) {
                const std::string text = format(value, width);
                ASSERT_LE(text.size(), width) << text;
                const double read = readNumber(text);
                ASSERT_EQ(read, shownValue(text)) << text;
                ASSERT_LE(std::fabs(read - value), 5e-7 * std::fabs(value) + DBL_TRUE_MIN)
                    << text << " for " << value;
                // Subnormals carry fewer digits than they are shown with; every other text is stable.
                if (std::fabs(value) >= DBL_MIN) {
                    ASSERT_EQ(format(read, width), text) << value;
                }
            }
        }
    }
}

// The same texts on every system the program is built for (Linux, Windows, the browser, each with its own
// standard library): a digest of the texts of fixed bit patterns, at full width and fitted to a display.
TEST(RoundTrip, TheSameTextsOnEverySystem) {
    std::mt19937_64 random(20261213);  // its raw output is the same everywhere; distributions are not
    std::uint64_t digest = 14695981039346656037u;
    const auto mix = [&digest](const std::string& text) {
        for (const char c : text + '|') {
            digest ^= static_cast<unsigned char>(c);
            digest *= 1099511628211u;
        }
    };
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t bits = random();
        const auto single = bitsAs<float>(static_cast<std::uint32_t>(bits >> 32));
        const auto value = bitsAs<double>(bits);
        if (std::isfinite(value)) {
            mix(fifteenDigitText(value));
            mix(fifteenDigitText(value, 14));
            mix(fifteenDigitPlainText(value, 16));
            mix(std::to_string(readNumber(fifteenDigitText(value, 16)) == value));
        }
        if (std::isfinite(single)) {
            mix(sevenDigitText(single));
            mix(sevenDigitText(single, 14));
        }
    }
    EXPECT_EQ(digest, 10028556482256644013u);
}

}  // namespace
}  // namespace zolt
