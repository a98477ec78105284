// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers shared by the settings file, the options and the score list.

#include <string>
#include <string_view>

namespace zendrix {

// Blanks are spaces and tabs.
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text);

// Only the letters a to z change: names and options are ASCII.
std::string UpperCase(std::string_view text);
bool SameIgnoringCase(std::string_view a, std::string_view b);

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate, nothing
// beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace zendrix
