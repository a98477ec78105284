// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zendrix-soak: whole games through the game's commands, a scripted player against the computer,
// with the game's invariants checked after every event. The first violation ends the run with a
// message naming the game and the event, and exit status 1.
//
//   zendrix-soak [--games N] [--seed S] [--settings FILE] [--print-scores] [--check-screen]
//   zendrix-soak --self-play A B [--games N] [--seed S] [--jobs J]
//
// The player plays a card when the figure, turned or mirrored with the Rotate, H-flip and V-flip
// buttons, shows one; otherwise it moves one stick by two board clicks and passes. Now and then
// it clicks a card that does not match, asks for a hint, pauses, takes its move back, saves,
// loads an earlier save (or declines to), enters its initials in the top-ten list, and in timed
// games lets the clock run out. Each run plays on its own copy of the shipped settings file, or with --settings
// on FILE itself, which several runs may share; --print-scores prints each top-ten record the
// run entered, as written: SCORE <record>; --check-screen checks after every event that the screen
// the game last published is the one drawn from scratch from the same state.
//
// After every game that ends (won, lost, or given up by a deal or a load over it) the file's
// statistics for the level must equal the run's own tally; on a shared file, where other runs
// count too, every count must be at least the run's own. Every load must give the position the
// file's save held, unless another run saved during it. Before each load and after each game the
// game's history must replay: its moves, made on its first round, give every round it recorded
// (the play clock aside, which the flows keep). The run ends with its summary (the games
// left unfinished are those the player stopped and the next deal gave up) and its tally:
// STATISTICS <level>: played=P won=W lost=L lost_after_timeout=T given_up=G, for each level played.
//
// With --self-play, the computers of levels A and B (beginner, standard, expert, master) play N
// games against each other on the shipped shapes, each beginning half of them, spread over J
// threads (by default one for each core; the tally is the same for any J), and the run prints
// SELFPLAY a=<wins> b=<wins> with the levels' names; endless games (the deck empty, and the same
// board comes back before the same side's turn without a card played, or 2000 turns) count for
// neither and are printed as UNFINISHED <n>.

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/figure.h"
#include "game/computer/self_play.h"
#include "game/flows/game.h"
#include "game/present/present.h"
#include "game/present/scores_dialog.h"
#include "game/present/screen.h"
#include "game/present/texts.h"
#include "game/rules/board.h"
#include "headless/game_invariants.h"
#include "headless/scratch_parent.h"
#include "headless/scripted_host.h"
#include "storage/profile.h"
#include "storage/scores.h"
#include "storage/settings.h"
#include "storage/statistics.h"

namespace {

namespace fs = std::filesystem;
using namespace zendrix;

constexpr int kMaxPlayerTurns = 300;  // a game still running then is dealt anew
constexpr std::size_t kTargetsPerStick = 12;  // places tried at random for one stick
constexpr std::string_view kTimeOut = "Sorry. The time limit has expired.";

struct Violation {
    std::string what;
};

[[noreturn]] void Fail(std::string what) { throw Violation{std::move(what)}; }

std::string Counter(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

Figure Normal(Figure figure) {
    NormalizeFigure(figure);
    return figure;
}

bool OnGrid(const FigureRow& row) {
    for (int16_t value : row) {
        if (value % kGridStep != 0) return false;
    }
    const int width = row[X2] - row[X1];
    const int height = row[Y2] - row[Y1];
    return (width == kGridStep && height == 0) || (width == 0 && height == kGridStep);
}

// What a save keeps: cards beyond a hand's count are not part of the game.
struct Snapshot {
    std::vector<Figure> playerHand, computerHand;
    int16_t deckCount = 0, discardCount = 0;
    std::array<bool, kShapeTableRows> shapeUsed{};
    Figure board{};

    bool operator==(const Snapshot&) const = default;
};

// Where a shape of the table is during one game.
enum class Place { Deck, Player, Computer, Gone };

struct Stats {
    int games = 0, playerWins = 0, computerWins = 0;
    int leftUnfinished = 0;  // still running when the player stopped, and dealt anew
    long events = 0;
    int cardsPlayed = 0, wrongCards = 0, hints = 0, passes = 0, moves = 0, refusedMoves = 0, undos = 0;
    int pauses = 0, timeOuts = 0, saves = 0, loads = 0, declinedLoads = 0, scoresEntered = 0;
    int racedLoads = 0;  // with a shared file: another run saved during the load
};

class Soak {
public:
    Soak(uint32_t seed, const fs::path& settings, bool shared, bool printScores, bool checkScreen)
        : host(seed), profile(settings), game(host, profile), choices_(seed ^ 0x5eed5eedU), shared_(shared),
          printScores_(printScores), checkScreen_(checkScreen) {
        host.onDialog = [this](Dialog dialog) {
            if (dialog == Dialog::Scores) EnterScore();
        };
    }

    void Run(int games) {
        Event("start-up", [this] { game.FinishStartup(); });
        if (!game.screen().windowShown) Fail("the game did not start: " + host.LastMessage());
        for (game_ = 1; game_ <= games; ++game_) PlayGame();
    }

    std::string Where() const {
        return "game " + std::to_string(game_) + ", event " + std::to_string(stats.events) + " (" + event_ + ")";
    }

    Stats stats;
    std::array<LevelStatistics, kLevelCount> tally;  // the games the run saw end, by level

private:
    ScriptedHost host;
    Profile profile;
    Game game;
    std::mt19937 choices_;  // the player's own decisions
    int game_ = 0;
    std::string event_;
    std::array<Place, kShapeTableRows> places_{};
    std::array<bool, kShapeTableRows> used_{};
    std::optional<Snapshot> saved_;
    Figure undoTo_{};     // the figure before the last move
    bool givenUp_ = false;
    bool shared_ = false;  // other runs may use the settings file at the same time
    bool printScores_ = false;
    bool checkScreen_ = false;

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(choices_) < p; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choices_); }

