// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state as the layout gives it, the start-up, the options, the menus' own
// commands, the dialogs, help, the exit, and the saved game.

#include "game/game.h"

#include <cmath>
#include <optional>
#include <utility>

#include "game/card_conservation.h"
#include "core/log.h"
#include "game/result_texts.h"
#include "game/texts.h"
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

void SetLabel(Label& label, std::string_view text, bool visible = true) {
    label.text = std::string(text);
    label.visible = visible;
}

void SetMenu(MenuItem& item, std::string_view caption) { item.caption = std::string(caption); }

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

void Game::LayOutControls() {
    SetCaption(text::kAppTitle);
    round_.board.SetFigure(LayoutFigure());
    screen_.boardWidth = kBoardWidth;
    screen_.boardHeight = kBoardHeight;
    SetLabel(screen_.timeLimit, text::kNoTimeLimitYet);
    SetLabel(screen_.playClock, text::kClockAtZero);
    for (Label* counter : {&screen_.deckCount, &screen_.playerCardCount, &screen_.computerCardCount,
                           &screen_.discardCount})
        SetLabel(*counter, "0");
    SetLabel(screen_.commentLine, "");
    WatchLabels& watch = screen_.watch;
    SetLabel(watch.flipsCaption, text::kFlips, false);
    SetLabel(watch.rotationsCaption, text::kRotations, false);
    SetLabel(watch.placementsCaption, text::kPlacements, false);
    for (Label* counter : {&watch.flips, &watch.rotations, &watch.placements})
        SetLabel(*counter, text::kCounterBeforeWatch, false);

    screen_.rotate = {std::string(text::kRotate), false};
    screen_.mirrorLeftRight = {std::string(text::kMirrorLeftRight), false};
    screen_.mirrorTopBottom = {std::string(text::kMirrorTopBottom), false};
    screen_.pass.caption = std::string(text::kPass);
    screen_.undo = {std::string(text::kUndo), true};

    for (std::size_t i = 0; i < kCardRowSize; ++i) {
        CardPicture& card = screen_.cardRow[i];
        card = CardPicture{};
        card.left = kLayoutCardLefts[i];
        card.top = kLayoutCardTop;
        card.width = i == 0 ? 700 : 705;
        card.height = 700;
        card.visible = true;
        card.enabled = true;
        card.background = i == 0 ? kComputerCardColour : kPlayerCardColour;
    }

    SetMenu(screen_.gameMenu, text::kGameMenu);
    SetMenu(screen_.deal, text::kDeal);
    SetMenu(screen_.pause, text::kPause);
    SetMenu(screen_.hint, text::kHint);
    SetMenu(screen_.loadGame, text::kLoadGame);
    screen_.loadGame.enabled = false;
    SetMenu(screen_.saveGame, text::kSaveGame);
    screen_.saveGame.enabled = false;
    SetMenu(screen_.statistics, text::kStatisticsMenu);
    SetMenu(screen_.exit, text::kExit);
    SetMenu(screen_.optionsMenu, text::kOptionsMenu);
    SetMenu(screen_.confirmEnd, text::kConfirmEnd);
    SetMenu(screen_.setTimer, text::kSetTimer);
    SetMenu(screen_.otherHand, text::kShowComputerCards);
    SetMenu(screen_.lastMove, text::kLastMove);
    SetMenu(screen_.watchComputer, text::kWatch);
    SetMenu(screen_.topTen, text::kTopTen);
    SetMenu(screen_.computerMenu, text::kComputerMenu);
    ShowComputerMenu();
    SetMenu(screen_.helpMenu, text::kHelpMenu);
    SetMenu(screen_.rules, text::kRules);
    SetMenu(screen_.about, text::kAbout);
    SetMenu(screen_.debugMenu, text::kDebugMenu);
    screen_.debugMenu.visible = false;
    SetMenu(screen_.analyze, text::kAnalyze);
    SetMenu(screen_.record, text::kRecord);
    SetMenu(screen_.restart, text::kRestart);

    SetParade(kLayoutParadeMilliseconds, false);
    screen_.startupTick = {0, false};
}

void Game::LayOutCardRow() {
    const int width = screen_.cardRow[0].width;
    const int height = screen_.cardRow[0].height;
    for (std::size_t i = 0; i < kCardRowSize; ++i) {
        CardPicture& card = screen_.cardRow[i];
        card.top = kBoardHeight + kCardRowBelowBoard;
        card.width = width;
        card.height = height;
        card.enabled = false;
        card.visible = false;
        if (i > 0) card.left = screen_.cardRow[i - 1].left + width + kCardRowGap;
    }
    cardsPlayable_ = 0;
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
    screen_.startupTick = {milliseconds, true};
}

