// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zendrix {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

}  // namespace

double ReadNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    const std::size_t start = at;
    std::size_t end = SkipDigits(text, at);
    bool hasDigits = end > start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits) return 0.0;

    // Only digits and one point are handed on, so the parse cannot fail except by being too
    // large for a double; such a number reads as infinity and is held at a range's end later.
    double magnitude = 0.0;
    const auto result = std::from_chars(text.data() + start, text.data() + end, magnitude,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) magnitude = std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

// A value outside [lowest, highest] (infinity included) is held at the nearer end, and NaN
// reads as 0 held in the range, so a damaged file can never make a conversion overflow.
int64_t RoundNumber(double value, int64_t lowest, int64_t highest) {
    if (std::isnan(value)) value = 0.0;
    const double rounded = std::round(value);  // halves away from zero
    if (rounded >= static_cast<double>(highest)) return highest;
    if (rounded <= static_cast<double>(lowest)) return lowest;
    return static_cast<int64_t>(rounded);
}

int16_t ReadInt16(std::string_view text) {
    return static_cast<int16_t>(RoundNumber(ReadNumber(text), std::numeric_limits<int16_t>::min(),
                                            std::numeric_limits<int16_t>::max()));
}

int32_t ReadInt32(std::string_view text) {
    return static_cast<int32_t>(RoundNumber(ReadNumber(text), std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
}

std::optional<uint64_t> ReadDigits(std::string_view text, std::size_t most) {
    if (text.empty() || text.size() > std::min<std::size_t>(most, 19)) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

}  // namespace zendrix