    template <typename Handler>
    void Event(std::string_view name, Handler handler) {
        ++stats.events;
        event_ = name;
        const std::optional<GameRecord> givenUp = Running() ? std::optional(RecordSoFar(GameOutcome::GivenUp)) : std::nullopt;
        // A deal that no side played yet is no game to give up; the game's tests check that rule.
        const bool played = game.round().played;
        const ComputerLevel level = game.PlayingLevel();
        const std::size_t messages = host.messages.size();
        handler();
        if (checkScreen_) CheckScreenDrawnAnew();
        if (givenUp && (name == "deal" || name == "load")) {
            if (played) CountEnding(level, *givenUp);
        } else if (givenUp && game.Winner() != 0) {
            const bool afterTimeOut = game.Winner() == 2 && TimedOutSince(messages);
            CountEnding(level, RecordSoFar(game.Winner() == 1 ? GameOutcome::Won
                                           : afterTimeOut     ? GameOutcome::LostAfterTimeOut
                                                              : GameOutcome::Lost));
        }
        Check();
    }

    // ---- Statistics ----------------------------------------------------------------------------

    GameRecord RecordSoFar(GameOutcome outcome) const {
        return {outcome, Timed() ? game.clock().ElapsedSeconds() : 0, game.ShapesMatched(), game.Position().HintTaken};
    }

    void CountEnding(ComputerLevel level, const GameRecord& record) {
        LevelStatistics& own = tally[LevelIndex(level)];
        own = Counted(own, record);
        const LevelStatistics stored = LoadStatistics(profile.Snapshot(), LevelOf(level).statistics);
        if (!shared_) {
            if (stored != own) {
                Fail("the file's statistics " + StatisticsText(stored) + " differ from the run's " + StatisticsText(own));
            }
            return;
        }
        // Other runs add their own games, never take any of this one's away.
        using Count = int32_t LevelStatistics::*;
        for (const Count count : {&LevelStatistics::played, &LevelStatistics::won, &LevelStatistics::lost,
                                  &LevelStatistics::lostAfterTimeOut, &LevelStatistics::givenUp}) {
            if (stored.*count < own.*count) {
                Fail("the shared file's statistics " + StatisticsText(stored) + " hold fewer games than the run's " +
                     StatisticsText(own));
            }
        }
    }

    bool Running() const { return game.GameInProgress() && game.Winner() == 0; }
    bool Timed() const { return game.clock().Limit() != 0; }
    int16_t PlayerCards() const { return game.cards().CountOf(Side::Player); }
    int16_t ComputerCards() const { return game.cards().CountOf(Side::Computer); }
    const Figure& BoardFigure() const { return game.board().Sticks(); }

    // ---- One game ---------------------------------------------------------------------------

    void PlayGame() {
        ++stats.games;
        host.messages.clear();  // what a game said is read only within it
        host.dialogs.clear();
        ChooseOptions();
        Event("deal", [this] {
            game.Deal();
            StartTracking();
        });
        if (!Running()) Fail("the deal did not start a game");
        givenUp_ = false;
        for (int turn = 0; turn < kMaxPlayerTurns && Running() && !givenUp_; ++turn) PlayerTurn();
        if (Running()) {
            ++stats.leftUnfinished;
        } else if (game.Winner() == 1) {
            ++stats.playerWins;
        } else {
            ++stats.computerWins;
        }
        for (int tick = 0; tick < 3 && game.screen().bannerTicks.running; ++tick) {
            Event("banner", [this] { game.BannerStep(); });
        }
        CheckReplay();
    }

