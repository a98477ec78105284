// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figure_record.h"

#include <algorithm>
#include <cstdio>

#include "core/number.h"

namespace zendrix {

namespace {

constexpr std::size_t kFieldLength = 4;
constexpr std::size_t kGroupLength = 17;
constexpr char kGroupSeparator = ',';

// "%04d" fills four characters for every value from -999 ("-999") to 9999, so a record keeps its
// length and reads back unchanged; values beyond are held at those ends.
std::string FieldText(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", std::clamp(value, -999, 9999));
    return text;
}

}  // namespace

Figure ReadFigureRecord(std::string_view record) {
    Figure figure{};
    for (std::size_t r = 0; r < kSticks; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            const std::size_t start = kGroupLength * r + kFieldLength * c;
            figure[r][c] = start < record.size() ? ReadInt16(record.substr(start, kFieldLength)) : int16_t{0};
        }
    }
    return figure;
}

std::string WriteFigureRecord(const Figure& figure) {
    std::string record;
    for (const FigureRow& row : figure) {
        if (!record.empty()) record += kGroupSeparator;
        for (int16_t value : row) record += FieldText(value);
    }
    return record;
}

}  // namespace zendrix
