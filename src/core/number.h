// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one number rule for everything read from the settings file: leading blanks skipped,
// an optional sign, digits with an optional fraction; reading stops at the first character
// that cannot continue the number; no digits give 0.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zendrix {

double ReadNumber(std::string_view text);

// Rounded to the nearest whole number (halves away from zero) and held inside [lowest, highest],
// so that no stored value can overflow the integer that receives it.
int64_t RoundNumber(double value, int64_t lowest, int64_t highest);

// A count written as digits alone, at most `most` of them (at most 19, within 64 bits); nothing
// for anything else: no blank, no sign, not empty.
std::optional<uint64_t> ReadDigits(std::string_view text, std::size_t most);

int16_t ReadInt16(std::string_view text);  // ReadNumber, rounded, held in the 16-bit range
int32_t ReadInt32(std::string_view text);  // ReadNumber, rounded, held in the 32-bit range

}  // namespace zendrix
