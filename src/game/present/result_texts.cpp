// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/result_texts.h"

#include "game/present/texts.h"
#include "game/rules/play_clock.h"

namespace zendrix::text {

// Builds the sentences of a game's result by filling catalogue messages with numbers and clock
// times already turned into text. Where a count decides between singular and plural, TrN picks the
// form before Format fills it in, and sentences that depend on the computer's level come ready
// from TextsOf. Percent also serves WinRateNow, so a percentage is written by one pattern.
std::string Percent(int percent) { return Format(Tr("%1%"), {std::to_string(percent)}); }

std::string ResultLevel(ComputerLevel level) { return std::string(TextsOf(level).against); }

std::string CardsStillHeld(int player, int computer) {
    return Format(Tr("Cards still held: you %1, the computer %2."),
                  {std::to_string(player), std::to_string(computer)});
}

std::string TimePlayed(int32_t seconds) { return Format(Tr("Time played: %1."), {ClockText(seconds)}); }

std::string TopTenTime(int32_t seconds) { return Format(Tr("Your time for the top ten: %1."), {ClockText(seconds)}); }

std::string TimedWin(int32_t seconds) { return Format(Tr("Time on the play clock: %1."), {ClockText(seconds)}); }

std::string BeatOtherComputer(ComputerLevel level) {
    return std::string(TextsOf(level).beaten);
}

std::string ShapesMatchedInGame(int32_t shapes) {
    // The count is used twice, to pick the form and to fill %1: in English 1 gives "You matched 1
    // shape."
    return Format(TrN("You matched %1 shape.", "You matched %1 shapes.", shapes), {std::to_string(shapes)});
}

std::string WinRateNow(int percent, int32_t played) {
    // The form follows the games played, not the percentage: 100 and 1 give "Your win rate is now
    // 100% of 1 game."
    return Format(TrN("Your win rate is now %1 of %2 game.", "Your win rate is now %1 of %2 games.", played),
                  {Percent(percent), std::to_string(played)});
}

std::string StreakNow(int32_t streak, int32_t best) {
    return Format(Tr("Winning streak: %1 (longest %2)."), {std::to_string(streak), std::to_string(best)});
}

std::string DealPlayed(uint32_t number, bool todays) {
    // A number of 0 is formatted like any other, so a caller must leave this sentence out for a
    // game without one.
    return Format(todays ? Tr("Today's deal, number %1.") : Tr("Deal number %1."), {std::to_string(number)});
}

std::string WonDaysNow(int32_t run, int32_t best) {
    return Format(Tr("Won days in a row: %1 (longest %2)."), {std::to_string(run), std::to_string(best)});
}

std::string StatisticsNotWritten(std::string_view reason) {
    return Format(Tr("This game could not be counted in the statistics: %1"), {reason});
}

}  // namespace zendrix::text
