// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/flows/commands.h"

#include <cassert>
#include <utility>

#include "game/flows/game.h"
#include "game/present/present.h"
#include "game/present/result_texts.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

using P = CommandPlace;
using C = CommandId;
using In = const PresentInput&;

// The slot is a template argument, so each card key has its own function without parameters, the
// form in which the table's other rows give their moves.
template <int Slot>
Move PlayCardAt() {
    return move::PlayCard{Slot};
}

// An item of the Options menu that turns its option on and off, checked while it is on.
template <const OptionSpec& Option>
void Toggle(Game& game) {
    game.ToggleOption(Option);
}

// An item's check, or a menu's rule for being shown (the Debug menu).
template <const OptionSpec& Option>
bool OptionOn(In in) {
    return in.options.On(Option);
}

// Where it stands among the Options menu's items, its control's name and its text are the
// item's own; the rest follows from the option.
template <const OptionSpec& Option>
constexpr CommandRow OptionItem(const char* name, text::Message caption) {
    // An option that is no menu item stops the build here, instead of getting a row in the Options
    // menu.
    static_assert(IsOptionItem(Option));
    return {.id = OptionCommand(Option), .name = name, .place = P::MenuItem, .menu = C::OptionsMenu,
            .caption = caption, .act = Toggle<Option>, .checked = OptionOn<Option>};
}

// An item of a Choice option's menu, checked while the option holds its value.
template <const OptionSpec& Option, int32_t Value>
void ChooseValue(Game& game) {
    game.ChooseOption(Option, Value);
}

template <const OptionSpec& Option, int32_t Value>
bool ValueChosen(In in) {
    return in.options.Value(Option) == Value;
}

template <Appearance Look>
constexpr CommandRow AppearanceItem(const char* name) {
    // The enum's number serves three times: as the offset from FirstAppearance, as the index into
    // the captions and as the value the option is set to and compared with. A look numbered 2 gets
    // the id FirstAppearance + 2 and the caption kAppearanceItems[2], so the ids, the captions and
    // the enum must keep one order.
    constexpr auto value = static_cast<int32_t>(Look);
    return {.id = static_cast<CommandId>(static_cast<int32_t>(C::FirstAppearance) + value), .name = name,
            .place = P::MenuItem, .menu = C::AppearanceMenu, .caption = text::kAppearanceItems[value],
            .act = ChooseValue<option::Appearance, value>, .checked = ValueChosen<option::Appearance, value>,
            .radio = true};
}

template <ComputerLevel Level>
void Choose(Game& game) {
    game.ChooseComputer(Level);
}

template <ComputerLevel Level>
bool Chosen(In in) {
    // This is the level chosen in the options, not the one the running game is played at, which is
    // round.level; LevelCaption compares the two.
    return in.options.chosenLevel == Level;
}

// While a game at another level runs, the chosen level's item says when it applies.
template <ComputerLevel Level>
text::Message LevelCaption(In in) {
    // With a game running at level A and B chosen, B's item takes the next-deal caption while A's,
    // no longer chosen, keeps the plain one. Once no game is in progress, or the round's level is
    // B, the plain caption returns.
    const bool pending = Chosen<Level>(in) && InProgress(in.round) && in.round.level != Level;
    return pending ? text::TextsOf(Level).itemNextDeal : text::TextsOf(Level).item;
}

// The id counts from FirstLevel by the level's place in kLevels, and LevelCommand reaches the same
// id through LevelIndex. The level ids must therefore follow one another without a gap, in the
// order of kLevels.
template <std::size_t Index>
constexpr CommandRow LevelItem() {
    constexpr ComputerLevel level = kLevels[Index].level;
    return {.id = static_cast<CommandId>(static_cast<std::size_t>(C::FirstLevel) + Index),
            .name = kLevels[Index].command, .place = P::MenuItem, .menu = C::ComputerMenu,
            .caption = text::TextsOf(level).item, .act = Choose<level>, .checked = Chosen<level>,
            .captionNow = LevelCaption<level>, .radio = true};
}

template <std::size_t... Index>
constexpr std::array<CommandRow, kLevelCount> LevelItems(std::index_sequence<Index...>) {
    // The pack expands to one row for each index in rising order, so the Computer menu lists the
    // levels as kLevels does.
    return {LevelItem<Index>()...};
}

