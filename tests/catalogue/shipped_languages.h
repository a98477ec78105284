// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the build makes, each a translation po/<language>.po that it found there: the
// build names them in ZENDRIX_LANGUAGES, separated by ":" ("de:fr").

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zendrix {

inline std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> languages;
    const std::string_view all = ZENDRIX_LANGUAGES;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find(':', start), all.size());
        languages.emplace_back(all.substr(start, end - start));
        start = end + 1;
    }
    return languages;
}

}  // namespace zendrix