void Game::FinishStartup() {
    if (Waiting()) return;
    startupDeferred_ = false;
    screen_.startupTick.running = false;
    Run(StartupFlow());
}

Task<> Game::StartupFlow() {
    const bool started = co_await StartUp();
    if (started) screen_.windowShown = true;
}

Task<bool> Game::StartUp() {
    round_.phase = Phase::NoGame;
    scoreEntryPending_ = false;
    screen_.debugMenu.visible = false;
    ShowDealPrompt();
    for (StickView& stick : screen_.sticks) stick.visible = false;

    if (const std::string problem = SettingsFileProblem(shapeSettings_.File()); !problem.empty()) {
        co_await Ask(text::SettingsUnreadable(shapeSettings_.File().string(), problem), Icon::Stop);
        host_.EndProgram();
        co_return false;
    }
    // Every key of the start-up comes from one read of each file.
    const ProfileSnapshot settings = settings_.Snapshot();
    shapes_ = &shapeSettings_ == &settings_ ? LoadShapeTable(settings) : LoadShapeTable(shapeSettings_.Snapshot());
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

    screen_.undo.enabled = false;
    LayOutCardRow();
    ShowCounter(screen_.deckCount, shapes_.NumShapes);
    SetLabel(screen_.commentLine, text::kDealWhenReady);
    WindowStateChanged(false, true);
    for (StickView& stick : screen_.sticks) stick.visible = true;
    screen_.saveGame.enabled = false;
    screen_.loadGame.enabled = HasSavedGame(settings);
    SetParade(kParadeMilliseconds, true);
    co_return true;
}

// The window prints the deal prompt while dealPromptShown is set: 12-point bold, centred in the
// strip right of the board and halfway down, which needs the font's metrics. The first deal
// clears it.
void Game::ShowDealPrompt() {
    screen_.commentLine.text = std::string(text::kDealWhenReady);
    screen_.dealPromptShown = true;
}

void Game::ReloadOptions() {
    ApplyOptions(LoadSettings(settings_));
    Publish();
}

void Game::ApplyOptions(const Options& options) {
    round_.clock.SetLimit(options.TimeLimit);
    if (!round_.clock.Timed()) {
        screen_.timeLimit.text = std::string(text::kUntimedGame);
        screen_.playClock.text.clear();
    } else {
        screen_.timeLimit.text = text::TimeLimitLabel(round_.clock.Limit());
        screen_.playClock.text = std::string(text::kClockAtZero);
    }
    screen_.debugMenu.visible = options.Debug;
    watchComputer_ = options.Watch;
    confirmEnd_ = options.Confirm;
    chosenLevel_ = ParseLevel(options.Computer).value_or(ComputerLevel::Standard);
    ShowComputerMenu();
}

// The chosen level checked; while a game at another level runs, its item says when it applies.
void Game::ShowComputerMenu() {
    constexpr std::array<std::array<text::Message, 2>, 3> kCaptions{{{text::kBeginner, text::kBeginnerNextDeal},
                                                                        {text::kStandard, text::kStandardNextDeal},
                                                                        {text::kExpert, text::kExpertNextDeal}}};
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        MenuItem& item = screen_.computerLevels[i];
        const bool chosen = kAllLevels[i] == chosenLevel_;
        const bool pending = chosen && InProgress(round_) && chosenLevel_ != playingLevel_;
        SetMenu(item, kCaptions[i][pending ? 1 : 0]);
        item.radio = true;
        item.checked = chosen;
    }
}

void Game::ApplyTimeLimit(int32_t seconds, std::string_view typed) {
    round_.clock.SetLimit(seconds);
    // The limit holds for this run either way; the dialog's flow tells once the dialog is gone.
    if (const WriteResult written = WriteTimer(settings_, typed); !written) {
        settingNotWritten_ = text::SettingNotWritten(written.Message());
    }
    if (!round_.clock.Timed()) {
        screen_.playClock.text.clear();
        screen_.timeLimit.text = std::string(text::kUntimedGame);
    } else {
        screen_.timeLimit.text = text::TimeLimitLabel(round_.clock.Limit());
    }
    Publish();
}