// The Game, Options and Help menus close while the computer thinks.
bool MenusOpen(In in) { return !in.round.computerThinking; }
// Rotate, H-flip and V-flip: in the player's turn, and only while their own rule admits them: a
// paused turn refuses them.
bool TurnButtons(In in) {
    // InProgress alone would leave the buttons enabled during the computer's turn, so that phase
    // is ruled out separately.
    return InProgress(in.round) && in.round.phase != Phase::ComputersTurn && in.TurnCommandAdmitted();
}
// The turn's own moves are enabled as the rules allow them. Undo before the start-up has read the
// settings shows as the layout gives it.
template <Move (*Made)()>
bool Allowed(In in) {
    // Asks the rules about the very move the button would make, so what enables the button and
    // what the rules admit cannot drift apart.
    return Legal(in.round, Made()) == Illegal::None;
}
// Pass and Undo are named functions because each serves twice: as the move of its row and as the
// template argument of Allowed.
Move PassMove() { return move::Pass{}; }
Move UndoMove() { return move::Undo{}; }
bool UndoOpen(In in) { return !in.options.read || Allowed<UndoMove>(in); }
// The board's own rules then decide whether it takes the key: a selected stick, a free stick move.
bool BoardKey(In in) { return in.TurnCommandAdmitted(); }

template <int Slot>
bool CardPlayable(In in) {
    // Judged by the picture in the slot, not by the hand. While the computer's cards or their
    // backs are shown, ShowHand has left the pictures disabled, and the banner does the same with
    // its letters, so the number keys play nothing then.
    const CardPicture& card = in.moment.cardRow[Slot];
    return card.visible && card.enabled && !in.TurnPaused();
}

// The id is Card0 plus the slot, the same sum CardCommand makes, so the ten card ids must be
// consecutive. The row has no caption; the key is its only text besides the name.
template <int Slot>
constexpr CommandRow CardRow(const char* name, const char* key) {
    return {.id = static_cast<CommandId>(static_cast<int>(C::Card0) + Slot), .name = name, .place = P::CardKey,
            .keys = {key}, .move = PlayCardAt<Slot>, .enabled = CardPlayable<Slot>};
}