    // The game's history, from the deal or the last load to its end, replays with its moves alone.
    void CheckReplay() {
        if (const std::string problem = ReplayProblem(game.history()); !problem.empty()) {
            Fail("the history does not replay: " + problem);
        }
    }

    // Options as the menus and the time-limit dialog write them, read as at start-up.
    void ChooseOptions() {
        WriteTimer(profile, Chance(0.3) ? std::to_string(3 + Pick(38)) : "0");
        WriteSwitch(profile, option::Watch, Chance(0.1));
        game.ReloadOptions();
    }

    void PlayerTurn() {
        if (!game.MayMoveStick() || game.screen()[CommandId::Pass].enabled || !game.screen().playClockTicks.running) {
            Fail("the player's turn did not begin afresh");
        }
        if (Timed() && Chance(0.1)) Pause();
        if (game.screen()[CommandId::SaveGame].enabled && Chance(0.08)) Save();
        if (saved_ && Chance(0.05)) return Load();
        if (Timed() && Chance(0.05)) return RunOutTheClock();
        if (Think()) return;
        if (Chance(0.03)) AskForAHint();
        if (Chance(0.05)) ClickWrongCard();
        if (PlayMatchingCard()) return;
        if (!MoveAStick()) return StuckWithoutAMove();
        if (Chance(0.15)) {
            Undo();
            if (!MoveAStick()) return StuckWithoutAMove();
        }
        if (PlayMatchingCard()) return;
        ++stats.passes;
        Event("pass", [this] { game.Invoke(CommandId::Pass); });
    }

    // The clock of a timed game ticks a second or two while the player looks; true when the play
    // ran out of time on the way.
    bool Think() {
        if (!Timed()) return false;
        const std::size_t messages = host.messages.size();
        for (int seconds = Pick(3); seconds > 0 && Running(); --seconds) Tick();
        return TimedOutSince(messages);
    }

    void Tick() {
        Event("clock tick", [this] {
            host.clock += 1.0;
            if (game.screen().playClockTicks.running) game.PlayClockTick();
        });
    }

    bool TimedOutSince(std::size_t messages) const {
        for (std::size_t i = messages; i < host.messages.size(); ++i) {
            if (std::string_view(host.messages[i].text).starts_with(kTimeOut)) return true;
        }
        return false;
    }

    // ---- Cards -------------------------------------------------------------------------------

    int MatchingCard(const Figure& figure) const {
        const Figure normal = Normal(figure);
        const Hand& hand = game.cards().HandOf(Side::Player);
        const int shown = std::min<int>(PlayerCards(), kCardRowSize);
        for (int slot = 0; slot < shown; ++slot) {
            if (FiguresEqual(normal, Normal(hand[static_cast<std::size_t>(slot)]))) return slot;
        }
        return -1;
    }
    int MatchingCard() const { return MatchingCard(BoardFigure()); }

    // Some card matches the figure in one of the eight orientations the buttons reach.
    bool MatchesTurned(Figure figure) const {
        for (int orientation = 0; orientation < 8; ++orientation) {
            if (orientation == 4) MirrorTopBottom(figure, kBoardHeight);
            if (MatchingCard(figure) >= 0) return true;
            QuarterTurn(figure, kBoardWidth);
        }
        return false;
    }

    // Tries the eight orientations the three buttons reach, each against the shown cards.
    bool PlayMatchingCard() {
        const bool mirrorLeftRight = Chance(0.5);
        for (int orientation = 0; orientation < 8; ++orientation) {
            if (orientation > 0) Event("rotate", [this] { game.Invoke(CommandId::Rotate); });
            if (orientation == 4) {
                if (mirrorLeftRight) {
                    Event("H-flip", [this] { game.Invoke(CommandId::MirrorLeftRight); });
                } else {
                    Event("V-flip", [this] { game.Invoke(CommandId::MirrorTopBottom); });
                }
            }
            const int slot = MatchingCard();
            if (slot >= 0) {
                PlayCard(slot);
                return true;
            }
        }
        return false;
    }

    void PlayCard(int slot) {
        const int16_t before = PlayerCards();
        Event("card " + std::to_string(slot), [this, slot] { game.Invoke(CardCommand(slot)); });
        if (PlayerCards() != before - 1) Fail("the matching card " + std::to_string(slot) + " was refused");
        ++stats.cardsPlayed;
    }

