// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/texts.h"

#include <array>
#include <cctype>

namespace zendrix::text {

// The caller's part brings its own closing punctuation, as kMatchedWithoutMove and
// kMatchedAfterMove do; only the call to the player's turn is added after it.
std::string ComputerMatched(std::string_view how) {
    return "Yes! I matched a shape " + std::string(how) + "  Select a stick to move or match a shape.";
}

// The first row whose range holds the count wins, both ends included: 5 cards give the empty
// taunt, 6 the one about the glasses. The views point at string literals, so they stay valid after
// the call.
std::string_view Taunt(int cards) {
    struct Row {
        int fewest, most;
        std::string_view taunt;
    };
    // The ranges join without a gap from 1 to 28. A changed bound needs its neighbour changed too,
    // or the counts between them fall through to the last remark.
    static constexpr std::array<Row, 10> kTaunts{{
        {1, 3, "I'm getting better at this."},
        {4, 5, ""},
        {6, 7, "I think my glasses are fogged up."},
        {8, 9, "I'm not really very good at this for a computer."},
        {10, 12, "I think some of my bits have bitten the dust."},
        {13, 15, "I stink at this game!"},
        {16, 18, "It's time I buckle down."},
        {19, 20, "Excuse me. I think I hear my mother calling."},
        {21, 23, "I'm coming, Mom!"},
        {24, 28, "I think it's past my bedtime."},
    }};
    for (const Row& row : kTaunts) {
        if (cards >= row.fewest && cards <= row.most) return row.taunt;
    }
    // Reached by 29 cards and more, and also by a count below 1, since no row covers it.
    return "Have you ever heard of computer suicide?";
}

// The remark has to end in a space, as kTookACard does, because none is put before the taunt. The
// space after the taunt is part of the fixed ending.
std::string ComputerTookCard(std::string_view remark, std::string_view taunt) {
    return std::string(remark) + std::string(taunt) + " Select a stick to move or match a shape.";
}

namespace {

// The argument is an index and is not checked, so it must be 0 to 3.
std::string_view TurnStep(int quarterTurns) {
    static constexpr std::array<std::string_view, 4> kTurns{"", "a quarter clockwise", "half round",
                                                            "three quarters clockwise"};
    return kTurns[static_cast<std::size_t>(quarterTurns)];
}

// Counts from 0, so card 2 is the "third". The caller keeps the index within 0 to 9, the ten
// places of the card row.
std::string_view Ordinal(int card) {
    static constexpr std::array<std::string_view, 10> kOrdinals{"first",   "second", "third", "fourth", "fifth",
                                                                "sixth",   "seventh", "eighth", "ninth", "tenth"};
    return kOrdinals[static_cast<std::size_t>(card)];
}

}  // namespace

// The result starts in lower case and has no full stop, because the hint functions set it into a
// sentence. It is empty only when there is neither a mirror step nor a turn, and they test for
// that to choose their wording.
std::string OrientationSteps(std::string_view mirrorStep, int quarterTurns) {
    if (quarterTurns == 0) return std::string(mirrorStep);
    if (mirrorStep.empty()) return "turn the figure " + std::string(TurnStep(quarterTurns));
    return std::string(mirrorStep) + ", then turn it " + std::string(TurnStep(quarterTurns));
}

std::string HintMoveStick(std::string_view steps, int card) {
    const std::string yourCard = "your " + std::string(Ordinal(card)) + " card.";
    if (steps.empty()) return "Move the marked stick: the figure then shows " + yourCard;
    return "Move the marked stick, then " + std::string(steps) + ": it shows " + yourCard;
}

std::string HintWithoutMove(std::string_view steps, int card) {
    // Without a full stop, unlike in HintMoveStick, because one of the two sentences goes on after
    // the card.
    const std::string yourCard = "your " + std::string(Ordinal(card)) + " card";
    if (steps.empty()) return "The figure shows " + yourCard + " as it stands.";
    std::string hint = std::string(steps) + ": it shows " + yourCard + ".";
    // The steps now open the sentence, so "turn the figure" becomes "Turn the figure". The text is
    // not empty here, and the cast to unsigned char is needed because toupper is undefined for
    // negative char values.
    hint[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(hint[0])));
    return hint;
}

// The ending spells out the sum behind the number: the deal passes 11, which is 1 + 5 + 5. A
// change to the deal has to change these words too.
std::string TooFewShapes(int shapes, int needed) {
    return "The shape table holds " + std::to_string(shapes) + " shapes. A game needs at least " +
           std::to_string(needed) + ": a starting figure and five cards for each side.";
}

std::string SaveFailed(std::string_view failure) {
    return std::string(kSaveFailed) + "\r\n\r\n" + std::string(failure);
}

std::string SettingNotWritten(std::string_view failure) {
    return "The setting could not be stored in the settings file:\r\n" + std::string(failure) +
           "\r\n\r\nIt holds until you exit the game.";
}

std::string ScoreNotRecorded(std::string_view failure) {
    return "Your score could not be entered into the top ten list:\r\n" + std::string(failure);
}

// The full stop after the reason is added here, so the reason comes without one.
std::string SettingsReadOnly(std::string_view file, std::string_view reason) {
    return "Your options, saved game and scores cannot be kept: " + std::string(reason) +
           ".\r\n\r\nThe game plays on with " + std::string(file) + ", read only.";
}

std::string GameRestored(std::string_view date, std::string_view time) {
    return "The game from " + std::string(date) + " at " + std::string(time) + "\r\n" +
           "has been successfully restored.";
}

// Only a count of exactly 1 gives "match"; 0 gives "0 matches".
std::string ScoreDoesNotQualify(int32_t elapsedSeconds, int32_t shapesMatched) {
    return "Sorry.  Your score of " + std::to_string(elapsedSeconds) + " seconds and " +
           std::to_string(shapesMatched) + " match" + (shapesMatched == 1 ? "" : "es") +
           " doesn't qualify for entry into the sacred list.";
}

// 0 gets no wording of its own here and gives "Timer=0"; kUntimedGame is a separate label.
std::string TimeLimitLabel(int32_t seconds) { return "Timer=" + std::to_string(seconds); }

std::string UnknownOption(std::string_view option) { return "zendrix: unknown option '" + std::string(option) + "'"; }

std::string OptionNeedsValue(std::string_view option) {
    return "zendrix: the option '" + std::string(option) + "' needs a value";
}

std::string OptionTakesNoValue(std::string_view option) {
    return "zendrix: the option '" + std::string(option) + "' takes no value";
}

std::string UnexpectedArgument(std::string_view argument) {
    return "zendrix: unexpected argument '" + std::string(argument) + "'";
}

}  // namespace zendrix::text
