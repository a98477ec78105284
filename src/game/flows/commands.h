// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's commands as one table: for each, the name of its control and key, its text, its
// keys, the rules that enable, check and show it (read from the state the screen is drawn from)
// and what it does. The window builds its menus, buttons and keys from the table, Present draws
// every command's state from it, and MayAct answers for the mouse and the keys alike whether a
// command may act now.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "core/catalogue.h"
#include "game/computer/computer_level.h"
#include "game/rules/moves.h"
#include "storage/option_schema.h"

namespace zendrix {

class Game;
struct Screen;
struct PresentInput;

// A Switch option that an item of the Options menu turns on and off.
constexpr bool IsOptionItem(const OptionSpec& option) {
    return option.menuItem && option.type == OptionType::Switch;
}

constexpr std::size_t OptionItemCount() {
    std::size_t count = 0;
    for (const OptionSpec* option : kOptionSchema) count += IsOptionItem(*option) ? 1 : 0;
    return count;
}

enum class CommandId : uint8_t {
    GameMenu, Deal, PlayDealNumber, TodaysDeal, Hint, Pause, LoadGame, SaveGame, Statistics, Exit,
    OptionsMenu, SetTimer, OtherHand, LastMove,
    FirstOption,  // an item for each option item, in the schema's order
    ComputerMenu = FirstOption + OptionItemCount(), FirstLevel,  // an item for each computer level
    AppearanceMenu = FirstLevel + kLevelCount, FirstAppearance,  // an item for each look
    TopTen = FirstAppearance + std::size(kAppearanceWords),
    HelpMenu, Rules, About,
    DebugMenu, Analyze, Record, Restart,
    Rotate, MirrorLeftRight, MirrorTopBottom, Pass, Undo,
    NextStick, PreviousStick, ReleaseStick, TargetLeft, TargetRight, TargetUp, TargetDown, TurnTarget, PlaceStick,
    Card0, Card1, Card2, Card3, Card4, Card5, Card6, Card7, Card8, Card9,
    None,  // the menu of a command that stands in none
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::None);

enum class CommandPlace : uint8_t {
    Menu,      // a menu of the menu bar, or a submenu of the menu it stands in
    MenuItem,  // an item of its menu
    Button,    // a button beside the board
    BoardKey,  // a key of the stick move on the board
    CardKey,   // a card of the row, by its picture or its digit
};

struct CommandRow {
    CommandId id;
    const char* name;  // the control's name; its key is name + "Key"
    CommandPlace place;
    CommandId menu = CommandId::None;
    text::Message caption{};  // "&" marks the access letter
    text::Message tip{};      // a button's tooltip, before its keys
    // Qt's portable key names ("Ctrl+N"); the first is the one the menus show first.
    std::array<const char*, 2> keys{};
    // The move it makes, as the rules allow it; or what it starts; neither: the item does nothing.
    Move (*move)() = nullptr;
    void (*act)(Game&) = nullptr;
    bool (*enabled)(const PresentInput&) = nullptr;  // nothing: always
    bool (*checked)(const PresentInput&) = nullptr;
    bool (*visible)(const PresentInput&) = nullptr;  // nothing: always
    text::Message (*captionNow)(const PresentInput&) = nullptr;  // nothing: the caption
    bool radio = false;  // one of its menu's group, of which one is checked
    // A menu's rule for its items that its keys follow too: a key of an item brings the items
    // up to date as opening the menu would, without the rest of what opening it does.
    void (*refreshItems)(Game&) = nullptr;
};

// In the order of the menus and of their items.
std::span<const CommandRow> Commands();
const CommandRow& Row(CommandId id);
CommandId CardCommand(int slot);
CommandId LevelCommand(ComputerLevel level);

// The item of an option item, by the option's place among them in the schema.
constexpr CommandId OptionCommand(const OptionSpec& option) {
    assert(IsOptionItem(option));
    std::size_t index = 0;
    for (std::size_t row = 0; row < OptionIndex(option); ++row) {
        if (IsOptionItem(*kOptionSchema[row])) ++index;
    }
    return static_cast<CommandId>(static_cast<std::size_t>(CommandId::FirstOption) + index);
}

// The command may act now: it and every menu it stands in are shown and enabled.
bool MayAct(const Screen& screen, CommandId id);

}  // namespace zendrix