    void ClickWrongCard() {
        const Figure board = Normal(BoardFigure());
        const Hand& hand = game.cards().HandOf(Side::Player);
        const int shown = std::min<int>(PlayerCards(), kCardRowSize);
        for (int slot = 0; slot < shown; ++slot) {
            if (FiguresEqual(board, Normal(hand[static_cast<std::size_t>(slot)]))) continue;
            const Snapshot before = Current();
            const int beeps = host.beeps;
            Event("wrong card " + std::to_string(slot), [this, slot] { game.Invoke(CardCommand(slot)); });
            if (Current() != before || host.beeps != beeps + 1 || !game.MayMoveStick()) {
                Fail("a card that does not match was not refused with a beep");
            }
            ++stats.wrongCards;
            return;
        }
    }

    void AskForAHint() {
        const Snapshot before = Current();
        Event("hint", [this] { game.Hint(); });
        if (Current() != before || !game.MayMoveStick()) Fail("the hint changed the game");
        ++stats.hints;
    }

    // ---- Moving a stick ----------------------------------------------------------------------

    static std::pair<float, float> Middle(const FigureRow& row) {
        return {static_cast<float>(row[X1] + row[X2]) / 2, static_cast<float>(row[Y1] + row[Y2]) / 2};
    }

    // A point of the cell whose left or top edge the place is, nearer to that edge.
    static std::pair<float, float> ClickFor(const FigureRow& place) {
        const bool lying = place[X1] != place[X2];
        return {static_cast<float>(place[X1] + (lying ? 250 : 100)), static_cast<float>(place[Y1] + (lying ? 100 : 250))};
    }

    static bool OnBoard(std::pair<float, float> point) {
        return point.first >= 0 && point.first <= static_cast<float>(kBoardWidth) && point.second >= 0 &&
               point.second <= static_cast<float>(kBoardHeight);
    }

    static FigureRow PlaceAt(int x1, int y1, bool lying) {
        return {static_cast<int16_t>(x1), static_cast<int16_t>(x1 + (lying ? kGridStep : 0)), static_cast<int16_t>(y1),
                static_cast<int16_t>(y1 + (lying ? 0 : kGridStep))};
    }

    // Places touching the ends of the other sticks, and a few anywhere on the board, in random order.
    std::vector<FigureRow> Targets(const Figure& figure, std::size_t stick, std::size_t limit = kTargetsPerStick) {
        std::vector<FigureRow> targets;
        for (std::size_t other = 0; other < kSticks; ++other) {
            if (other == stick) continue;
            for (auto [x, y] : {std::pair{figure[other][X1], figure[other][Y1]}, {figure[other][X2], figure[other][Y2]}}) {
                targets.push_back(PlaceAt(x - kGridStep, y, true));
                targets.push_back(PlaceAt(x, y, true));
                targets.push_back(PlaceAt(x, y - kGridStep, false));
                targets.push_back(PlaceAt(x, y, false));
            }
        }
        for (int i = 0; i < 2; ++i) targets.push_back(PlaceAt(Pick(10) * kGridStep, Pick(10) * kGridStep, Chance(0.5)));
        std::shuffle(targets.begin(), targets.end(), choices_);
        targets.erase(std::remove_if(targets.begin(), targets.end(),
                                     [](const FigureRow& place) { return !OnBoard(ClickFor(place)); }),
                      targets.end());
        if (targets.size() > limit) targets.resize(limit);
        return targets;
    }

    // The rules of a placement, apart from the game's own code.
    static bool Legal(const Figure& figure, std::size_t stick, const FigureRow& place) {
        if (std::find(figure.begin(), figure.end(), place) != figure.end()) return false;
        Figure moved = figure;
        moved[stick] = place;
        return CheckCandidateConnected(moved);
    }

    void Click(std::string_view name, std::pair<float, float> point) {
        Event(name, [this, point] { game.ClickBoard(MouseButton::Left, point.first, point.second); });
    }

    // A move after which a card can be played, if the figure has one: its stick and place.
    std::optional<std::pair<std::size_t, FigureRow>> PlayableMove(const Figure& figure) {
        for (std::size_t stick = 0; stick < kSticks; ++stick) {
            for (const FigureRow& place : Targets(figure, stick, SIZE_MAX)) {
                Figure moved = figure;
                moved[stick] = place;
                if (Legal(figure, stick, place) && MatchesTurned(moved)) return std::pair{stick, place};
            }
        }
        return std::nullopt;
    }

