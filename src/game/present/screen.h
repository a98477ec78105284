// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows: one plain value that Present draws from the state of the game and
// the window reads. Nothing reads it back but the window and MayAct.

#include <array>
#include <cstdint>
#include <string>

#include "core/figure.h"
#include "game/flows/commands.h"

namespace zendrix {

// 24-bit colours as 0x00BBGGRR.
using Colour = uint32_t;
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kLightGrey = 0xC0C0C0;
constexpr Colour kDarkGrey = 0x808080;
// The marks of the board. Each stands at least 3:1 against the grey board (a light colour cannot:
// the grey itself is light), and none is told apart by its hue alone: the selection is drawn wider
// than the other sticks, ghosts are dashed, and the blue and the orange keep apart for a player who
// cannot tell red from green.
constexpr Colour kSelectedStickColour = 0x0000B0;  // dark red: the selected stick
constexpr Colour kMovedStickColour = 0xC85014;     // blue: the stick the computer moved
constexpr Colour kHintStickColour = 0x0046A5;      // dark orange: the stick the hint moves
constexpr Colour kPlayerCardColour = 0x80FF80;    // light green
constexpr Colour kComputerCardColour = 0xFFFF80;  // light cyan

// The standard 16-colour palette (12 light red, 15 bright white).
constexpr std::array<Colour, 16> kPalette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                          0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

struct Label {
    std::string text;
    bool visible = true;
    bool operator==(const Label&) const = default;
};

// A command's control: a menu, a menu item, a button, a key of the board or a card.
struct CommandView {
    std::string caption;  // "&" marks the access letter
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    bool radio = false;  // one of a group of which one is checked
    bool operator==(const CommandView&) const = default;
};

// A tick the window delivers every `interval` milliseconds while it runs.
struct Ticker {
    int interval = 0;
    bool running = false;
    bool operator==(const Ticker&) const = default;
};

enum class Pointer { Normal, Hourglass };

// A stick as drawn, in twips of the client area.
struct StickView {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Colour colour = kBlack;
    bool visible = true;
    bool operator==(const StickView&) const = default;
};

// Where the selected stick would go, drawn as a ghost stick, in twips of the client area. It
// shows once the selection has been stepped or the target moved or turned, and goes with the
// selection (placed, released, the turn or the game over); a click selection alone shows none.
// The whole stick is always on the board: the target stops at the board's edges.
// With the pointer over the board it is where a click would put the stick, by the click's rule.
// A place the click or Enter would refuse is drawn as refused.
struct TargetView {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool visible = false;
    bool refused = false;
    bool operator==(const TargetView&) const = default;
};

// The place of the last refused placement; each refusal counts on, so that the board can show it
// for a moment.
struct RefusalView {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    uint32_t count = 0;
    bool operator==(const RefusalView&) const = default;
};

// The player's last quarter turn or mirror image of the figure; each counts on, so that a screen
// reader says each of them once.
struct Reoriented {
    enum class Kind { None, QuarterTurn, MirrorLeftRight, MirrorTopBottom };
    Kind kind = Kind::None;
    uint32_t count = 0;
    bool operator==(const Reoriented&) const = default;
};

// A dashed stick on the board beside the figure's own, shown until the player acts.
enum class GhostKind {
    None,
    ComputerMove,  // where the stick the computer moved came from
    Hint,          // where the hint would put the stick it moves
};

struct Ghost {
    GhostKind kind = GhostKind::None;
    FigureRow place{};  // X1, X2, Y1, Y2 in twips of the board, as the sticks
    int stick = -1;     // the figure's stick it belongs to, coloured kMovedStickColour or kHintStickColour
    bool operator==(const Ghost&) const = default;
};

// What a card picture shows after its last clear.
enum class CardContent { Nothing, Drawing, CardBack, Letter };  // Drawing: the scaled figure

struct CardPicture {
    int left = 0, top = 0, width = 700, height = 700;  // twips
    bool visible = false;
    bool enabled = false;
    Colour background = kComputerCardColour;
    CardContent content = CardContent::Nothing;
    Figure figure{};     // the scaled figure, drawn offset by (offsetX, offsetY) in black, width 3
    int offsetX = 0;
    int offsetY = 0;
    std::string letter = " ";  // the banner letter in letterColour, one character in UTF-8
    Colour letterColour = kBlack;
    int fontSize = 0;
    bool operator==(const CardPicture&) const = default;
};

constexpr int kCardRowSize = 10;

// The six labels of a watched computer turn: captions and counters.
struct WatchLabels {
    Label flipsCaption, rotationsCaption, placementsCaption;
    Label flips, rotations, placements;
    bool operator==(const WatchLabels&) const = default;
};

struct Screen {
    std::string caption;
    Pointer pointer = Pointer::Normal;
    bool windowShown = false;
    bool dealPromptShown = false;  // "Click on Game/Deal to start the game" on the surface

    // A game paused during the player's turn shows neither its figure (nor the target and the
    // marks) nor its card row, so that no turn is thought through on a stopped clock.
    bool playHidden = false;

    int boardWidth = 5000;
    int boardHeight = 5000;
    std::array<StickView, kSticks> sticks{};
    TargetView stickTarget;
    RefusalView refusal;
    Reoriented reoriented;
    Ghost ghost;

    Label commentLine;
    Label hintLine{"", false};  // the hint's instruction, under the comment line, while a hint is on show
    Label timeLimit, playClock;
    Label dealNumber{"", false};  // the number of the deal on the table, once there is one
    Label deckCount, playerCardCount, computerCardCount, discardCount;
    WatchLabels watch;

    std::array<CardPicture, kCardRowSize> cardRow{};
    // The slot of the card the computer plays while it shows face up among the card backs; -1
    // at any other time.
    int computerPlays = -1;

    // By CommandId: the menus, their items, the buttons, the board's keys and the cards.
    std::array<CommandView, kCommandCount> commands{};

    Ticker playClockTicks;  // the play clock, once a second
    Ticker paradeTicks;     // the shape parade before the first game
    Ticker startupTick;     // the start-up, once, when the splash hands over
    Ticker bannerTicks;     // the winner's banner and the parade after a game

    const CommandView& operator[](CommandId id) const { return commands[static_cast<std::size_t>(id)]; }
    CommandView& operator[](CommandId id) { return commands[static_cast<std::size_t>(id)]; }
    bool operator==(const Screen&) const = default;
};

}  // namespace zendrix
