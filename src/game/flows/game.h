// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game of Zendrix: its state as one Round with the history of its turns, the flows of turns,
// and what the window shows. The window calls the commands and the ticks, then shows screen();
// the outside world is reached only through the Host. A command that leads to a pause (a played
// card is followed by the computer's turn, which shows its card for a while) runs up to the
// pause and returns; the host's reply resumes it. While a flow waits, a command either is
// refused or, for a deal, a load or an exit, ends the flow cleanly; no command ever runs inside
// another.

#include <array>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/figure.h"
#include "game/computer/computer_level.h"
#include "game/computer/computers.h"
#include "game/computer/hint.h"
#include "game/flows/commands.h"
#include "game/flows/flow.h"
#include "game/flows/game_end.h"
#include "game/flows/host.h"
#include "game/present/game_result.h"
#include "game/present/moment.h"
#include "game/present/present.h"
#include "game/present/screen.h"
#include "game/rules/board.h"
#include "game/rules/cards.h"
#include "game/rules/play_clock.h"
#include "game/rules/moves.h"
#include "game/rules/player_move.h"
#include "game/rules/round.h"
#include "game/rules/shapes.h"
#include "storage/profile.h"
#include "storage/saved_game.h"

namespace zendrix {

struct Options;

enum class MouseButton { Left, Right, Middle };

// The deal a new game takes: by its number, today's, or (neither) one the host's random number picks.
struct DealRequest {
    uint32_t number = 0;
    bool today = false;
};

// The computer's last turn as the last-move dialog shows it.
struct LastMove {
    std::array<Figure, 2> figures{};  // [0] before the turn, [1] after it
    int16_t stick = -1;               // the stick moved, -1 for none
};

class Game {
public:
    Game(Host& host, Profile& settings);
    // The shapes from another file than the rest: an installed game's shipped file, while the
    // options, the saved game and the scores live in the user's copy.
    Game(Host& host, Profile& settings, const Profile& shapeSettings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- Start-up ---------------------------------------------------------------------------
    // The splash shows first, unless the file the shapes come from cannot be read: the start-up
    // then says why at once and ends the program, and the answer is false.
    bool DeferStartup();
    void Open();                    // the window is made: starts up now unless deferred
    void ArmStartup(int milliseconds);  // the splash hands over: the start-up tick comes next
    void FinishStartup();           // the deferred start-up, then the window is shown

    // ---- The board ----------------------------------------------------------------------------
    // A click on the board (twips of the client area): the buttons, the keys of the stick move
    // and the cards are commands of the table (Invoke), each naming its move.
    void ClickBoard(MouseButton button, float x, float y);
    // The pointer over the board (twips of the client area), or gone from it: while a stick is
    // selected the target shows where a click would put it.
    void PointAt(float x, float y);
    void PointerLeft();

    // ---- The window's commands by the table ---------------------------------------------------
    // A menu item, a button, a key or a card as the window passes it in: it acts when MayAct says
    // it may, after its menu's items are brought up to date. A row that names a move makes it as
    // the rules allow; the others start their flow.
    void Invoke(CommandId id);

    // ---- Menu commands ----------------------------------------------------------------------
    void Deal();
    // Game / Today's deal: the deal numbered by the host's date, as for every player that day.
    void DealToday();
    // Game / Play deal number...: the dialog asks for the number, and its deal follows its OK.
    void OpenDealNumber() { StartDialog(Dialog::DealNumber); }
    // What the deal-number dialog or the result window chose, for the deal that follows when it
    // closes by its choice to go on: a deal number, or the result's game's own deal again.
    void ChooseDealNumber(uint32_t number);
    void ChooseSameDeal();
    void TogglePause();
    // The computer's own search for the player's hand, shown on the board and in the comment
    // line without changing the game; only while the player could act.
    void Hint();
    void LoadSavedGame();
    void SaveGame();
    void Exit();
    // An item of the Options menu: its Switch option (one with menuItem) on or off, written at once.
    void ToggleOption(const OptionSpec& option);
    // An item of a Choice option's menu (one with menuItem): the option takes that value, written at once.
    void ChooseOption(const OptionSpec& option, int32_t value);
    // Options / Computer: the level of the computer from the next deal on.
    void ChooseComputer(ComputerLevel level);
    void ShowOtherHand();  // the computer's cards, or the player's again
    void OpenTimerDialog() { StartDialog(Dialog::Timer); }
    void OpenLastMove() { StartDialog(Dialog::LastMove); }
    void OpenTopTen() { StartDialog(Dialog::Scores); }
    void OpenStatistics() { StartDialog(Dialog::Statistics); }
    void OpenAbout() { StartDialog(Dialog::About); }
    void ShowRules();
    void GameMenuOpening();  // stops the parade and brings the menu's items up to date
    // What opening the Game menu decides of its items, without the parade: a key of one of its
    // items checks the item's rule through this first, so Load is offered as the file stands now.
    void UpdateGameMenuItems();
    void OptionsMenuOpening();  // stops the parade and brings the menu's items up to date
    // What opening the Options menu decides of its items: an option that another copy of the game
    // changed in the file since this one last read or wrote it is taken from the file.
    void UpdateOptionsMenuItems();
    void HelpMenuOpening();

    // ---- The window ---------------------------------------------------------------------------
    void WindowStateChanged(bool minimized, bool normal);
    void CloseRequested() { Exit(); }

    // ---- Ticks --------------------------------------------------------------------------------
    void PlayClockTick();
    void ParadeStep();
    void BannerStep();

    // ---- What the window and the dialogs read -------------------------------------------------
    const Screen& screen() const { return screen_; }
    // What the screen is drawn from.
    PresentInput Shown() const { return {round_, moment_, options_, Admits(Command::Plain)}; }
    const Round& round() const { return round_; }
    const Board& board() const { return round_.board; }
    const Cards& cards() const { return round_.cards; }
    const PlayClock& clock() const { return round_.clock; }
    const ShapeTable& shapes() const { return shapes_; }
    const LastMove& lastMove() const { return lastMove_; }
    // The turns of the game dealt or loaded last, each with its moves and the rounds around them.
    const std::vector<Turn>& history() const { return history_; }
    Host& host() { return host_; }
    Profile& settings() { return settings_; }

    bool GameInProgress() const { return InProgress(round_); }
    bool MayMoveStick() const { return zendrix::MayMoveStick(round_); }
    int SelectedStick() const { return round_.move.Selected(); }
    int Winner() const { return static_cast<int>(round_.winner); }  // 0 none, 1 player, 2 computer
    bool OptionOn(const OptionSpec& option) const { return options_.On(option); }
    int32_t OptionValue(const OptionSpec& option) const { return options_.Value(option); }
    ComputerLevel ChosenLevel() const { return options_.chosenLevel; }
    ComputerLevel PlayingLevel() const { return round_.level; }  // of the game dealt last
    int32_t ShapesMatched() const { return round_.shapesMatched; }
    bool ScoreEntryPending() const { return scoreEntryPending_; }
    HandView ShownHand() const { return moment_.shownHand; }
    // How the last game that ended was counted; nothing before the first.
    const std::optional<GameResult>& LastResult() const { return lastResult_; }
    bool Waiting() const;  // a flow waits for the host
    // Each waiting flow, where it waits and for what: a report for a flow that waits too long.
    std::string WaitingFor() const;

    // Told once for every game that ends, however it ends, with its figures; a deal that no side
    // played ends nothing.
    void OnGameEnded(std::function<void(const GameEnd&)> told) { gameEnded_ = std::move(told); }

    // ---- Settings -----------------------------------------------------------------------------
    void ReloadOptions();  // the options as the settings file holds them now
    // The time-limit dialog's OK with a valid value: the limit, its labels and the file.
    void ApplyTimeLimit(int32_t seconds, std::string_view typed);
    // A message box over whatever window is up, for a dialog's own refusals; nothing waits for it.
    void Tell(std::string_view text, Icon icon);

    // The position as a save stores it, without its date: both hands, the deck, the discards,
    // the board and whether a hint was taken.
    SavedGame Position() const;
    // Puts a position on the table as a load does; in a game in progress the counters and the
    // hand on show follow at once. Tools and tests arrange positions with it.
    void RestorePosition(const SavedGame& position);
    // Goes on from the position as a load goes on from the saved game it has read, without the
    // question, the file or the check of its cards: tools and tests set up whole games with it.
    void ContinueFrom(const SavedGame& position);

    // The computer that plays the turns; tests compare its two ways of comparing figures.
    ComputerPlayer& computer() { return computers_.Standard(); }

private:
    class Pause;  // the awaitable of a wait, a message or a dialog

    // A flow and what it waits for.
    struct FlowSlot {
        Task<> task;
        uint64_t serial = 0;   // of its current wait; a reply for an older one is stale
        bool endable = false;  // a deal or a load may end it here
        bool modal = false;    // it waits for a message box or a dialog
        std::string waitsFor;  // where and for what, as WaitingFor reports it
    };
    enum class Command { Plain, EndsFlow, Exit };

    // ---- Flows --------------------------------------------------------------------------------
    // Whether a command may run now: nothing runs while a box is up, and while a flow waits only
    // a deal or a load (where the flow allows) and the exit, each beside the waiting flow.
    bool Admits(Command command) const;
    // Runs a flow up to its first pause. A flow started while another waits runs beside it; the
    // waiting one resumes only after it, unless it ends the waiting one.
    void Run(Task<> flow);
    void EndWaitingFlow();  // called by a flow beside the main one: the main flow ends here
    void Resumed(std::coroutine_handle<> handle, bool side);
    void FlowFinished();
    FlowSlot& Slot(bool side) { return side ? side_ : main_; }
    // Each pause knows the line of the flow that awaits it. The compilers' builtins rather than
    // std::source_location, which clang 14 cannot build with this standard library.
    struct Where {
        const char* file = "";
        const char* function = "";
        int line = 0;
        static constexpr Where current(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                       int line = __builtin_LINE()) {
            return {file, function, line};
        }
    };
    Pause Yield(bool endable, Where where = Where::current());
    Pause Delay(double until, Where where = Where::current());
    Pause Ask(std::string_view text, Icon icon, Buttons buttons = Buttons::Ok, Where where = Where::current());
    Pause OpenModal(Dialog dialog, Where where = Where::current());

    Task<> DealFlow(bool restoring, DealRequest request = {});
    Task<bool> ConfirmEndGame();
    uint32_t DealNumberFor(const DealRequest& request);
    Task<> PassFlow(Move pass);  // a pass or the time-out's
    Task<> PlayCardFlow(int slot);
    Task<> ComputerTurn();
    Task<> ShowWatchedSearch(const ComputerMove& move);
    Task<bool> PlayMatchedCard(int card, std::string_view remark);
    Task<> PlayerWins();
    Task<> TimeOut();
    Task<> SaveFlow();
    Task<> LoadFlow();
    Task<> RefuseSavedGame(SavedGameRead read);
    Task<> LeaveGameForLoad();  // the waiting flow, the winner and the banner end
    Task<> RestoreFlow(SavedGame saved);
    // The cards, drawing on in `order`, and the board; nothing shown yet.
    void PutPosition(const SavedGame& position, const DeckOrder& order);
    // Why the saved game cannot be played; empty when it can, and `saved` then holds it.
    SavedGameRead ReadPlayableSavedGame(SavedGame& saved) const;
    Task<> ExitFlow();
    // The statistics count the game that ended, and a win of either side has its result shown
    // once the flow that ended it is over.
    void GameStarted();
    void CountGame(const GameEnd& end);
    Task<> ResultFlow();
    Task<> DialogFlow(Dialog dialog);
    Task<> StartupFlow();
    Task<> BannerFlow();
    Task<> ShowOtherHandFlow();
    Task<> HintFlow();
    Task<> RulesFlow();
    Task<> Message(std::string text, Icon icon);
    void StartDialog(Dialog dialog);

    // ---- Steps without pauses -------------------------------------------------------------------
    bool BoardTakesInput() const;  // a click on the board, or a key of the stick move, counts now
    // A move of the player's that a command or the board let through.
    void Play(Move move);
    // The move made on the round and kept in the history.
    Outcome Make(Move move);
    void FollowMoveResult(const Outcome& applied);
    bool PlayerMayAct() const { return Shown().PlayerMayAct(); }
    bool TurnPaused() const { return Shown().TurnPaused(); }
    bool TurnCommandAdmitted() const { return Shown().TurnCommandAdmitted(); }
    // Every command of the player's turn calls this first, and so does the computer's turn: the
    // board stops showing the computer's last move.
    void ClearComputerMoveMark();
    // The hint stays through the selection and the target; after its stick move its remaining
    // steps stay, told anew after each turn or mirror, and a hint that marks no stick is found
    // again after one; another move, a turn before its move, a played card, a pass or the turn's
    // end end it.
    PlayerHint HintForBoard();
    void ShowHint();
    void HintStepsLeft();
    void HintAfterPlacement();
    void HintAfterTurn();
    void Reorient(move::Turning turning);  // what a screen reader says of the turn
    void HintAfterUndo();
    void EndHint();
    void LayOutControls();
    void LayOutCardRow();
    void ShowDealPrompt();
    void ApplyOptions(const Options& options);
    static GameOptions MenuOptions(const Options& options);  // the ones the Options menu shows
    // Keeps an option the file took as the file's; tells when it did not.
    template <typename Value>
    void Written(Value GameOptions::*option, const WriteResult& written) {
        if (written) fileOptions_.*option = options_.*option;
        TellIfNotWritten(written);
    }
    void Written(const OptionSpec& option, const WriteResult& written) {
        if (written) fileOptions_.Set(option, options_.Value(option));
        TellIfNotWritten(written);
    }
    void TellIfNotWritten(const WriteResult& written);
    void StartNewPlay();
    void PauseClock();
    void ResumeClock();
    void TogglePauseNow();
    int32_t WholeSeconds();
    void EndPlayersTurn();  // what the player sees once the turn is over
    void BeginTurn(Side side);  // into the history, from the state as it stands
    void BeginPlayersTurn();  // after the computer's: unless the game is over
    void EndGameReset();
    void EndGame(EndedBy how);  // the one place where a game ends
    void ComputerWins();
    void TakeCardForComputer();
    void ParadeStepNow();
    void ShowHand(int first, Side side, HandView view);
    void SetCount(Count count, int value) { moment_.CountOf(count) = value; }
    void ScaleCardShape(int card, const Hand& hand, int slot);
    void HighlightCard(int slot, int card, const Hand& hand);
    void HideCards();
    void ShowCounters();
    void StopParade() { moment_.parade.running = false; }
    void ShowThinkingTime();
    void ShowMasterWeighing();  // a watched turn's line of what the master weighs
    void FollowPointer(std::optional<std::pair<float, float>> at);
    void StartBanner();
    Task<bool> StartUp();
    void RestartClockAfterTurn(bool boardWasLive);
    bool StopClockForTurn();
    void Publish();  // the screen drawn anew from the state and the moment

    Host& host_;
    Profile& settings_;
    const Profile& shapeSettings_;

    ShapeTable shapes_;
    Round round_{shapes_};
    std::vector<Turn> history_;
    std::function<void(const GameEnd&)> gameEnded_;
    double gameStartedAt_ = 0;    // the host's clock at the deal
    bool resultDue_ = false;      // shown when no flow waits any more
    bool resultOnShow_ = false;   // the board keeps the game's last figure until it closes
    std::optional<GameResult> lastResult_;
    DealRequest nextDeal_;        // chosen in a dialog, dealt once it has closed
    Computers computers_;
    LastMove lastMove_;
    Moment moment_;
    GameOptions options_;
    GameOptions fileOptions_;  // the menu's options as the file last gave or took them
    Screen screen_;  // written by Present alone
    PresentMemo presentMemo_;  // what screen_'s texts were drawn from

    // The flow of turns.
    bool startupDeferred_ = false;
    bool autoPaused_ = false;
    bool scoreEntryPending_ = false;
    bool programExiting_ = false;
    int paradeShape_ = 0;
    Colour savedCardColour_ = 0;
    std::string restoreMessage_;
    std::string settingNotWritten_;  // told when the dialog that changed the setting has closed
    // The winner's banner: its colours and which of the two it shows next.
    int bannerBack_ = 0, bannerFore_ = 0, bannerPhase_ = 0;
    int32_t thinkStart_ = 0, thinkClockShown_ = 0;

    // The flows waiting for the host: the main one and at most one beside it.
    FlowSlot main_;
    FlowSlot side_;
    bool runningSide_ = false;
    std::coroutine_handle<> deferredResume_;  // the main flow's reply came while the side flow ran
    bool timeOutDue_ = false;  // the play ran out while a flow waited
};

// Where a flow of the game pauses: a wait, a message box or a dialog, asked of the host with a
// reply that resumes the flow. A reply that comes before the request returns lets the flow go
// straight on; a reply for a wait that is over (the flow ended or went on) is ignored.
class Game::Pause {
public:
    enum class Kind { Wait, Message, Dialog };