    // Mostly the playable move when there is one; otherwise sticks and places tried at random.
    bool MoveAStick() {
        const Figure figure = BoardFigure();
        if (Chance(0.8)) {
            if (const auto move = PlayableMove(figure)) return TryStick(move->first, {move->second});
        }
        std::array<std::size_t, kSticks> sticks{0, 1, 2, 3, 4};
        std::shuffle(sticks.begin(), sticks.end(), choices_);
        for (std::size_t stick : sticks) {
            if (TryStick(stick, Targets(figure, stick))) return true;
        }
        return false;
    }

    // Selects the stick and clicks the places in turn until one takes it; else releases it.
    bool TryStick(std::size_t stick, const std::vector<FigureRow>& places) {
        const Figure before = BoardFigure();
        Click("select", Middle(before[stick]));
        if (game.SelectedStick() != static_cast<int>(stick)) {
            Fail("a click on the middle of stick " + std::to_string(stick) + " did not select it");
        }
        for (const FigureRow& place : places) {
            const bool legal = Legal(before, stick, place);
            Click("place", ClickFor(place));
            const bool moved = !game.MayMoveStick();
            if (moved != legal) Fail(legal ? "a legal move was refused" : "a move against the rules was made");
            if (!moved) {
                ++stats.refusedMoves;
                continue;
            }
            Figure expected = before;
            expected[stick] = place;
            if (BoardFigure() != expected) Fail("the stick did not land where it was put");
            if (!game.screen()[CommandId::Pass].enabled) Fail("PASS stayed disabled after a move");
            undoTo_ = before;
            ++stats.moves;
            return true;
        }
        Click("cancel", Middle(before[stick]));
        if (game.SelectedStick() != kNoStick) Fail("a second click on the selected stick did not release it");
        return false;
    }

    void Undo() {
        Event("undo", [this] { game.Invoke(CommandId::Undo); });
        if (BoardFigure() != undoTo_ || !game.MayMoveStick() || game.screen()[CommandId::Pass].enabled) {
            Fail("the undo did not restore the figure and the turn");
        }
        ++stats.undos;
    }

    // No stick found a place: a timed game lets the clock decide, an untimed one is given up.
    void StuckWithoutAMove() {
        if (Timed()) return RunOutTheClock();
        givenUp_ = true;
    }

    // ---- Clock -------------------------------------------------------------------------------

    void Pause() {
        const Screen& screen = game.screen();
        Event("pause", [this] { game.TogglePause(); });
        if (screen.playClockTicks.running || screen.caption != text::kPausedCaption) Fail("the pause did not stop the clock");
        host.clock += 1 + Pick(120);
        Event("resume", [this] { game.TogglePause(); });
        if (!screen.playClockTicks.running || screen.caption != text::kAppTitle) {
            Fail("the resume did not start the clock");
        }
        ++stats.pauses;
    }

    void RunOutTheClock() {
        const std::size_t messages = host.messages.size();
        const int16_t cards = PlayerCards();
        const bool cardDue = game.cards().DeckCount() > 1;
        const int32_t limit = game.clock().Limit();
        for (int tick = 0; tick <= limit + 1 && !TimedOutSince(messages); ++tick) Tick();
        if (!TimedOutSince(messages)) Fail("the play outlasted its limit of " + std::to_string(limit) + " s");
        if (PlayerCards() != cards + (cardDue ? 1 : 0)) Fail("the time-out did not give the card due");
        ++stats.timeOuts;
    }

    // ---- Saved game --------------------------------------------------------------------------

    static Snapshot SnapshotOf(const SavedGame& position) {
        const auto cardsOf = [](const Hand& hand, int16_t count) {
            return std::vector<Figure>(hand.begin(), hand.begin() + std::clamp<int>(count, 0, kHandCapacity));
        };
        Snapshot snapshot;
        snapshot.playerHand = cardsOf(position.PlayerHand, position.PlayerCardCount);
        snapshot.computerHand = cardsOf(position.ComputerHand, position.ComputerCardCount);
        snapshot.deckCount = position.DeckCount;
        snapshot.discardCount = position.DiscardCount;
        snapshot.shapeUsed = position.ShapeUsed;
        snapshot.board = position.BoardFigure;
        return snapshot;
    }

    Snapshot Current() const { return SnapshotOf(game.Position()); }

    // The saved game as the file holds it, with when it was saved: with a shared file, another
    // run's save may have replaced this run's.
    struct SaveOfFile {
        Snapshot position;
        std::string date, time;

        bool operator==(const SaveOfFile&) const = default;
    };
    std::optional<SaveOfFile> SaveInFile() const {
        SavedGame saved;
        if (!ReadSavedGame(profile, saved)) return std::nullopt;
        return SaveOfFile{SnapshotOf(saved), saved.DateText, saved.TimeText};
    }

