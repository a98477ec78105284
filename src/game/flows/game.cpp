// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the layout gives it, the start-up, the options, the menus' own commands,
// the dialogs, help, the exit, the saved game, and the screen drawn from the state.

#include "game/flows/game.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/log.h"
#include "game/present/result_texts.h"
#include "game/present/texts.h"
#include "game/rules/card_conservation.h"
#include "storage/saved_game.h"
#include "storage/settings.h"

namespace zendrix {

namespace {

// The five sticks where the window layout draws them: X1, Y1, X2, Y2.
constexpr std::array<std::array<int, 4>, kSticks> kLayoutSticks{{{2160, 1965, 2660, 1965},
                                                                  {2670, 1965, 2670, 2465},
                                                                  {2670, 2475, 3170, 2475},
                                                                  {3165, 2475, 3165, 2975},
                                                                  {3165, 2970, 3665, 2970}}};

constexpr std::array<int, kCardRowSize> kLayoutCardLefts{165, 915, 1650, 2385, 3120, 3900, 4650, 5415, 6195, 6945};
constexpr int kLayoutCardTop = 5130;
constexpr int kCardRowGap = 30;         // twips between two card pictures
constexpr int kCardRowBelowBoard = 75;  // twips between the board's bottom edge and the card row
constexpr int kParadeMilliseconds = 100;
constexpr int kLayoutParadeMilliseconds = 200;

Figure LayoutFigure() {
    Figure figure{};
    for (std::size_t i = 0; i < kSticks; ++i) {
        const auto& s = kLayoutSticks[i];
        figure[i] = {ToCoordinate(s[0]), ToCoordinate(s[2]), ToCoordinate(s[1]), ToCoordinate(s[3])};
    }
    return figure;
}

}  // namespace

Game::Game(Host& host, Profile& settings) : Game(host, settings, settings) {}

Game::Game(Host& host, Profile& settings, const Profile& shapeSettings)
    : host_(host), settings_(settings), shapeSettings_(shapeSettings) {
    LayOutControls();
    Publish();
}

// The layout's own figure and card row show until the start-up; every text and control state
// the layout gives is Moment's and GameOptions' first value.
void Game::LayOutControls() {
    round_.board.SetFigure(LayoutFigure());
    for (std::size_t i = 0; i < kCardRowSize; ++i) {
        CardPicture& card = moment_.cardRow[i];
        card = CardPicture{};
        card.left = kLayoutCardLefts[i];
        card.top = kLayoutCardTop;
        card.width = i == 0 ? 700 : 705;
        card.height = 700;
        card.visible = true;
        card.enabled = true;
        card.background = i == 0 ? kComputerCardColour : kPlayerCardColour;
    }
    moment_.parade = {kLayoutParadeMilliseconds, false};
}

void Game::LayOutCardRow() {
    const int width = moment_.cardRow[0].width;
    const int height = moment_.cardRow[0].height;
    for (std::size_t i = 0; i < kCardRowSize; ++i) {
        CardPicture& card = moment_.cardRow[i];
        card.top = kBoardHeight + kCardRowBelowBoard;
        card.width = width;
        card.height = height;
        card.enabled = false;
        card.visible = false;
        if (i > 0) card.left = moment_.cardRow[i - 1].left + width + kCardRowGap;
    }
}

// ---- Start-up ---------------------------------------------------------------------------------

bool Game::DeferStartup() {
    if (!SettingsFileProblem(shapeSettings_.File()).empty()) {
        Run(StartupFlow());
        return false;
    }
    startupDeferred_ = true;
    return true;
}

void Game::Open() {
    if (startupDeferred_) return;
    Run([](Game& game) -> Task<> { co_await game.StartUp(); }(*this));
}

void Game::ArmStartup(int milliseconds) {
    moment_.startupTick = {milliseconds, true};
    Publish();
}

void Game::FinishStartup() {
    if (Waiting()) return;
    startupDeferred_ = false;
    moment_.startupTick.running = false;
    Run(StartupFlow());
}

Task<> Game::StartupFlow() {
    const bool started = co_await StartUp();
    if (started) moment_.windowShown = true;
}

Task<bool> Game::StartUp() {
    round_.phase = Phase::NoGame;
    scoreEntryPending_ = false;
    options_.Set(option::Debug, false);
    ShowDealPrompt();
    moment_.sticksShown = false;

    if (const std::string problem = SettingsFileProblem(shapeSettings_.File()); !problem.empty()) {
        co_await Ask(text::SettingsUnreadable(shapeSettings_.File().string(), problem), Icon::Stop);
        host_.EndProgram();
        co_return false;
    }
    // Every key of the start-up comes from one read of each file, and of one file only once where
    // the shape table is in the settings file itself.
    const ProfileSnapshot settings = settings_.Snapshot();
    const bool oneFile = &shapeSettings_ == &settings_ || shapeSettings_.File() == settings_.File();
    shapes_ = oneFile ? LoadShapeTable(settings) : LoadShapeTable(shapeSettings_.Snapshot());
    log::Write(log::Area::Game, std::to_string(shapes_.NumShapes) + " shapes in the shape table of " +
                                    shapeSettings_.File().string());
    if (shapes_.NumShapes < 1) {
        co_await Ask(text::kShapeTableInvalid, Icon::Stop);
        host_.EndProgram();
        co_return false;
    }
    if (settings_.ReadOnly()) {
        log::Write(log::Area::Game, "playing read only: " + settings_.ReadOnlyReason());
        co_await Ask(text::SettingsReadOnly(settings_.File().string(), settings_.ReadOnlyReason()), Icon::Exclamation);
    }
    ApplyOptions(LoadSettings(settings));
    // The host's random generator is seeded from the clock when the host is made.

    LayOutCardRow();
    SetCount(Count::Deck, shapes_.NumShapes);
    moment_.comment = std::string(text::kDealWhenReady);
    WindowStateChanged(false, true);
    moment_.sticksShown = true;
    moment_.saveGame = false;
    moment_.loadGame = HasSavedGame(settings);
    moment_.parade = {kParadeMilliseconds, true};
    co_return true;
}

// The window prints the deal prompt while dealPromptShown is set: 12-point bold, centred in the
// strip right of the board and halfway down, which needs the font's metrics. The first deal
// clears it.
void Game::ShowDealPrompt() {
    moment_.comment = std::string(text::kDealWhenReady);
    moment_.dealPromptShown = true;
}

void Game::ReloadOptions() {
    ApplyOptions(LoadSettings(settings_));
    Publish();
}

void Game::ApplyOptions(const Options& options) {
    round_.clock.SetLimit(options.TimeLimit());
    moment_.clock = round_.clock.Timed() ? ClockShown::Time(0) : ClockShown::Blank();
    options_.read = true;
    for (const OptionSpec* option : kOptionSchema) {
        if (option->type == OptionType::Switch || option->type == OptionType::Choice)
            options_.Set(*option, options.Value(*option));
    }
    fileOptions_ = MenuOptions(options);
    options_.chosenLevel = fileOptions_.chosenLevel;
}

GameOptions Game::MenuOptions(const Options& options) {
    GameOptions menu{.chosenLevel = ParseLevel(options.Computer).value_or(ComputerLevel::Standard)};
    for (const OptionSpec* option : kOptionSchema) {
        if (option->menuItem) menu.Set(*option, options.Value(*option));
    }
    return menu;
}

void Game::ApplyTimeLimit(int32_t seconds, std::string_view typed) {
    round_.clock.SetLimit(seconds);
    // The limit holds for this run either way; the dialog's flow tells once the dialog is gone.
    if (const WriteResult written = WriteTimer(settings_, typed); !written) {
        settingNotWritten_ = text::SettingNotWritten(written.Message());
    }
    if (!round_.clock.Timed()) moment_.clock = ClockShown::Blank();
    Publish();
}

// ---- The menus' own commands --------------------------------------------------------------------

void Game::GameMenuOpening() {
    StopParade();
    UpdateGameMenuItems();
}

// Another copy of the game may have saved into the same file, or a save may have gone: whether
// one exists is the file's answer now.
void Game::UpdateGameMenuItems() {
    moment_.loadGame = HasSavedGame(settings_);
    if (!InProgress(round_)) {
        moment_.pause = false;
    } else if (round_.clock.Timed()) {
        moment_.pause = true;
    }
    Publish();
}

void Game::OptionsMenuOpening() {
    StopParade();
    UpdateOptionsMenuItems();
}

// The file is read again only when it changed (Profile keeps its last parse). An option the file
// did not take when this copy chose it stays as chosen, as long as the file does not change it.
void Game::UpdateOptionsMenuItems() {
    const GameOptions inFile = MenuOptions(LoadSettings(settings_));
    for (const OptionSpec* option : kOptionSchema) {
        if (option->menuItem && inFile.Value(*option) != fileOptions_.Value(*option))
            options_.Set(*option, inFile.Value(*option));
    }
    if (inFile.chosenLevel != fileOptions_.chosenLevel) options_.chosenLevel = inFile.chosenLevel;
    fileOptions_ = inFile;
    moment_.otherHand = InProgress(round_);
    moment_.lastMove = lastMove_.figures[0][0][X1] != 0;
    Publish();
}

void Game::HelpMenuOpening() {
    StopParade();
    Publish();
}

void Game::ToggleOption(const OptionSpec& option) {
    if (!Admits(Command::Plain)) return;
    options_.Set(option, !options_.On(option));
    Publish();
    Written(option, WriteSwitch(settings_, option, options_.On(option)));
}

void Game::ChooseOption(const OptionSpec& option, int32_t value) {
    if (!Admits(Command::Plain)) return;
    options_.Set(option, value);
    Publish();
    Written(option, WriteChoice(settings_, option, value));
}

void Game::ChooseComputer(ComputerLevel level) {
    if (!Admits(Command::Plain)) return;
    options_.chosenLevel = level;
    Publish();
    Written(&GameOptions::chosenLevel, WriteComputer(settings_, LevelName(level)));
}

// The option holds for this run, as the menu shows it, even when the file did not take it.
void Game::TellIfNotWritten(const WriteResult& written) {
    if (!written) Run(Message(text::SettingNotWritten(written.Message()), Icon::Exclamation));
}

void Game::StartDialog(Dialog dialog) {
    if (!Admits(Command::Plain)) return;
    Run(DialogFlow(dialog));
}

// A running clock stops while a dialog is up and goes on when it closes.
Task<> Game::DialogFlow(Dialog dialog) {
    autoPaused_ = false;
    if (InProgress(round_) && round_.clock.Running()) {
        autoPaused_ = true;
        TogglePauseNow();
    }
    if (dialog == Dialog::DealNumber) nextDeal_ = {};
    const Answer answer = co_await OpenModal(dialog);
    if (!settingNotWritten_.empty()) {
        const std::string told = std::exchange(settingNotWritten_, {});
        co_await Ask(told, Icon::Exclamation);
    }
    if (autoPaused_) TogglePauseNow();
    // An untimed game has no pause, so a game just switched to untimed must not be left with
    // its clock, and with it the board, stopped.
    if (dialog == Dialog::Timer && InProgress(round_) && !round_.clock.Timed() && !round_.clock.Running()) {
        round_.clock.SetRunning(true);
        round_.clock.Unpause();
        moment_.caption = CaptionKind::Title;
    }
    if (dialog == Dialog::DealNumber && answer == Answer::Yes && nextDeal_.number != 0)
        co_await DealFlow(false, std::exchange(nextDeal_, {}));
}

void Game::ShowRules() {
    if (!Admits(Command::Plain)) return;
    Run(RulesFlow());
}

Task<> Game::RulesFlow() {
    if (InProgress(round_)) TogglePauseNow();
    const HelpResult help = host_.ShowHelp(HelpCommand::Contents);
    if (!help && !programExiting_) co_await Ask(text::HelpFailed(help.problem), Icon::Exclamation);
}

void Game::Exit() {
    if (!Admits(Command::Exit)) return;
    Run(ExitFlow());
}

Task<> Game::ExitFlow() {
    const bool confirmed = co_await ConfirmEndGame();
    if (!confirmed) co_return;
    EndWaitingFlow();
    if (InProgress(round_) && !programExiting_) EndGame(EndedBy::Exit);
    programExiting_ = true;
    host_.ShowHelp(HelpCommand::Quit);
    host_.EndProgram();
}

// The window centres itself, draws the 3D frames and the grid when it repaints in its normal state.
void Game::WindowStateChanged(bool minimized, bool normal) {
    if (minimized) {
        if (InProgress(round_)) moment_.caption = CaptionKind::Paused;
        autoPaused_ = InProgress(round_) && round_.clock.Running();
        if (autoPaused_) TogglePauseNow();
    }
    if (!normal) return Publish();
    if (autoPaused_) TogglePauseNow();
    moment_.caption = round_.clock.Paused() ? CaptionKind::Paused : CaptionKind::Title;
    Publish();
}

// ---- Saved game ---------------------------------------------------------------------------------

void Game::SaveGame() {
    if (!Admits(Command::Plain)) return;
    Run(SaveFlow());
}

Task<> Game::SaveFlow() {
    if (round_.cards.CountOf(Side::Player) == 0) {
        co_await Ask(text::kNothingToSave, Icon::Exclamation);
        co_return;
    }
    SavedGame saved = Position();
    const LocalTime now = host_.Today();
    saved.DateText = SaveDateText(now);
    saved.TimeText = SaveTimeText(now);
    // The old saved game goes only when the new one is in place, so a failed write keeps it.
    if (const WriteResult written = WriteSavedGame(settings_, saved); !written) {
        co_await Ask(text::SaveFailed(written.Message()), Icon::Stop);
        co_return;
    }
    co_await Ask(text::kGameSaved, Icon::Information);
    moment_.loadGame = true;
}

void Game::LoadSavedGame() {
    if (!Admits(Command::EndsFlow)) return;
    ClearComputerMoveMark();
    Run(LoadFlow());
}

void Game::ContinueFrom(const SavedGame& position) {
    if (!Admits(Command::EndsFlow)) return;
    ClearComputerMoveMark();
    Run(RestoreFlow(position));
}

// The saved game is read and checked whole before the question about the game in progress: a
// refused one costs nothing.
Task<> Game::LoadFlow() {
    SavedGame saved;
    if (SavedGameRead read = ReadPlayableSavedGame(saved); !read) {
        co_await RefuseSavedGame(std::move(read));
        co_return;
    }
    const bool confirmed = co_await ConfirmEndGame();
    if (!confirmed) co_return;
    co_await RestoreFlow(saved);
}

// A game in progress goes on, its clock stopped while the message is up; with none, a new game is dealt.
Task<> Game::RefuseSavedGame(SavedGameRead read) {
    log::Write(log::Area::Game, "saved game refused: " + read.detail);
    host_.Beep();
    if (InProgress(round_)) {
        const bool pausedHere = round_.clock.Running();
        if (pausedHere) TogglePauseNow();
        co_await Ask(text::LoadRefused(read.refusal), Icon::Stop);
        if (pausedHere) TogglePauseNow();
        co_return;
    }
    co_await LeaveGameForLoad();
    co_await Ask(text::LoadFailed(read.refusal), Icon::Stop);
    round_.phase = Phase::NoGame;
    co_await DealFlow(false);
}

Task<> Game::LeaveGameForLoad() {
    EndWaitingFlow();
    EndHint();
    round_.winner = zendrix::Winner::None;
    moment_.banner = false;
    co_await Yield(true);
}

Task<> Game::RestoreFlow(SavedGame saved) {
    co_await LeaveGameForLoad();
    HideCards();
    lastMove_ = {};
    // A save without the deal's number draws its deck in an order of chance.
    PutPosition(saved, DeckOrderOf(saved.DealNumber != 0 ? saved.DealNumber : RandomDealNumber(host_.Random()),
                                   shapes_.NumShapes));
    moment_.sticksShown = false;  // the deal shows them again
    restoreMessage_ = text::GameRestored(saved.DateText, saved.TimeText);
    co_await DealFlow(true);
}

SavedGameRead Game::ReadPlayableSavedGame(SavedGame& saved) const {
    const SavedGameRead read = ReadSavedGame(settings_, saved);
    return read ? CardConservationProblem(saved, shapes_) : read;
}

SavedGame Game::Position() const {
    SavedGame position;
    position.PlayerHand = round_.cards.HandOf(Side::Player);
    position.ComputerHand = round_.cards.HandOf(Side::Computer);
    position.PlayerCardCount = round_.cards.CountOf(Side::Player);
    position.ComputerCardCount = round_.cards.CountOf(Side::Computer);
    position.BoardFigure = round_.board.Sticks();
    position.ShapeUsed = round_.cards.ShapeUsed();
    position.DiscardCount = round_.cards.DiscardCount();
    position.DeckCount = round_.cards.DeckCount();
    position.HintTaken = round_.hintTaken;
    position.DealNumber = round_.dealNumber;
    position.TodaysDeal = round_.todaysDeal;
    return position;
}

// A position of the same deal, or of none, draws on in the deal's order.
void Game::RestorePosition(const SavedGame& position) {
    const bool sameDeal = position.DealNumber == 0 || position.DealNumber == round_.dealNumber;
    PutPosition(position, sameDeal ? round_.cards.Order() : DeckOrderOf(position.DealNumber, shapes_.NumShapes));
    if (!InProgress(round_)) return Publish();
    ShowCounters();
    const HandView view = moment_.shownHand;
    ShowHand(0, view == HandView::Player ? Side::Player : Side::Computer, view);
}

void Game::PutPosition(const SavedGame& position, const DeckOrder& order) {
    round_.cards.Restore(position.PlayerHand, position.PlayerCardCount, position.ComputerHand, position.ComputerCardCount,
                         position.ShapeUsed, position.DeckCount, position.DiscardCount, order);
    round_.board.SetFigure(position.BoardFigure);
    round_.hintTaken = position.HintTaken;
    round_.dealNumber = position.DealNumber;
    round_.todaysDeal = position.TodaysDeal;
}

// ---- The screen ---------------------------------------------------------------------------------

// The screen drawn anew, before the window can read it: after every command, tick and reply, and
// before every pause. The window draws it once the call into the game has returned, never from
// inside it.
void Game::Publish() { Present(Shown(), screen_, presentMemo_); }

void Game::Invoke(CommandId id) {
    const CommandRow& row = Row(id);
    if (row.place == CommandPlace::MenuItem) {
        if (const auto refresh = Row(row.menu).refreshItems) refresh(*this);
    }
    if (!MayAct(screen_, id)) return;
    if (row.move) return Play(row.move());
    if (row.act) row.act(*this);
}

void Game::ShowCounters() {
    SetCount(Count::Deck, round_.cards.DeckCount());
    SetCount(Count::PlayerHand, round_.cards.CountOf(Side::Player));
    SetCount(Count::ComputerHand, round_.cards.CountOf(Side::Computer));
    SetCount(Count::Discards, round_.cards.DiscardCount());
}

int32_t Game::WholeSeconds() { return static_cast<int32_t>(std::lround(host_.Now())); }

}  // namespace zendrix
