// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"

namespace zendrix {
namespace {

// Pins down how text becomes numbers and how numbers are fitted into integer ranges. ReadNumber is
// lenient: it takes the number a text starts with and gives 0 when there is none. RoundNumber
// brings a double into a range, and ReadInt16 and ReadInt32 show both effects together, from text
// to a bounded integer. ReadDigits is strict and answers nullopt, so a caller can tell a refusal
// from a zero.
struct NumberCase {
    std::string text;
    double expected;
};

class ReadNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, FollowsTheNumberRule) {
    EXPECT_DOUBLE_EQ(ReadNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Reading stops at the first character that does not fit: 3.4.5 gives 3.4, and 1e5 gives 1 because
// exponents are not read. Blanks may stand before the sign but not after it, so "- 5" gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest, ::testing::Values(
    NumberCase{"90", 90}, NumberCase{"0090", 90}, NumberCase{"  90", 90}, NumberCase{"\t 7", 7},
    NumberCase{"90  ", 90}, NumberCase{"-5", -5}, NumberCase{"+12", 12}, NumberCase{"12.75", 12.75},
    NumberCase{".5", 0.5}, NumberCase{"5.", 5}, NumberCase{"-.25", -0.25}, NumberCase{"12abc", 12},
    NumberCase{"1 2", 1}, NumberCase{"3.4.5", 3.4}, NumberCase{"1e5", 1}, NumberCase{"2160,", 2160},
    NumberCase{"", 0}, NumberCase{"   ", 0}, NumberCase{"abc", 0}, NumberCase{"-", 0}, NumberCase{"+", 0},
    NumberCase{".", 0}, NumberCase{"-.", 0}, NumberCase{"- 5", 0}, NumberCase{"--5", 0},
    NumberCase{"x12", 0}),
    [](const auto& test) { return CaseName(test.index, test.param.text); });

// Four hundred nines are about 1e400, past the largest double of about 1.8e308.
TEST(ReadNumber, HugeDigitStringsReadAsInfinity) {
    const std::string huge(400, '9');
    EXPECT_TRUE(std::isinf(ReadNumber(huge)));
    EXPECT_LT(ReadNumber("-" + huge), 0.0);
}

struct RoundCase {
    double value;
    // Both ends belong to the range.
    int64_t lowest, highest, expected;
};

class RoundNumberTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundNumberTest, RoundsHalvesAwayFromZeroInsideTheRange) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundNumber(c.value, c.lowest, c.highest), c.expected) << c.value;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
// A double cannot hold this value exactly and rounds it up to 2 to the power of 63. Converting a
// double that large to int64_t is undefined, so the range has to be applied before the conversion.
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// 99.6 would round to 100, outside 0 to 99, so 99 comes back. NaN gives 0 where the range holds
// it, and 1 in the range from 1 to 7.
INSTANTIATE_TEST_SUITE_P(Values, RoundNumberTest, ::testing::Values(
    RoundCase{2.5, 0, 100, 3}, RoundCase{-2.5, -100, 100, -3}, RoundCase{2.49, 0, 100, 2},
    RoundCase{0.5, 0, 100, 1}, RoundCase{-0.4, -100, 100, 0}, RoundCase{150, 0, 100, 100},
    RoundCase{-150, 0, 100, 0}, RoundCase{99.6, 0, 99, 99}, RoundCase{kInf, -7, 7, 7},
    RoundCase{-kInf, -7, 7, -7}, RoundCase{kNaN, -7, 7, 0}, RoundCase{kNaN, 1, 7, 1},
    RoundCase{1e300, kMin64, kMax64, kMax64}, RoundCase{-1e300, kMin64, kMax64, kMin64},
    RoundCase{9.3e18, kMin64, kMax64, kMax64}),
    [](const auto& test) { return CaseName(test.index, test.param.value, "in", test.param.lowest, test.param.highest); });

TEST(ReadInt, HoldsOutOfRangeValuesAtTheEnds) {
    EXPECT_EQ(ReadInt16("2160"), 2160);
    EXPECT_EQ(ReadInt16("40000"), std::numeric_limits<int16_t>::max());
    EXPECT_EQ(ReadInt16("-40000"), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(ReadInt16(std::string(400, '9')), std::numeric_limits<int16_t>::max());
    // The fraction is rounded, not cut off.
    EXPECT_EQ(ReadInt16("12.5"), 13);
    EXPECT_EQ(ReadInt32("3600"), 3600);
    EXPECT_EQ(ReadInt32("99999999999"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ReadInt32("-99999999999"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ReadInt32("-5"), -5);
}

TEST(ReadDigits, TakesDigitsAloneUpToTheirMost) {
    // Leading zeros count as digits: 00000042 just fits the limit of 8, while 123456789 has nine
    // and is refused, not shortened.
    const std::vector<std::pair<std::string, std::optional<uint64_t>>> cases{
        {"0", 0},    {"00000042", 42}, {"99999999", 99999999}, {"123456789", std::nullopt},
        {"", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"+1", std::nullopt},
        {"-1", std::nullopt}, {"1.5", std::nullopt}, {"12a", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ReadDigits(text, 8), value) << '"' << text << '"';
    // A uint64_t ends at 18446744073709551615, so 20 digits can overflow and 19 cannot. The cap
    // holds even though the caller allows 30.
    EXPECT_EQ(ReadDigits("9999999999999999999", 30), 9999999999999999999ull);  // 19 digits at most
    EXPECT_EQ(ReadDigits("99999999999999999999", 30), std::nullopt);
}

}  // namespace
}  // namespace zendrix