    void Save() {
        const Snapshot now = Current();
        Event("save", [this] { game.SaveGame(); });
        if (host.LastMessage() != text::kGameSaved || !game.screen()[CommandId::LoadGame].enabled) {
            Fail("the save failed: " + host.LastMessage());
        }
        saved_ = now;
        ++stats.saves;
    }

    void Load() {
        CheckReplay();  // the game that the load gives up
        if (Chance(0.2)) {
            const Snapshot now = Current();
            host.answers.push_back(Answer::No);
            Event("load declined", [this] { game.LoadSavedGame(); });
            if (!host.answers.empty() || Current() != now || !Running()) Fail("declining the load changed the game");
            ++stats.declinedLoads;
            return;
        }
        const std::optional<SaveOfFile> before = SaveInFile();
        Event("load", [this] {
            game.LoadSavedGame();
            StartTracking();
        });
        if (!std::string_view(host.LastMessage()).starts_with("The game from ")) Fail("the load failed: " + host.LastMessage());
        // The load writes the file itself, counting the game it ends, but that leaves the saved game
        // as it was; when the saved game changed, another run saved during the load, and which save
        // the load took is not known here.
        if (shared_ && (!before || SaveInFile() != before)) {
            ++stats.racedLoads;
            ++stats.loads;
            return;
        }
        const Snapshot& expected = shared_ ? before->position : *saved_;
        const Snapshot loaded = Current();
        if (loaded.playerHand != expected.playerHand || loaded.computerHand != expected.computerHand) {
            Fail("the loaded hands differ from the saved ones");
        }
        if (loaded.board != expected.board) {
            Fail("the loaded board " + WriteFigureRecord(loaded.board) + " differs from the saved " +
                 WriteFigureRecord(expected.board));
        }
        if (loaded != expected) Fail("the loaded deck differs from the saved one");
        ++stats.loads;
    }

    // ---- Top-ten list ------------------------------------------------------------------------

    // Plays the part of the scores window after the player's win.
    void EnterScore() {
        ScoresDialog dialog(game);
        if (dialog.Qualifies) {
            dialog.Initials.text = std::string(1, static_cast<char>('a' + Pick(26))) + " ";
            const std::string entry = ScoreEntry(game.clock().ElapsedSeconds(), game.ShapesMatched(), host.Today(),
                                                 ScoreInitials(dialog.Initials.text));
            if (dialog.Confirm()) Fail("the top-ten window closed without recording the initials");
            ++stats.scoresEntered;
            const bool recorded = std::find(dialog.List.begin(), dialog.List.end(), entry) != dialog.List.end();
            if (printScores_ && recorded) std::cout << "SCORE " << ScoreRecordForm(entry) << std::endl;
        }
        if (!dialog.Confirm()) Fail("the top-ten window did not close");
        const std::vector<std::string> list = LoadScoreList(profile);
        if (list.empty() && dialog.Qualifies) Fail("the recorded score is not in the file");
        if (list.size() > static_cast<std::size_t>(kTopTen) || !std::is_sorted(list.begin(), list.end())) {
            Fail("the top-ten list in the file is longer than ten or out of order");
        }
    }

    // ---- Invariants --------------------------------------------------------------------------

    // Where every shape is now, by the cards in the hands and the flags of the deck.
    std::array<Place, kShapeTableRows> Places() const {
        const std::array<bool, kShapeTableRows>& used = game.cards().ShapeUsed();
        std::array<Place, kShapeTableRows> places{};
        for (int k = 0; k < game.shapes().NumShapes; ++k) {
            places[static_cast<std::size_t>(k)] = used[static_cast<std::size_t>(k)] ? Place::Gone : Place::Deck;
        }
        LocateHand(game.cards().HandOf(Side::Player), PlayerCards(), Place::Player, places);
        LocateHand(game.cards().HandOf(Side::Computer), ComputerCards(), Place::Computer, places);
        return places;
    }

    void LocateHand(const Hand& hand, int count, Place side, std::array<Place, kShapeTableRows>& places) const {
        const ShapeTable& table = game.shapes();
        const auto first = table.Shapes.begin();
        const auto last = table.Shapes.begin() + table.NumShapes;
        for (int card = 0; card < count; ++card) {
            const Figure& figure = hand[static_cast<std::size_t>(card)];
            const auto shape = std::find(first, last, figure);
            if (shape == last) Fail("a card that is no shape of the table: " + WriteFigureRecord(figure));
            const auto k = static_cast<std::size_t>(shape - first);
            if (!game.cards().ShapeUsed()[k]) {
                Fail("shape " + std::to_string(k) + " is in a hand but not marked as dealt");
            }
            if (places[k] != Place::Gone) Fail("shape " + std::to_string(k) + " is held twice");
            places[k] = side;
        }
    }

