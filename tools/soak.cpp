// zendrix-soak: whole games through the game's handlers, a scripted player against the computer,
// with the game's invariants checked after every event. The first violation ends the run with a
// message naming the game and the event, and exit status 1.
//
//   zendrix-soak [--games N] [--seed S] [--settings FILE] [--print-scores]
//
// The player plays a card when the figure, turned or mirrored with the Rotate, H-flip and V-flip
// buttons, shows one; otherwise it moves one stick by two board clicks and passes. Now and then
// it clicks a card that does not match, pauses, takes its move back, saves, loads an earlier
// save (or declines to), enters its initials in the top-ten list, and in timed games lets the
// clock run out. Each run plays on its own copy of the shipped settings file, or with --settings
// on FILE itself, which several runs may share; --print-scores prints each top-ten record the
// run entered, as written: SCORE <record>.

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
#include <vector>

#include "game/board.h"
#include "core/figure.h"
#include "game/game.h"
#include "game/scores_dialog.h"
#include "headless/scripted_host.h"
#include "storage/profile.h"
#include "storage/scores.h"
#include "storage/settings.h"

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
    int games = 0, playerWins = 0, computerWins = 0, unfinished = 0;
    long events = 0;
    int cardsPlayed = 0, wrongCards = 0, passes = 0, moves = 0, refusedMoves = 0, undos = 0;
    int pauses = 0, timeOuts = 0, saves = 0, loads = 0, declinedLoads = 0, scoresEntered = 0;
};

class Soak {
public:
    Soak(uint32_t seed, const fs::path& settings, bool printScores)
        : host(seed), profile(settings), game(host, profile), choices_(seed ^ 0x5eed5eedU), printScores_(printScores) {
        host.onDialog = [this](Dialog dialog) {
            if (dialog == Dialog::Scores) EnterScore();
        };
    }

    void Run(int games) {
        Event("start-up", [this] { game.Timer3_Timer(); });
        if (!game.WindowShown) Fail("the game did not start: " + host.LastMessage());
        for (game_ = 1; game_ <= games; ++game_) PlayGame();
    }

    std::string Where() const {
        return "game " + std::to_string(game_) + ", event " + std::to_string(stats.events) + " (" + event_ + ")";
    }

