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

// The bytes as a terminal may be shown them: each control character (C0, DEL and C1) and each
// byte that is no part of valid UTF-8 written as \xHH, the rest as it is. An argument echoed in
// a message then cannot move the cursor, clear the screen or set the window's title.
std::string Printable(std::string_view bytes);

}  // namespace zendrix