    void StartTracking() {
        places_ = Places();
        used_ = game.cards().ShapeUsed();
    }

    void Check() {
        if (PlayerCards() < 0 || PlayerCards() > kHandCapacity || ComputerCards() < 0 ||
            ComputerCards() > kHandCapacity) {
            Fail("a hand of " + std::to_string(PlayerCards()) + " or " + std::to_string(ComputerCards()) + " cards");
        }
        if (!Running()) return;
        CheckShapes();
        CheckCounts();
        CheckBoard();
        CheckCardRow();
    }

    // No shape twice in a game: a shape leaves the deck once, into one hand, and a played card
    // stays played.
    void CheckShapes() {
        const std::array<Place, kShapeTableRows> places = Places();
        const std::array<bool, kShapeTableRows>& used = game.cards().ShapeUsed();
        for (std::size_t k = 0; k < static_cast<std::size_t>(game.shapes().NumShapes); ++k) {
            if (used_[k] && !used[k]) Fail("shape " + std::to_string(k) + " went back into the deck");
            const Place was = places_[k], is = places[k];
            const bool allowed = was == is || was == Place::Deck || is == Place::Gone;
            if (!allowed) Fail("shape " + std::to_string(k) + " came back or changed hands");
        }
        places_ = places;
        used_ = used;
    }

    // The game publishes only what changed since its last publish: the screen must still be the
    // one drawn from scratch.
    void CheckScreenDrawnAnew() {
        Screen fresh;
        Present(game.Shown(), fresh);
        if (!(fresh == game.screen())) Fail("the screen differs from one drawn from scratch");
    }

    // The cards conserved and the figure whole, then the counters as they show.
    void CheckCounts() {
        if (const std::string problem = GameInvariantProblem(game); !problem.empty()) Fail(problem);
        const Cards& cards = game.cards();
        const Screen& screen = game.screen();
        const std::array<std::pair<const Label*, int>, 4> counters{{{&screen.deckCount, cards.DeckCount()},
                                                                    {&screen.playerCardCount, PlayerCards()},
                                                                    {&screen.computerCardCount, ComputerCards()},
                                                                    {&screen.discardCount, cards.DiscardCount()}}};
        for (const auto& [label, value] : counters) {
            if (label->text == Counter(value)) continue;
            // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about literal + string here.
            std::string what = "a counter shows \"";
            what += label->text;
            what += "\" for " + std::to_string(value);
            Fail(what);
        }
    }

    void CheckBoard() {
        const Figure& figure = BoardFigure();
        if (!std::all_of(figure.begin(), figure.end(), OnGrid)) Fail("a stick off the grid: " + WriteFigureRecord(figure));
        if (!CheckCandidateConnected(figure)) Fail("the figure on the board fell apart: " + WriteFigureRecord(figure));
    }

    void CheckCardRow() {
        const int shown = std::min<int>(PlayerCards(), kCardRowSize);
        for (int slot = 0; slot < kCardRowSize; ++slot) {
            const CardPicture& card = game.screen().cardRow[static_cast<std::size_t>(slot)];
            if (card.visible != (slot < shown) || card.enabled != (slot < shown)) {
                Fail("card slot " + std::to_string(slot) + " does not show the player's hand of " +
                     std::to_string(PlayerCards()));
            }
        }
    }
};