// ---- The menus' own commands --------------------------------------------------------------------

void Game::GameMenuOpening() {
    SetParade(screen_.paradeTicks.interval, false);
    UpdateGameMenuItems();
}

// Another copy of the game may have saved into the same file, or a save may have gone: whether
// one exists is the file's answer now.
void Game::UpdateGameMenuItems() {
    screen_.loadGame.enabled = HasSavedGame(settings_);
    if (!InProgress(round_)) {
        screen_.pause.enabled = false;
    } else if (round_.clock.Timed()) {
        screen_.pause.enabled = true;
    }
    Publish();
}

void Game::OptionsMenuOpening() {
    SetParade(screen_.paradeTicks.interval, false);
    screen_.otherHand.enabled = InProgress(round_);
    screen_.lastMove.enabled = lastMove_.figures[0][0][X1] != 0;
    Publish();
}

void Game::HelpMenuOpening() {
    SetParade(screen_.paradeTicks.interval, false);
    Publish();
}

void Game::ToggleConfirmEnd() {
    if (!Admits(Command::Plain)) return;
    confirmEnd_ = !confirmEnd_;
    Publish();
    TellIfNotWritten(WriteConfirm(settings_, confirmEnd_));
}

void Game::ChooseComputer(ComputerLevel level) {
    if (!Admits(Command::Plain)) return;
    chosenLevel_ = level;
    ShowComputerMenu();
    Publish();
    TellIfNotWritten(WriteComputer(settings_, LevelName(level)));
}

void Game::ToggleWatch() {
    if (!Admits(Command::Plain)) return;
    watchComputer_ = !watchComputer_;
    Publish();
    TellIfNotWritten(WriteWatch(settings_, watchComputer_));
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
    co_await OpenModal(dialog);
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
        SetCaption(text::kAppTitle);
        screen_.pause.caption = std::string(text::kPause);
    }
}

void Game::ShowRules() {
    if (!Admits(Command::Plain)) return;
    Run(RulesFlow());
}

Task<> Game::RulesFlow() {
    if (InProgress(round_)) TogglePauseNow();
    if (!host_.ShowHelp(HelpCommand::Contents) && !programExiting_) co_await Ask(text::kHelpFailed, Icon::Exclamation);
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
        if (InProgress(round_)) SetCaption(text::kPausedCaption);
        autoPaused_ = InProgress(round_) && round_.clock.Running();
        if (autoPaused_) TogglePauseNow();
    }
    if (!normal) return Publish();
    if (autoPaused_) TogglePauseNow();
    SetCaption(round_.clock.Paused() ? text::kPausedCaption : text::kAppTitle);
    Repaint();
}

void Game::SetCaption(std::string_view caption) { screen_.caption = caption; }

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
    screen_.loadGame.enabled = true;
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

// The saved game is read and checked whole before anything of the game in progress changes, so
// that a refused one leaves the game as it was while its message is up.
Task<> Game::LoadFlow() {
    const bool confirmed = co_await ConfirmEndGame();
    if (!confirmed) co_return;
    SavedGame saved;
    const std::string refusal = ReadPlayableSavedGame(saved);
    if (refusal.empty()) {
        co_await RestoreFlow(saved);
        co_return;
    }
    co_await LeaveGameForLoad();
    host_.Beep();
    co_await Ask(text::LoadFailed(refusal), Icon::Stop);
    if (InProgress(round_)) EndGame(EndedBy::Load);
    round_.phase = Phase::NoGame;
    co_await DealFlow(false);
}

Task<> Game::LeaveGameForLoad() {
    EndWaitingFlow();
    EndHint();
    round_.winner = zendrix::Winner::None;
    SetBanner(false);
    co_await Yield(true);
}

Task<> Game::RestoreFlow(SavedGame saved) {
    co_await LeaveGameForLoad();
    HideCards();
    lastMove_ = {};
    RestorePosition(saved);
    for (StickView& stick : screen_.sticks) stick.visible = false;  // the deal shows them again
    restoreMessage_ = text::GameRestored(saved.DateText, saved.TimeText);
    co_await DealFlow(true);
}

std::string Game::ReadPlayableSavedGame(SavedGame& saved) const {
    const SavedGameRead read = ReadSavedGame(settings_, saved);
    return read ? CardConservationProblem(saved, shapes_) : read.refusal;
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
    return position;
}