    Pause(Game& game, Kind kind, bool endable, Where where)
        : game_(game), kind_(kind), endable_(endable), where_(where) {}
    Pause(Pause&&) = default;

    double until = 0;
    MessageBox box;
    Dialog dialog = Dialog::About;

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> handle) {
        const bool side = game_.runningSide_;
        FlowSlot& slot = game_.Slot(side);
        const uint64_t serial = ++slot.serial;
        slot.endable = endable_;
        slot.modal = kind_ != Kind::Wait;
        slot.waitsFor = Description();
        Reply reply = [game = &game_, side, serial, handle, self = this](Answer answer) {
            FlowSlot& waiting = game->Slot(side);
            if (waiting.serial != serial) return;  // the flow has ended or gone on
            ++waiting.serial;
            self->answer_ = answer;
            if (self->inside_) {
                self->repliedAtOnce_ = true;
                return;
            }
            game->Resumed(handle, side);
        };
        game_.Publish();
        inside_ = true;
        switch (kind_) {
        case Kind::Wait: game_.host_.Wait(until, std::move(reply)); break;
        case Kind::Message: game_.host_.Ask(box, std::move(reply)); break;
        case Kind::Dialog: game_.host_.Open(dialog, std::move(reply)); break;
        }
        inside_ = false;
        if (!repliedAtOnce_) return true;
        slot.modal = false;
        slot.endable = false;
        return false;
    }

    Answer await_resume() const noexcept { return answer_; }

private:
    std::string Description() const;

    Game& game_;
    Kind kind_;
    bool endable_;
    Where where_;
    bool inside_ = false;
    bool repliedAtOnce_ = false;
    Answer answer_ = Answer::Ok;
};

}  // namespace zendrix
