// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbered deals: a deal number alone gives the order of the whole deck, and with it the
// starting figure, both hands and every card drawn later. The generator and the shuffle are
// written out here, so that a number deals the same on every machine and in every version;
// changing either would change every deal that players have written down.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/figure_record.h"
#include "core/local_time.h"

namespace zendrix {

inline constexpr uint32_t kFirstDealNumber = 1;
inline constexpr uint32_t kLastDealNumber = 99'999'999;
inline constexpr std::size_t kDealNumberDigits = 8;

// The shape indices of the table in the order the deck gives them: the first is the starting
// figure, the next ten alternate between the player's hand and the computer's, and the rest are
// drawn in this order. Only the first `shapes` places count.
using DeckOrder = std::array<int8_t, kShapeTableRows>;

// The table's own order, 0, 1, 2, ...: a game that no number dealt, before its first deal.
DeckOrder TableOrder();

// The order that deal `number` gives a table of `shapes` shapes (1 to kShapeTableRows).
DeckOrder DeckOrderOf(uint32_t number, int shapes);

// A deal number chosen by a random number r, 0 <= r < 1; every number can come out.
uint32_t RandomDealNumber(double r);

// Today's deal: the date written as yyyymmdd, the same number for everyone on that day.
uint32_t TodaysDealNumber(const LocalTime& today);

// What the player typed, when it is a deal number: digits only, blanks around them allowed.
std::optional<uint32_t> ParseDealNumber(std::string_view typed);

// SplitMix64: a small generator whose every step is written out, so that it never depends on a
// library's choice.
class DealGenerator {
public:
    explicit DealGenerator(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // Uniform on 0 to bound - 1 (bound above 0), without the bias of a plain remainder.
    uint64_t Below(uint64_t bound);

private:
    uint64_t state_;
};

}  // namespace zendrix
