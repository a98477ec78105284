// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one saved game, kept in the section "Saved Game" of the settings file: both hands, the
// figure on the board, the shapes that have left the deck, the four card counters and when it
// was saved. The Game's Save and Load handlers decide when; this is what is stored and how.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/figure.h"
#include "core/figure_record.h"
#include "core/local_time.h"
#include "storage/profile.h"

namespace zendrix {

inline constexpr std::string_view kSavedGameSection = "Saved Game";

struct SavedGame {
    Hand PlayerHand{};  // the first PlayerCardCount cards count, in hand order
    Hand ComputerHand{};
    int16_t PlayerCardCount = 0;
    int16_t ComputerCardCount = 0;
    Figure BoardFigure{};  // Stick(0) to Stick(4)
    std::array<bool, kShapeTableRows> ShapeUsed{};
    int16_t DiscardCount = 0;
    int16_t DeckCount = 0;
    std::string DateText;  // "mm-dd-yyyy"
    std::string TimeText;  // "hh:mm:ss" to write; a read gives its first five characters, "hh:mm"
    bool HintTaken = false;  // a win of this game enters no top ten list
    uint32_t DealNumber = 0;  // the number the game was dealt from; 0 when the save kept none
    bool TodaysDeal = false;  // dealt as today's deal
};

// The texts a save stores as "SDAT" and "STIM".
std::string SaveDateText(const LocalTime& when);  // mm-dd-yyyy
std::string SaveTimeText(const LocalTime& when);  // hh:mm:ss

// Replaces the whole section in one write: SDAT, STIM, U001.., C001.., CSHP, USED, DCNT, ACNT,
// UCNT, CCNT, and HINT=YES after them only when a hint was taken, so that a game without hints is
// saved as it always was; then DEAL with the deal's number (eight digits) when it has one, and
// TODAY=YES after it for today's deal. A failure (the previous saved game and the rest of the file then as they were) when
// the file could not be written or a counter lies outside 0 to 56.
WriteResult WriteSavedGame(Profile& profile, const SavedGame& game);

// The outcome of a load's reads: tests as a bool. A refusal says why in words a player can be
// shown ("a card of your hand is missing"), and in the detail the same with the file's key for
// the log and the settings check ("U003 is missing or empty").
struct SavedGameRead {
    std::string refusal;  // empty when the saved game was read whole
    std::string detail;

    operator bool() const { return refusal.empty(); }
};

// Reads USED, DCNT, ACNT, UCNT, CCNT, the cards, CSHP, SDAT and STIM in this order into a fresh
// SavedGame. Refused at the first key that is missing or empty, and as well at a counter that
// does not begin with its digits or lies outside 0 to 56, a USED index outside 0 to 55, a card
// or CSHP record shorter than its 20 fields, an SDAT that does not begin with a day of the
// calendar as mm-dd-yyyy, an STIM that does not begin with a time of day as hh:mm or hh:mm:ss,
// an empty player's hand (a game that could never end) or a board figure the board cannot hold (not five different unit sticks forming a
// connected figure inside the board, where nothing could be moved); `game` then holds what was
// read before. HINT, DEAL and TODAY are read last and may be missing: a DEAL that is no deal
// number reads as none, as in a save made before games had numbers. Whether the cards are those of a game the
// shape table deals is for the game to check.
SavedGameRead ReadSavedGame(const ProfileSnapshot& snapshot, SavedGame& game);
SavedGameRead ReadSavedGame(const Profile& profile, SavedGame& game);  // from one snapshot

// A saved game exists when "CSHP" reads non-empty with capacity 120.
bool HasSavedGame(const ProfileSnapshot& snapshot);
bool HasSavedGame(const Profile& profile);

}  // namespace zendrix
