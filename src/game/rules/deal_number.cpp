// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/deal_number.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number.h"
#include "core/text.h"

namespace zendrix {

uint64_t DealGenerator::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t DealGenerator::Below(uint64_t bound) {
    // Values below the threshold would make the low results more likely; they are drawn again.
    const uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const uint64_t value = Next();
        if (value >= threshold) return value % bound;
    }
}

DeckOrder TableOrder() {
    DeckOrder order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int8_t>(i);
    return order;
}

// Fisher and Yates' shuffle from the last place down, each place taking one of those not yet placed.
DeckOrder DeckOrderOf(uint32_t number, int shapes) {
    DeckOrder order = TableOrder();
    const int count = std::clamp(shapes, 1, kShapeTableRows);
    DealGenerator generator(number);
    for (int place = count - 1; place > 0; --place) {
        const auto other = static_cast<std::size_t>(generator.Below(static_cast<uint64_t>(place) + 1));
        std::swap(order[static_cast<std::size_t>(place)], order[other]);
    }
    return order;
}

uint32_t RandomDealNumber(double r) {
    constexpr double kNumbers = double{kLastDealNumber - kFirstDealNumber + 1};
    const double at = std::floor(std::clamp(r, 0.0, 1.0) * kNumbers);
    return std::min(kFirstDealNumber + static_cast<uint32_t>(at), kLastDealNumber);
}

uint32_t TodaysDealNumber(const LocalTime& today) {
    return static_cast<uint32_t>(today.year * 10000 + today.month * 100 + today.day);
}

std::optional<uint32_t> ParseDealNumber(std::string_view typed) {
    const std::optional<uint64_t> number = ReadDigits(Trim(typed), kDealNumberDigits);
    if (!number || *number < kFirstDealNumber || *number > kLastDealNumber) return std::nullopt;
    return static_cast<uint32_t>(*number);
}

}  // namespace zendrix
