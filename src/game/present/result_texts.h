// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a game's result and of the statistics: the result window, the statistics
// dialog and its question, each a message of the catalogue read in the chosen language.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "game/computer/computer_level.h"

namespace zendrix::text {

inline constexpr Message kStatisticsMenu = Tr("S&tatistics...");
// The button that closes the statistics and the result.
inline constexpr Message kClose = Tr("&Close");

// ---- The statistics dialog ----------------------------------------------------------------------
inline constexpr Message kStatisticsTitle = Tr("Statistics");
inline constexpr Message kStatisticsReset = Tr("&Reset");
inline constexpr Message kResetStatisticsQuestion =
    Tr("Reset the statistics of every computer and of today's deals? This cannot be undone.");
// The rows' labels.
inline constexpr Message kPlayedRow = Tr("Games played");
inline constexpr Message kWonRow = Tr("Won");
inline constexpr Message kLostRow = Tr("Lost");
inline constexpr Message kLostAfterTimeOutRow = Tr("Lost after a time-out");
inline constexpr Message kGivenUpRow = Tr("Given up");
inline constexpr Message kWinRateRow = Tr("Win rate");
inline constexpr Message kStreakRow = Tr("Current winning streak");
inline constexpr Message kBestStreakRow = Tr("Longest winning streak");
inline constexpr Message kFastestRow = Tr("Fastest timed win");
inline constexpr Message kMostShapesRow = Tr("Most shapes matched in a game");
inline constexpr Message kHintWinsRow = Tr("Games won after a hint");
// Today's deals, under their own heading below the table.
inline constexpr Message kTodaysDealHeading = Tr("Today's deal");
inline constexpr Message kDaysPlayedRow = Tr("Days played");
inline constexpr Message kDaysWonRow = Tr("Days won");
inline constexpr Message kDayRunRow = Tr("Current run of won days");
inline constexpr Message kBestDayRunRow = Tr("Longest run of won days");
// A fastest timed win before the first one.
inline constexpr Message kNoTimedWin = Tr("none");
std::string Percent(int percent);  // "40%"

// ---- The result of a game -----------------------------------------------------------------------
inline constexpr Message kResultTitle = Tr("Result");
inline constexpr Message kDealAgain = Tr("&Deal again");
inline constexpr Message kSameDealAgain = Tr("&Same deal");
// Over the pictures of the board as the game ended and of the card that ended it.
inline constexpr Message kFinalFigureCaption = Tr("Final figure");
inline constexpr Message kLastCardCaption = Tr("Last card");
inline constexpr Message kYouWon = Tr("You won: you matched your last card.");
inline constexpr Message kComputerWonResult = Tr("The computer won: it matched its last card.");
inline constexpr Message kComputerWonAfterTimeOut =
    Tr("The computer won: your time ran out and it matched its last card in the turn that gave it.");
std::string ResultLevel(ComputerLevel level);            // "Against the Standard computer."
std::string CardsStillHeld(int player, int computer);    // "Cards still held: you 0, the computer 3."
std::string TimePlayed(int32_t seconds);                 // "Time played: 00:04:12."
// The play clock of a timed win, as the top ten takes it or, for a win it does not take, as it stood.
std::string TopTenTime(int32_t seconds);                 // "Your time for the top ten: 00:03:50."
std::string TimedWin(int32_t seconds);                   // "Time on the play clock: 00:03:50."
// A win against the Beginner or the Expert, which enters no top ten.
std::string BeatOtherComputer(ComputerLevel level);
std::string ShapesMatchedInGame(int32_t shapes);         // "You matched 7 shapes."
std::string WinRateNow(int percent, int32_t played);     // "Your win rate is now 40% of 5 games."
std::string StreakNow(int32_t streak, int32_t best);     // "Winning streak: 2 (longest 3)."
std::string StatisticsNotWritten(std::string_view reason);
std::string DealPlayed(uint32_t number, bool todays);    // "Deal number 4711." or "Today's deal, number 20270103."
std::string WonDaysNow(int32_t run, int32_t best);       // "Won days in a row: 2 (longest 5)."

}  // namespace zendrix::text