// The rows up to the Computer menu, its items, and the rows after them.
constexpr std::array kUpToLevels{
    CommandRow{.id = C::GameMenu, .name = "gameMenu", .place = P::Menu, .caption = text::kGameMenu,
               .act = [](Game& g) { g.GameMenuOpening(); }, .enabled = MenusOpen,
               .refreshItems = [](Game& g) { g.UpdateGameMenuItems(); }},
    CommandRow{.id = C::Deal, .name = "deal", .place = P::MenuItem, .menu = C::GameMenu, .caption = text::kDeal,
               .keys = {"Ctrl+N"}, .act = [](Game& g) { g.Deal(); }},
    CommandRow{.id = C::PlayDealNumber, .name = "playDealNumber", .place = P::MenuItem, .menu = C::GameMenu,
               .caption = text::kPlayDealNumber, .keys = {"Ctrl+G"}, .act = [](Game& g) { g.OpenDealNumber(); }},
    CommandRow{.id = C::TodaysDeal, .name = "todaysDeal", .place = P::MenuItem, .menu = C::GameMenu,
               .caption = text::kTodaysDeal, .keys = {"Ctrl+T"}, .act = [](Game& g) { g.DealToday(); }},
    CommandRow{.id = C::Hint, .name = "hint", .place = P::MenuItem, .menu = C::GameMenu, .caption = text::kHint,
               .keys = {"Ctrl+H"}, .act = [](Game& g) { g.Hint(); }, .enabled = [](In in) { return in.PlayerMayAct(); }},
    CommandRow{.id = C::Pause, .name = "pause", .place = P::MenuItem, .menu = C::GameMenu, .caption = text::kPause,
               .keys = {"Pause"}, .act = [](Game& g) { g.TogglePause(); },
               .enabled = [](In in) { return in.moment.pause; },
               .captionNow = [](In in) { return in.round.clock.Paused() ? text::kResume : text::kPause; }},
    CommandRow{.id = C::LoadGame, .name = "loadGame", .place = P::MenuItem, .menu = C::GameMenu,
               .caption = text::kLoadGame, .keys = {"Ctrl+O"}, .act = [](Game& g) { g.LoadSavedGame(); },
               .enabled = [](In in) { return in.moment.loadGame; }},
    CommandRow{.id = C::SaveGame, .name = "saveGame", .place = P::MenuItem, .menu = C::GameMenu,
               .caption = text::kSaveGame, .keys = {"Ctrl+S"}, .act = [](Game& g) { g.SaveGame(); },
               .enabled = [](In in) { return in.moment.saveGame; }},
    CommandRow{.id = C::Statistics, .name = "statistics", .place = P::MenuItem, .menu = C::GameMenu,
               .caption = text::kStatisticsMenu, .act = [](Game& g) { g.OpenStatistics(); }},
    CommandRow{.id = C::Exit, .name = "exit", .place = P::MenuItem, .menu = C::GameMenu, .caption = text::kExit,
               .keys = {"Ctrl+Q"}, .act = [](Game& g) { g.Exit(); }},

    CommandRow{.id = C::OptionsMenu, .name = "optionsMenu", .place = P::Menu, .caption = text::kOptionsMenu,
               .act = [](Game& g) { g.OptionsMenuOpening(); }, .enabled = MenusOpen,
               .refreshItems = [](Game& g) { g.UpdateOptionsMenuItems(); }},
    OptionItem<option::Confirm>("confirmEnd", text::kConfirmEnd),
    CommandRow{.id = C::SetTimer, .name = "setTimer", .place = P::MenuItem, .menu = C::OptionsMenu,
               .caption = text::kSetTimer, .act = [](Game& g) { g.OpenTimerDialog(); }},
    CommandRow{.id = C::OtherHand, .name = "otherHand", .place = P::MenuItem, .menu = C::OptionsMenu,
               .caption = text::kShowComputerCards, .act = [](Game& g) { g.ShowOtherHand(); },
               .enabled = [](In in) { return in.moment.otherHand; },
               .captionNow = [](In in) {
                   // The caption names the hand the command would bring, not the one on show. Both
                   // views of the computer's hand, open or as backs, count as not the player's and
                   // so offer the player's cards.
                   return in.moment.shownHand == HandView::Player ? text::kShowComputerCards : text::kShowPlayerCards;
               }},
    CommandRow{.id = C::LastMove, .name = "lastMove", .place = P::MenuItem, .menu = C::OptionsMenu,
               .caption = text::kLastMove, .act = [](Game& g) { g.OpenLastMove(); },
               .enabled = [](In in) { return in.moment.lastMove; }},
    OptionItem<option::Watch>("watchComputer", text::kWatch),
    OptionItem<option::Motion>("motion", text::kMotion),
    OptionItem<option::Sounds>("sounds", text::kSounds),
    CommandRow{.id = C::ComputerMenu, .name = "computerMenu", .place = P::Menu, .menu = C::OptionsMenu,
               .caption = text::kComputerMenu},
};

