// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game reader on any settings file. A game that reads back is one the game can hold,
// and writing it again and reading that gives the same game.

#include <algorithm>
#include <string_view>

#include "core/text.h"
#include "game/present/texts.h"
#include "input_file.h"
#include "storage/saved_game.h"

namespace {

bool InRange(int16_t count) { return count >= 0 && count <= zendrix::kHandCapacity; }

// Records keep four digits per coordinate; other values cannot come back the same.
bool FitsRecords(const zendrix::SavedGame& game) {
    auto fits = [](const zendrix::Figure& figure) {
        for (const auto& row : figure) {
            for (int16_t value : row) {
                if (value < 0 || value > 9999) return false;
            }
        }
        return true;
    };
    for (int i = 0; i < game.PlayerCardCount; ++i) {
        if (!fits(game.PlayerHand[i])) return false;
    }
    for (int i = 0; i < game.ComputerCardCount; ++i) {
        if (!fits(game.ComputerHand[i])) return false;
    }
    return fits(game.BoardFigure);
}

// A date or time cut to its first characters may end in a blank, which values do not keep.
bool SameGame(const zendrix::SavedGame& a, const zendrix::SavedGame& b) {
    return a.PlayerCardCount == b.PlayerCardCount && a.ComputerCardCount == b.ComputerCardCount &&
           std::equal(a.PlayerHand.begin(), a.PlayerHand.begin() + a.PlayerCardCount, b.PlayerHand.begin()) &&
           std::equal(a.ComputerHand.begin(), a.ComputerHand.begin() + a.ComputerCardCount, b.ComputerHand.begin()) &&
           a.BoardFigure == b.BoardFigure && a.ShapeUsed == b.ShapeUsed && a.DiscardCount == b.DiscardCount &&
           a.DeckCount == b.DeckCount && zendrix::Trim(a.DateText) == zendrix::Trim(b.DateText) &&
           zendrix::Trim(a.TimeText) == zendrix::Trim(b.TimeText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view content(reinterpret_cast<const char*>(data), size);
    zendrix::Profile profile(zendrix::WriteInputFile(content));
    zendrix::HasSavedGame(profile);
    zendrix::SavedGame game;
    if (!zendrix::ReadSavedGame(profile, game)) return 0;
    if (!InRange(game.PlayerCardCount) || !InRange(game.ComputerCardCount) || !InRange(game.DeckCount) ||
        !InRange(game.DiscardCount)) {
        zendrix::Fail("a count outside the hands was read");
    }
    zendrix::text::GameRestored(game.DateText, game.TimeText);
    if (!zendrix::WriteSavedGame(profile, game)) return 0;
    zendrix::SavedGame again;
    if (!zendrix::ReadSavedGame(profile, again)) zendrix::Fail("a written game does not read back");
    if (FitsRecords(game) && !SameGame(game, again)) zendrix::Fail("a written game reads back different");
    return 0;
}
