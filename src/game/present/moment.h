// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window shows that the state of the game does not say: what the flows last put on
// show (the comment line, the counters as last counted, the card row, the banner, a watched
// search's frame, the hint and its ghost, a refusal's flash), which controls the flows have
// opened or closed, and the options in force. Present draws the screen from these and the Round.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/figure.h"
#include "game/computer/computer_level.h"
#include "game/present/screen.h"
#include "game/rules/board.h"
#include "storage/option_schema.h"

namespace zendrix {

enum class CaptionKind { Title, Paused, Thinking };

// The play clock's label: blank in an untimed game, a time, or the mark of a game over.
struct ClockShown {
    enum class Kind { Blank, Time, AfterGame };
    Kind kind = Kind::Time;
    int32_t seconds = 0;
    static ClockShown Blank() { return {Kind::Blank, 0}; }
    static ClockShown Time(int32_t seconds) { return {Kind::Time, seconds}; }
    static ClockShown AfterGame() { return {Kind::AfterGame, 0}; }
    bool operator==(const ClockShown&) const = default;
};

// The counters of a watched search: a placeholder until the first watched turn, then "0" until
// its first count.
struct WatchCounts {
    bool shown = false;
    bool started = false;
    std::optional<int> placements = std::nullopt, flips = std::nullopt, rotations = std::nullopt;
    bool operator==(const WatchCounts&) const = default;
};

// The hint on show: the board it was found for, the stick it moves and where (kNoStick for
// none), what it says before and after that move, and whether the move is made.
struct ShownHint {
    Figure before{};
    int stick = kNoStick;
    FigureRow place{};
    std::string instruction;
    std::string remainingSteps;
    bool stickMoved = false;
};

// One place of a watched search: its figure, and the stick tried there in red until the next.
struct WatchedFrame {
    Figure figure{};
    int triedStick = kNoStick;
};

// The counters of the cards as last counted; none reads "0", as before the first count.
enum class Count { Deck, PlayerHand, ComputerHand, Discards };

struct Moment {
    CaptionKind caption = CaptionKind::Title;
    bool windowShown = false;
    bool dealPromptShown = false;  // "Click on Game/Deal to start the game" on the surface
    bool sticksShown = true;
    Pointer pointer = Pointer::Normal;

    std::string comment;
    std::array<std::optional<int>, 4> counts{};  // by Count
    ClockShown clock;
    WatchCounts watch;

    // What the flows have opened or closed as they last checked.
    bool loadGame = false;
    bool saveGame = false;
    bool pause = true;
    bool otherHand = true;
    bool lastMove = true;

    HandView shownHand = HandView::Player;
    std::array<CardPicture, kCardRowSize> cardRow{};
    Ticker parade;
    Ticker startupTick;
    bool banner = false;

    RefusalView refusal;
    Reoriented reoriented;
    Ghost computerMoveMark;  // where the stick the computer moved came from, until the player acts
    std::optional<ShownHint> hint;
    std::optional<WatchedFrame> watchedFrame;  // a watched search shows its own figures
    std::optional<std::pair<float, float>> pointerAt;  // over the board since the last key of the stick move

    std::optional<int>& CountOf(Count count) { return counts[static_cast<std::size_t>(count)]; }
};

// The options as the game holds them for this run.
struct GameOptions {
    bool read = false;  // the settings file's options have been read: the time limit is known
    // Each Switch option (1 or 0) and Choice option (its word's place) as it holds for this run,
    // by its place in the schema.
    std::array<int32_t, kOptionCount> values{};
    ComputerLevel chosenLevel = ComputerLevel::Standard;

    int32_t Value(const OptionSpec& option) const {
        const std::size_t index = OptionIndex(option);
        return index < kOptionCount ? values[index] : 0;
    }
    bool On(const OptionSpec& option) const { return Value(option) != 0; }
    void Set(const OptionSpec& option, int32_t value) {
        if (const std::size_t index = OptionIndex(option); index < kOptionCount) values[index] = value;
    }
};

}  // namespace zendrix