void Game::RestorePosition(const SavedGame& position) {
    round_.cards.Restore(position.PlayerHand, position.PlayerCardCount, position.ComputerHand, position.ComputerCardCount,
                   position.ShapeUsed, position.DeckCount, position.DiscardCount);
    round_.board.SetFigure(position.BoardFigure);
    round_.hintTaken = position.HintTaken;
    Publish();
}

// ---- The screen ---------------------------------------------------------------------------------

// What the screen shows of the state, brought up to date before the window can read it. The
// hint's menu item is kept up to date at all times: its shortcut works with the menu closed.
void Game::Publish() {
    screen_.pass.enabled = PassAllowed(round_);
    screen_.watchComputer.checked = watchComputer_;
    screen_.confirmEnd.checked = confirmEnd_;
    if (!displayOverride_) ShowBoard(round_.board.Sticks());
    ShowTarget();
    screen_.playClockTicks = {1000, round_.clock.Running()};
    screen_.playHidden = TurnPaused();
    screen_.hintLine.visible = hint_.has_value() && !screen_.playHidden;
    screen_.hint.enabled = PlayerMayAct();
}

void Game::ShowBoard(const Figure& figure) {
    for (std::size_t i = 0; i < kSticks; ++i) {
        StickView& stick = screen_.sticks[i];
        stick.X1 = figure[i][X1];
        stick.X2 = figure[i][X2];
        stick.Y1 = figure[i][Y1];
        stick.Y2 = figure[i][Y2];
    }
}

// The pointer's preview while the pointer is over the board, else the keyboard's target; worked
// out anew each time, so that a turned figure shows at once what a click would do now.
void Game::ShowTarget() {
    const auto view = [](const FigureRow& place, bool refused) {
        return TargetView{place[X1], place[Y1], place[X2], place[Y2], true, refused};
    };
    screen_.stickTarget = TargetView{};
    if (!SelectionTakesInput()) return;
    if (pointer_) {
        if (const auto preview = round_.move.PreviewClick(round_.board, pointer_->first, pointer_->second)) {
            screen_.stickTarget = view(preview->place, preview->refused);
        }
        return;
    }
    if (const std::optional<FigureRow>& target = round_.move.Target()) {
        const auto preview = round_.move.PreviewTarget(round_.board);
        screen_.stickTarget = view(*target, preview && preview->refused);
    }
}

void Game::Repaint() {
    Publish();
    host_.Repaint();
}

void Game::SetStickColours(Colour colour) {
    for (StickView& stick : screen_.sticks) stick.colour = colour;
}

void Game::ColourStick(int stick, Colour colour) { screen_.sticks[static_cast<std::size_t>(stick)].colour = colour; }

void Game::SetParade(int interval, bool running) {
    paradeRunning_ = running;
    screen_.paradeTicks = {interval, running};
}

void Game::SetBanner(bool running) {
    bannerRunning_ = running;
    screen_.bannerTicks = {150, running};
}

void Game::ShowCounter(Label& label, int value) { label.text = (value >= 0 ? " " : "") + std::to_string(value); }

void Game::ShowCounters() {
    ShowCounter(screen_.deckCount, round_.cards.DeckCount());
    ShowCounter(screen_.playerCardCount, round_.cards.CountOf(Side::Player));
    ShowCounter(screen_.computerCardCount, round_.cards.CountOf(Side::Computer));
    ShowCounter(screen_.discardCount, round_.cards.DiscardCount());
}

void Game::ShowWatchLabels(bool visible) {
    WatchLabels& watch = screen_.watch;
    for (Label* label : {&watch.placements, &watch.flips, &watch.rotations, &watch.placementsCaption,
                         &watch.rotationsCaption, &watch.flipsCaption})
        label->visible = visible;
}

void Game::EnableTurnButtons(bool enabled) {
    for (Button* button : {&screen_.rotate, &screen_.mirrorLeftRight, &screen_.mirrorTopBottom})
        button->enabled = enabled;
}

// The controls the player could use to act during the computer's turn. PASS stays disabled
// afterwards until the player moves a stick; the card row comes back with the player's hand.
void Game::EnableTurnControls(bool enabled) {
    EnableTurnButtons(enabled);
    for (MenuItem* menu : {&screen_.gameMenu, &screen_.optionsMenu, &screen_.helpMenu}) menu->enabled = enabled;
}

int32_t Game::WholeSeconds() { return static_cast<int32_t>(std::lround(host_.Now())); }

}  // namespace zendrix