    Stats stats;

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
    bool printScores_ = false;

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(choices_) < p; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choices_); }

    template <typename Handler>
    void Event(std::string_view name, Handler handler) {
        ++stats.events;
        event_ = name;
        handler();
        Check();
    }

    bool Running() const { return game.GameInProgress && game.Winner == 0; }
    bool Timed() const { return game.TimeLimit != 0; }

    // ---- One game ---------------------------------------------------------------------------

    void PlayGame() {
        ++stats.games;
        host.messages.clear();  // what a game said is read only within it
        host.dialogs.clear();
        ChooseOptions();
        Event("deal", [this] {
            game.Menu_Deal_Click();
            StartTracking();
        });
        if (!Running()) Fail("the deal did not start a game");
        givenUp_ = false;
        for (int turn = 0; turn < kMaxPlayerTurns && Running() && !givenUp_; ++turn) PlayerTurn();
        if (Running()) {
            ++stats.unfinished;
        } else if (game.Winner == 1) {
            ++stats.playerWins;
        } else {
            ++stats.computerWins;
        }
        for (int tick = 0; tick < 3 && game.Timer4.enabled; ++tick) Event("banner", [this] { game.Timer4_Timer(); });
    }

    // Options as the menus and the time-limit dialog write them, read as at start-up.
    void ChooseOptions() {
        WriteTimer(profile, Chance(0.3) ? std::to_string(3 + Pick(38)) : "0");
        WriteWatch(profile, Chance(0.1));
        game.ApplyOptions();
    }

    void PlayerTurn() {
        if (!game.MayMoveStick || game.Button_Pass.enabled || !game.Timer1.enabled) {
            Fail("the player's turn did not begin afresh");
        }
        if (Timed() && Chance(0.1)) Pause();
        if (game.Menu_Save.enabled && Chance(0.08)) Save();
        if (saved_ && Chance(0.05)) return Load();
        if (Timed() && Chance(0.05)) return RunOutTheClock();
        if (Think()) return;
        if (Chance(0.05)) ClickWrongCard();
        if (PlayMatchingCard()) return;
        if (!MoveAStick()) return StuckWithoutAMove();
        if (Chance(0.15)) {
            Undo();
            if (!MoveAStick()) return StuckWithoutAMove();
        }
        if (PlayMatchingCard()) return;
        ++stats.passes;
        Event("pass", [this] { game.Button_Pass_Click(); });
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
            if (game.Timer1.enabled) game.Timer1_Timer();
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
        const int shown = std::min<int>(game.PlayerCardCount, CardRowSize);
        for (int slot = 0; slot < shown; ++slot) {
            if (FiguresEqual(normal, Normal(game.PlayerHand[static_cast<std::size_t>(slot)]))) return slot;
        }
        return -1;
    }
    int MatchingCard() const { return MatchingCard(game.board.ToFigure()); }

    // Some card matches the figure in one of the eight orientations the buttons reach.
    bool MatchesTurned(Figure figure) const {
        for (int orientation = 0; orientation < 8; ++orientation) {
            if (orientation == 4) MirrorTopBottom(figure, game.board.BoardHeight);
            if (MatchingCard(figure) >= 0) return true;
            QuarterTurn(figure, game.board.BoardWidth);
        }
        return false;
    }

    // Tries the eight orientations the three buttons reach, each against the shown cards.
    bool PlayMatchingCard() {
        const bool mirrorLeftRight = Chance(0.5);
        for (int orientation = 0; orientation < 8; ++orientation) {
            if (orientation > 0) Event("rotate", [this] { game.Button_Rotate_Click(); });
            if (orientation == 4) {
                if (mirrorLeftRight) {
                    Event("H-flip", [this] { game.Button_HFlip_Click(); });
                } else {
                    Event("V-flip", [this] { game.Button_VFlip_Click(); });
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
        const int16_t before = game.PlayerCardCount;
        Event("card " + std::to_string(slot), [this, slot] { game.CARD_Click(slot); });
        if (game.PlayerCardCount != before - 1) Fail("the matching card " + std::to_string(slot) + " was refused");
        ++stats.cardsPlayed;
    }

    void ClickWrongCard() {
        const Figure board = Normal(game.board.ToFigure());
        const int shown = std::min<int>(game.PlayerCardCount, CardRowSize);
        for (int slot = 0; slot < shown; ++slot) {
            if (FiguresEqual(board, Normal(game.PlayerHand[static_cast<std::size_t>(slot)]))) continue;
            const Snapshot before = Current();
            const int beeps = host.beeps;
            Event("wrong card " + std::to_string(slot), [this, slot] { game.CARD_Click(slot); });
            if (Current() != before || host.beeps != beeps + 1 || !game.MayMoveStick) {
                Fail("a card that does not match was not refused with a beep");
            }
            ++stats.wrongCards;
            return;
        }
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

    bool OnBoard(std::pair<float, float> point) const {
        return point.first >= 0 && point.first <= static_cast<float>(game.board.BoardWidth) && point.second >= 0 &&
               point.second <= static_cast<float>(game.board.BoardHeight);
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
                                     [this](const FigureRow& place) { return !OnBoard(ClickFor(place)); }),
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
        Event(name, [this, point] { game.Form_MouseDown(MouseButton::Left, point.first, point.second); });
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
        const Figure figure = game.board.ToFigure();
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
        const Figure before = game.board.ToFigure();
        Click("select", Middle(before[stick]));
        if (game.SelectedStick != static_cast<int>(stick) + 1) {
            Fail("a click on the middle of stick " + std::to_string(stick) + " did not select it");
        }
        for (const FigureRow& place : places) {
            const bool legal = Legal(before, stick, place);
            Click("place", ClickFor(place));
            const bool moved = !game.MayMoveStick;
            if (moved != legal) Fail(legal ? "a legal move was refused" : "a move against the rules was made");
            if (!moved) {
                ++stats.refusedMoves;
                continue;
            }
            Figure expected = before;
            expected[stick] = place;
            if (game.board.ToFigure() != expected) Fail("the stick did not land where it was put");
            if (!game.Button_Pass.enabled) Fail("PASS stayed disabled after a move");
            undoTo_ = before;
            ++stats.moves;
            return true;
        }
        Click("cancel", Middle(before[stick]));
        if (game.SelectedStick != 0) Fail("a second click on the selected stick did not release it");
        return false;
    }

    void Undo() {
        Event("undo", [this] { game.Button_Undo_Click(); });
        if (game.board.ToFigure() != undoTo_ || !game.MayMoveStick || game.Button_Pass.enabled) {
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
        Event("pause", [this] { game.Menu_Pause_Click(); });
        if (game.Timer1.enabled || game.Caption != std::string(AppTitle) + " - Paused") Fail("the pause did not stop the clock");
        host.clock += 1 + Pick(120);
        Event("resume", [this] { game.Menu_Pause_Click(); });
        if (!game.Timer1.enabled || game.Caption != AppTitle) Fail("the resume did not start the clock");
        ++stats.pauses;
    }

    void RunOutTheClock() {
        const std::size_t messages = host.messages.size();
        const int16_t cards = game.PlayerCardCount;
        const bool cardDue = game.DeckCount > 1;
        for (int tick = 0; tick <= game.TimeLimit + 1 && !TimedOutSince(messages); ++tick) Tick();
        if (!TimedOutSince(messages)) Fail("the play outlasted its limit of " + std::to_string(game.TimeLimit) + " s");
        if (game.PlayerCardCount != cards + (cardDue ? 1 : 0)) Fail("the time-out did not give the card due");
        ++stats.timeOuts;
    }

    // ---- Saved game --------------------------------------------------------------------------

    Snapshot Current() const {
        Snapshot now;
        now.playerHand.assign(game.PlayerHand.begin(), game.PlayerHand.begin() + std::clamp<int>(game.PlayerCardCount, 0, kHandCapacity));
        now.computerHand.assign(game.ComputerHand.begin(),
                                game.ComputerHand.begin() + std::clamp<int>(game.ComputerCardCount, 0, kHandCapacity));
        now.deckCount = game.DeckCount;
        now.discardCount = game.DiscardCount;
        now.shapeUsed = game.ShapeUsed;
        now.board = game.board.ToFigure();
        return now;
    }

    void Save() {
        const Snapshot now = Current();
        Event("save", [this] { game.Menu_Save_Click(); });
        if (host.LastMessage() != "The current game has been saved." || !game.Menu_Load.enabled) {
            Fail("the save failed: " + host.LastMessage());
        }
        saved_ = now;
        ++stats.saves;
    }

    void Load() {
        if (Chance(0.2)) {
            const Snapshot now = Current();
            host.answers.push_back(Answer::No);
            Event("load declined", [this] { game.Menu_Load_Click(); });
            if (!host.answers.empty() || Current() != now || !Running()) Fail("declining the load changed the game");
            ++stats.declinedLoads;
            return;
        }
        Event("load", [this] {
            game.Menu_Load_Click();
            StartTracking();
        });
        if (!std::string_view(host.LastMessage()).starts_with("The game from ")) Fail("the load failed: " + host.LastMessage());
        const Snapshot loaded = Current();
        if (loaded.playerHand != saved_->playerHand || loaded.computerHand != saved_->computerHand) {
            Fail("the loaded hands differ from the saved ones");
        }
        if (loaded.board != saved_->board) {
            Fail("the loaded board " + WriteFigureRecord(loaded.board) + " differs from the saved " +
                 WriteFigureRecord(saved_->board));
        }
        if (loaded != *saved_) Fail("the loaded deck differs from the saved one");
        ++stats.loads;
    }

    // ---- Top-ten list ------------------------------------------------------------------------

    // Plays the part of the scores window after the player's win.
    void EnterScore() {
        ScoresDialog dialog(game);
        if (dialog.Qualifies) {
            dialog.NameText.text = std::string(1, static_cast<char>('a' + Pick(26))) + " ";
            const std::string entry =
                ScoreEntry(game.ElapsedSeconds, game.ShapesMatched, host.Today(), ScoreInitials(dialog.NameText.text));
            if (dialog.ButtonOK_Click()) Fail("the top-ten window closed without recording the initials");
            ++stats.scoresEntered;
            const bool recorded = std::find(dialog.List1.begin(), dialog.List1.end(), entry) != dialog.List1.end();
            if (printScores_ && recorded) std::cout << "SCORE " << ScoreRecordForm(entry) << std::endl;
        }
        if (!dialog.ButtonOK_Click()) Fail("the top-ten window did not close");
        const std::vector<std::string> list = LoadScoreList(profile);
        if (list.empty() && dialog.Qualifies) Fail("the recorded score is not in the file");
        if (list.size() > static_cast<std::size_t>(kTopTen) || !std::is_sorted(list.begin(), list.end())) {
            Fail("the top-ten list in the file is longer than ten or out of order");
        }
    }

    // ---- Invariants --------------------------------------------------------------------------

    // Where every shape is now, by the cards in the hands and the flags of the deck.
    std::array<Place, kShapeTableRows> Places() const {
        std::array<Place, kShapeTableRows> places{};
        for (int k = 0; k < game.shapes.NumShapes; ++k) {
            places[static_cast<std::size_t>(k)] = game.ShapeUsed[static_cast<std::size_t>(k)] ? Place::Gone : Place::Deck;
        }
        LocateHand(game.PlayerHand, game.PlayerCardCount, Place::Player, places);
        LocateHand(game.ComputerHand, game.ComputerCardCount, Place::Computer, places);
        return places;
    }

    void LocateHand(const Hand& hand, int count, Place side, std::array<Place, kShapeTableRows>& places) const {
        for (int card = 0; card < count; ++card) {
            const Figure& figure = hand[static_cast<std::size_t>(card)];
            const auto shape = std::find(game.shapes.Shapes.begin(), game.shapes.Shapes.begin() + game.shapes.NumShapes, figure);
            if (shape == game.shapes.Shapes.begin() + game.shapes.NumShapes) Fail("a card that is no shape of the table: " + WriteFigureRecord(figure));
            const auto k = static_cast<std::size_t>(shape - game.shapes.Shapes.begin());
            if (!game.ShapeUsed[k]) Fail("shape " + std::to_string(k) + " is in a hand but not marked as dealt");
            if (places[k] != Place::Gone) Fail("shape " + std::to_string(k) + " is held twice");
            places[k] = side;
        }
    }

    void StartTracking() {
        places_ = Places();
        used_ = game.ShapeUsed;
    }

    void Check() {
        if (game.PlayerCardCount < 0 || game.PlayerCardCount > kHandCapacity || game.ComputerCardCount < 0 ||
            game.ComputerCardCount > kHandCapacity) {
            Fail("a hand of " + std::to_string(game.PlayerCardCount) + " or " + std::to_string(game.ComputerCardCount) + " cards");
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
        for (std::size_t k = 0; k < static_cast<std::size_t>(game.shapes.NumShapes); ++k) {
            if (used_[k] && !game.ShapeUsed[k]) Fail("shape " + std::to_string(k) + " went back into the deck");
            const Place was = places_[k], is = places[k];
            const bool allowed = was == is || was == Place::Deck || is == Place::Gone;
            if (!allowed) Fail("shape " + std::to_string(k) + " came back or changed hands");
        }
        places_ = places;
        used_ = game.ShapeUsed;
    }

    void CheckCounts() {
        const auto used = std::count(game.ShapeUsed.begin(), game.ShapeUsed.begin() + game.shapes.NumShapes, true);
        const auto undealt = game.shapes.NumShapes - used;
        if (game.DeckCount != undealt + 1 && !(game.DeckCount == 0 && undealt == 0)) {
            Fail("\"In deck\" is " + std::to_string(game.DeckCount) + " with " + std::to_string(undealt) + " shapes undealt");
        }
        if (game.DiscardCount != used - 1 - game.PlayerCardCount - game.ComputerCardCount) {
            Fail("the discards do not add up: " + std::to_string(game.DiscardCount));
        }
        const std::array<std::pair<const Label*, int>, 4> counters{{{&game.CardsRemaining, game.DeckCount},
                                                                    {&game.YourHandRemaining, game.PlayerCardCount},
                                                                    {&game.MyHandRemaining, game.ComputerCardCount},
                                                                    {&game.Discards, game.DiscardCount}}};
        for (const auto& [label, value] : counters) {
            if (label->text != Counter(value)) Fail("a counter shows \"" + label->text + "\" for " + std::to_string(value));
        }
    }

    void CheckBoard() {
        const Figure figure = game.board.ToFigure();
        if (!std::all_of(figure.begin(), figure.end(), OnGrid)) Fail("a stick off the grid: " + WriteFigureRecord(figure));
        if (!CheckCandidateConnected(figure)) Fail("the figure on the board fell apart: " + WriteFigureRecord(figure));
    }

    void CheckCardRow() {
        const int shown = std::min<int>(game.PlayerCardCount, CardRowSize);
        for (int slot = 0; slot < CardRowSize; ++slot) {
            const CardPicture& card = game.CARD[static_cast<std::size_t>(slot)];
            if (card.visible != (slot < shown) || card.enabled != (slot < shown)) {
                Fail("card slot " + std::to_string(slot) + " does not show the player's hand of " +
                     std::to_string(game.PlayerCardCount));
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
        std::string pattern = (fs::temp_directory_path() / "zendrix-soak-XXXXXX").string();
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
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--print-scores") {
            arguments.printScores = true;
            --i;  // a flag without a value
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        if (name == "--settings") {
            arguments.settings = argv[i + 1];  // the system's bytes, as given
            continue;
        }
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--games" && value > 0) {
            arguments.games = static_cast<int>(value);
        } else if (name == "--seed" && value >= 0) {
            arguments.seed = static_cast<uint32_t>(value);
        } else {
            return std::nullopt;
        }
    }
    return arguments;
}

void Report(const Stats& s) {
    std::cout << "zendrix-soak: " << s.games << " games: " << s.playerWins << " won by the player, " << s.computerWins
              << " by the computer, " << s.unfinished << " given up; " << s.events << " events, " << s.cardsPlayed
              << " cards played, " << s.wrongCards << " wrong cards refused, " << s.moves << " moves ("
              << s.refusedMoves << " refused), " << s.undos << " undone, " << s.passes << " passes, " << s.pauses
              << " pauses, " << s.timeOuts << " time-outs, " << s.saves << " saves, " << s.loads << " loads ("
              << s.declinedLoads << " declined), " << s.scoresEntered << " scores entered; every invariant held\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: zendrix-soak [--games N] [--seed S] [--settings FILE] [--print-scores]\n";
        return 2;
    }
    IgnoreFileSizeSignal();  // a write past a size limit fails instead of ending the run
    RunDirectory directory(arguments->settings);
    Soak soak(arguments->seed, directory.Settings(), arguments->printScores);
    try {
        soak.Run(arguments->games);
    } catch (const Violation& violation) {
        directory.keep = true;
        std::cerr << "zendrix-soak: seed " << arguments->seed << ", " << soak.Where() << ": " << violation.what
                  << "\nThe settings file of the run is left in " << directory.Settings() << '\n';
        return 1;
    }
    Report(soak.stats);
    return 0;
}