// A settings file of the run's own, removed at the end unless a violation leaves it to be read;
// or the file given, used as it is and left.
class RunDirectory {
public:
    explicit RunDirectory(fs::path given) : given_(std::move(given)) {
        if (!given_.empty()) return;
        std::string pattern = (ScratchParent() / "zendrix-soak-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory for the run");
        path_ = pattern;
        fs::copy_file(ZENDRIX_SHIPPED_INI, Settings());
        fs::permissions(Settings(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    }
    ~RunDirectory() {
        std::error_code ignored;
        if (!keep && given_.empty()) fs::remove_all(path_, ignored);
    }
    RunDirectory(const RunDirectory&) = delete;
    RunDirectory& operator=(const RunDirectory&) = delete;

    fs::path Settings() const { return given_.empty() ? path_ / "zendrix.INI" : given_; }
    bool keep = false;

private:
    fs::path given_;
    fs::path path_;
};

struct Arguments {
    int games = 100;
    uint32_t seed = 1;
    fs::path settings;  // empty: a copy of the run's own
    bool printScores = false;
    bool checkScreen = false;
    bool help = false;
    std::optional<std::pair<ComputerLevel, ComputerLevel>> selfPlay;
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
};

constexpr const char* kUsage =
    "usage: zendrix-soak [--games N] [--seed S] [--settings FILE] [--print-scores] [--check-screen]\n"
    "       zendrix-soak --self-play A B [--games N] [--seed S] [--jobs J]\n"
    "           (A, B: beginner, standard, expert, master; J: threads, by default one for each core)\n"
    "       zendrix-soak --help\n";

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--help" || name == "-h") {
            arguments.help = true;
            --i;  // a flag without a value
            continue;
        }
        if (name == "--print-scores" || name == "--check-screen") {
            (name == "--print-scores" ? arguments.printScores : arguments.checkScreen) = true;
            --i;  // a flag without a value
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        if (name == "--self-play") {
            const std::optional<ComputerLevel> a = ParseLevel(argv[i + 1]);
            const std::optional<ComputerLevel> b = i + 2 < argc ? ParseLevel(argv[i + 2]) : std::nullopt;
            if (!a || !b) return std::nullopt;
            arguments.selfPlay = std::pair{*a, *b};
            ++i;  // two values
            continue;
        }
        if (name == "--settings") {
            arguments.settings = argv[i + 1];  // the system's bytes, as given
            continue;
        }
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--games" && value > 0) {
            arguments.games = static_cast<int>(value);
        } else if (name == "--seed" && value >= 0) {
            arguments.seed = static_cast<uint32_t>(value);
        } else if (name == "--jobs" && value > 0) {
            arguments.jobs = static_cast<int>(std::min(value, 1024L));
        } else {
            return std::nullopt;
        }
    }
    return arguments;
}

void Report(const Stats& s) {
    std::cout << "zendrix-soak: " << s.games << " games: " << s.playerWins << " won by the player, " << s.computerWins
              << " by the computer, " << s.leftUnfinished << " left unfinished; " << s.events << " events, " << s.cardsPlayed
              << " cards played, " << s.wrongCards << " wrong cards refused, " << s.hints << " hints, " << s.moves
              << " moves ("
              << s.refusedMoves << " refused), " << s.undos << " undone, " << s.passes << " passes, " << s.pauses
              << " pauses, " << s.timeOuts << " time-outs, " << s.saves << " saves, " << s.loads << " loads ("
              << s.declinedLoads << " declined"
              << (s.racedLoads > 0 ? ", " + std::to_string(s.racedLoads) + " raced another run's save" : std::string())
              << "), " << s.scoresEntered << " scores entered; every invariant held\n";
}

void ReportStatistics(const std::array<LevelStatistics, kLevelCount>& tally) {
    for (const ComputerLevel level : kAllLevels) {
        const LevelStatistics& s = tally[LevelIndex(level)];
        if (s.played == 0) continue;
        std::cout << "STATISTICS " << LevelWord(level) << ": played=" << s.played << " won=" << s.won
                  << " lost=" << s.lost << " lost_after_timeout=" << s.lostAfterTimeOut << " given_up=" << s.givenUp
                  << '\n';
    }
}

int RunSelfPlay(ComputerLevel a, ComputerLevel b, const Arguments& arguments) {
    const ShapeTable shapes = LoadShapeTable(Profile(ZENDRIX_SHIPPED_INI));
    const SelfPlayTally tally = PlaySelfGames(a, b, shapes, arguments.games, arguments.seed, arguments.jobs);
    std::cout << "SELFPLAY " << LevelWord(a) << '=' << tally.firstWins << ' ' << LevelWord(b) << '='
              << tally.secondWins << '\n';
    if (tally.unfinished > 0) std::cout << "UNFINISHED " << tally.unfinished << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    if (arguments->help) {
        std::cout << kUsage;
        return 0;
    }
    if (arguments->selfPlay) return RunSelfPlay(arguments->selfPlay->first, arguments->selfPlay->second, *arguments);
    IgnoreFileSizeSignal();  // a write past a size limit fails instead of ending the run
    RunDirectory directory(arguments->settings);
    Soak soak(arguments->seed, directory.Settings(), !arguments->settings.empty(), arguments->printScores,
              arguments->checkScreen);
    try {
        soak.Run(arguments->games);
    } catch (const Violation& violation) {
        directory.keep = true;
        std::cerr << "zendrix-soak: seed " << arguments->seed << ", " << soak.Where() << ": " << violation.what
                  << "\nThe settings file of the run is left in " << directory.Settings() << '\n';
        return 1;
    }
    Report(soak.stats);
    ReportStatistics(soak.tally);
    return 0;
}