// The table is written in two parts because the level rows are generated and have to stand between
// the Computer menu and the Appearance menu. A new row goes into the part that gives it its place
// among its menu's items.
constexpr std::array kAfterLevels{
    CommandRow{.id = C::AppearanceMenu, .name = "appearanceMenu", .place = P::Menu, .menu = C::OptionsMenu,
               .caption = text::kAppearanceMenu},
    AppearanceItem<Appearance::Classic>("classicLook"), AppearanceItem<Appearance::Light>("lightLook"),
    AppearanceItem<Appearance::Dark>("darkLook"), AppearanceItem<Appearance::Desktop>("desktopLook"),
    CommandRow{.id = C::TopTen, .name = "topTen", .place = P::MenuItem, .menu = C::OptionsMenu,
               .caption = text::kTopTen, .act = [](Game& g) { g.OpenTopTen(); }},

    CommandRow{.id = C::HelpMenu, .name = "helpMenu", .place = P::Menu, .caption = text::kHelpMenu,
               .act = [](Game& g) { g.HelpMenuOpening(); }, .enabled = MenusOpen},
    CommandRow{.id = C::Rules, .name = "rules", .place = P::MenuItem, .menu = C::HelpMenu, .caption = text::kRules,
               .keys = {"F1"}, .act = [](Game& g) { g.ShowRules(); }},
    CommandRow{.id = C::About, .name = "about", .place = P::MenuItem, .menu = C::HelpMenu, .caption = text::kAbout,
               .act = [](Game& g) { g.OpenAbout(); }},

    // The Debug menu's items do nothing.
    CommandRow{.id = C::DebugMenu, .name = "debugMenu", .place = P::Menu, .caption = text::kDebugMenu,
               .visible = OptionOn<option::Debug>},
    CommandRow{.id = C::Analyze, .name = "analyze", .place = P::MenuItem, .menu = C::DebugMenu,
               .caption = text::kAnalyze},
    CommandRow{.id = C::Record, .name = "record", .place = P::MenuItem, .menu = C::DebugMenu, .caption = text::kRecord},
    CommandRow{.id = C::Restart, .name = "restart", .place = P::MenuItem, .menu = C::DebugMenu,
               .caption = text::kRestart},

    CommandRow{.id = C::Rotate, .name = "rotate", .place = P::Button, .caption = text::kRotate,
               .tip = text::kRotateTip, .keys = {"R"}, .move = []() -> Move { return move::Reorient{move::Turning::QuarterTurn}; }, .enabled = TurnButtons},
    CommandRow{.id = C::MirrorLeftRight, .name = "mirrorLeftRight", .place = P::Button,
               .caption = text::kMirrorLeftRight, .tip = text::kMirrorLeftRightTip, .keys = {"H"},
               .move = []() -> Move { return move::Reorient{move::Turning::MirrorLeftRight}; }, .enabled = TurnButtons},
    CommandRow{.id = C::MirrorTopBottom, .name = "mirrorTopBottom", .place = P::Button,
               .caption = text::kMirrorTopBottom, .tip = text::kMirrorTopBottomTip, .keys = {"V"},
               .move = []() -> Move { return move::Reorient{move::Turning::MirrorTopBottom}; }, .enabled = TurnButtons},
    CommandRow{.id = C::Pass, .name = "pass", .place = P::Button, .caption = text::kPass, .tip = text::kPassTip,
               .keys = {"P"}, .move = PassMove, .enabled = Allowed<PassMove>},
    CommandRow{.id = C::Undo, .name = "undo", .place = P::Button, .caption = text::kUndo, .tip = text::kUndoTip,
               .keys = {"Ctrl+Z", "Backspace"}, .move = UndoMove,
               .enabled = UndoOpen},

    CommandRow{.id = C::NextStick, .name = "nextStick", .place = P::BoardKey, .keys = {"Tab"},
               .move = []() -> Move { return move::StepSelection{1}; }, .enabled = BoardKey},
    // The system's Backtab matches Shift+Tab too; naming both would make the key ambiguous.
    CommandRow{.id = C::PreviousStick, .name = "previousStick", .place = P::BoardKey, .keys = {"Shift+Tab"},
               .move = []() -> Move { return move::StepSelection{-1}; }, .enabled = BoardKey},
    CommandRow{.id = C::ReleaseStick, .name = "releaseStick", .place = P::BoardKey, .keys = {"Esc"},
               .move = []() -> Move { return move::Release{}; }, .enabled = BoardKey},
    CommandRow{.id = C::TargetLeft, .name = "targetLeft", .place = P::BoardKey, .keys = {"Left"},
               .move = []() -> Move { return move::MoveTarget{-1, 0}; }, .enabled = BoardKey},
    CommandRow{.id = C::TargetRight, .name = "targetRight", .place = P::BoardKey, .keys = {"Right"},
               .move = []() -> Move { return move::MoveTarget{1, 0}; }, .enabled = BoardKey},
    CommandRow{.id = C::TargetUp, .name = "targetUp", .place = P::BoardKey, .keys = {"Up"},
               .move = []() -> Move { return move::MoveTarget{0, -1}; }, .enabled = BoardKey},
    CommandRow{.id = C::TargetDown, .name = "targetDown", .place = P::BoardKey, .keys = {"Down"},
               .move = []() -> Move { return move::MoveTarget{0, 1}; }, .enabled = BoardKey},
    CommandRow{.id = C::TurnTarget, .name = "turnTarget", .place = P::BoardKey, .keys = {"Space"},
               .move = []() -> Move { return move::TurnTarget{}; }, .enabled = BoardKey},
    CommandRow{.id = C::PlaceStick, .name = "placeStick", .place = P::BoardKey, .keys = {"Return", "Enter"},
               .move = []() -> Move { return move::PlaceAtTarget{}; }, .enabled = BoardKey},

    // 1 to 9 play the first nine cards of the row, 0 the tenth, as a click on the card would.
    CardRow<0>("card0", "1"), CardRow<1>("card1", "2"), CardRow<2>("card2", "3"), CardRow<3>("card3", "4"),
    CardRow<4>("card4", "5"), CardRow<5>("card5", "6"), CardRow<6>("card6", "7"), CardRow<7>("card7", "8"),
    CardRow<8>("card8", "9"), CardRow<9>("card9", "0"),
};

