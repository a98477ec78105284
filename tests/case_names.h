// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable names for the cases of parameterized tests, so that ctest lists each case by what it
// holds rather than by a dump of its bytes.

#include <cctype>
#include <cstddef>
#include <sstream>
#include <string>

namespace zendrix {

// The case's index keeps the names unique; the parts follow, separated by "_", with signs and
// points spelled out and every other character a test name cannot hold turned into "_".
template <typename... Parts>
std::string CaseName(std::size_t index, const Parts&... parts) {
    std::ostringstream text;
    text << index;
    ((text << ' ' << parts), ...);
    std::string name;
    for (const char c : text.str()) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == '-') {
            name += "minus";
        } else if (c == '+') {
            name += "plus";
        } else if (c == '.') {
            name += "point";
        } else {
            name += '_';
        }
    }
    return name;
}

}  // namespace zendrix