// Puts three arrays end to end while compiling, keeping the order within each. The result's size
// is the sum of theirs, so no count needs changing when a row is added to one of them.
template <std::size_t A, std::size_t B, std::size_t Z>
constexpr std::array<CommandRow, A + B + Z> Joined(const std::array<CommandRow, A>& a, const std::array<CommandRow, B>& b,
                                                   const std::array<CommandRow, Z>& c) {
    std::array<CommandRow, A + B + Z> rows{};
    std::size_t at = 0;
    for (const CommandRow& row : a) rows[at++] = row;
    for (const CommandRow& row : b) rows[at++] = row;
    for (const CommandRow& row : c) rows[at++] = row;
    return rows;
}

// The order here is the one Commands() hands out. It may differ from the order of the ids, so this
// array must not be indexed by an id directly; Row goes through kRowPlaces for that.
constexpr auto kCommands = Joined(kUpToLevels, LevelItems(std::make_index_sequence<kLevelCount>()), kAfterLevels);

// A row added without its id, or an id without its row, breaks this count and stops the build. It
// cannot notice one id used twice while another is missing, which EachIdHasItsRow does.
static_assert(kCommands.size() == kCommandCount);

// The option items stand in the menu's order, not their ids', so each id finds its row here.
constexpr std::array<uint8_t, kCommandCount> RowPlaces() {
    // Inverts the table: if the row at place 12 has the id numbered 15, places[15] becomes 12. An
    // id without a row keeps place 0. The places are stored as bytes, which holds for tables of up
    // to 256 rows.
    std::array<uint8_t, kCommandCount> places{};
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        places[static_cast<std::size_t>(kCommands[i].id)] = static_cast<uint8_t>(i);
    }
    return places;
}
constexpr auto kRowPlaces = RowPlaces();

// Follows each id to its place and back. Had two rows the same id, the later would take the place
// and, the count being right, some other id would be left at place 0. The row there carries a
// different id, so the comparison fails and the build stops.
constexpr bool EachIdHasItsRow() {
    for (std::size_t id = 0; id < kCommandCount; ++id) {
        if (static_cast<std::size_t>(kCommands[kRowPlaces[id]].id) != id) return false;
    }
    return true;
}
static_assert(EachIdHasItsRow(), "every command has one row, and every option item its item");

}  // namespace

// The span views a constant that lives as long as the program, so a caller may keep it.
std::span<const CommandRow> Commands() { return kCommands; }

// Two array accesses and no search. The id must be below kCommandCount, since nothing checks it
// here; MayAct stops at None before asking for a row.
const CommandRow& Row(CommandId id) { return kCommands[kRowPlaces[static_cast<std::size_t>(id)]]; }

CommandId CardCommand(int slot) {
    // The assertion is absent from builds with NDEBUG, so keeping the slot within the row is up to
    // the caller. Slot 3 gives Card0 + 3, the id that CardRow<3> put in the table.
    assert(slot >= 0 && slot < kCardRowSize);
    return static_cast<CommandId>(static_cast<int>(CommandId::Card0) + slot);
}

CommandId LevelCommand(ComputerLevel level) {
    // Depends on LevelIndex giving the level's place in kLevels, because LevelItem numbered the
    // ids by that place.
    return static_cast<CommandId>(static_cast<std::size_t>(CommandId::FirstLevel) + LevelIndex(level));
}

bool MayAct(const Screen& screen, CommandId id) {
    // Climbs from the command through the menus that hold it: darkLook, then the Appearance menu,
    // then the Options menu, whose own menu is None and ends the walk. One disabled or hidden step
    // refuses the command, so a key such as Ctrl+N is refused while the screen has the Game menu
    // disabled, even if the Deal item itself is enabled. The menu fields must never form a ring,
    // or the walk would not end.
    for (CommandId at = id; at != CommandId::None; at = Row(at).menu) {
        const CommandView& view = screen[at];
        if (!view.enabled || !view.visible) return false;
    }
    return true;
}

}  // namespace zendrix
