// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games from the deal to either win, played through the handlers only: a player who looks
// for a matching card in every orientation and after every one-stick move, against the computer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/computer/master_player.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Reads the shipped options file whole; ZENDRIX_SHIPPED_INI has to be defined by the build. A file
// that does not open gives an empty string. In ShippedWithOptions find then returns npos and
// substr throws std::out_of_range, so the test fails instead of playing with no shapes.
std::string ShippedIni() {
    std::ifstream file(ZENDRIX_SHIPPED_INI);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces the [Zendrix] section of the shipped file with the given options.
std::string ShippedWithOptions(const std::string& options) {
    // Everything before [Shapes] is dropped, so the options have to bring their own section header
    // and end with a line break, or [Shapes] would run on from their last line.
    const std::string shipped = ShippedIni();
    return options + shipped.substr(shipped.find("[Shapes]"));
}

// A player that takes the first match it meets. It acts through clicks and commands and reads the
// board and hand to decide. It keeps references to the driver and its game, so the driver has to
// outlive it.
class Player {
public:
    explicit Player(GameDriver& driver) : d(driver), g(driver.game) {}

    // One turn: play a card if the figure shows one in some orientation, now or after a move;
    // otherwise move a stick and pass. False when no move was possible.
    bool PlayTurn() {
        if (PlayMatchingCard()) return true;
        bool anyMove = false;
        for (int stick = 0; stick < kSticks; ++stick) {
            for (const auto& [x, y] : Places()) {
                if (!TryMove(stick, x, y)) continue;
                anyMove = true;
                if (PlayMatchingCard()) return true;
                // A turn allows one stick move, so a try that shows no card is taken back before
                // the next one; otherwise the following TryMove could not move anything.
                g.Undo();
            }
        }
        if (!anyMove) return false;
        // The tries above were undone and a pass needs a move first, so the first move that goes
        // through is made again and kept.
        for (int stick = 0; stick < kSticks; ++stick) {
            for (const auto& [x, y] : Places()) {
                if (!TryMove(stick, x, y)) continue;
                g.Pass();
                return true;
            }
        }
        return false;
    }

    int cardsPlayed = 0;

private:
    // Click points that put a stick on every grid edge in and around the figure.
    std::vector<std::pair<float, float>> Places() const {
        // The box is widened by one grid step on each side so that places touching the figure from
        // outside are tried too. With a step of 500, a figure from x 1000 to 2000 gives x 500,
        // 1000, 1500, 2000 and 2500.
        const Bounds box = g.board().FigureBounds();
        std::vector<std::pair<float, float>> places;
        for (int y = box.minY1 - kGridStep; y <= box.maxY2 + kGridStep; y += kGridStep) {
            for (int x = box.minX1 - kGridStep; x <= box.maxX2 + kGridStep; x += kGridStep) {
                if (x < 0 || y < 0 || x > kBoardWidth || y > kBoardHeight) continue;
                // Halfway along the edge and 5 off its line, far from the neighbouring edges: grid
                // point (1000, 1500) gives (1005, 1750) for the upright edge and (1250, 1505) for
                // the lying one.
                places.emplace_back(static_cast<float>(x + 5), static_cast<float>(y + 250));  // upright
                places.emplace_back(static_cast<float>(x + 250), static_cast<float>(y + 5));  // lying
            }
        }
        return places;
    }

    // Selects the stick with one click and places it with a second. True means that the turn's
    // move has been used; after a refused placement the stick is let go again.
    bool TryMove(int stick, float x, float y) {
        const FigureRow& line = g.board().Sticks()[static_cast<std::size_t>(stick)];
        const float midX = static_cast<float>(line[X1] + line[X2]) / 2;
        const float midY = static_cast<float>(line[Y1] + line[Y2]) / 2;
        d.Click(midX, midY);
        if (g.SelectedStick() != stick) return false;
        const int beeps = d.host.beeps;
        d.Click(x, y);
        // Both signs are needed: a beep marks a refused click, and MayMoveStick turning false
        // shows that the stick really moved and was not just let go.
        if (d.host.beeps == beeps && !g.MayMoveStick()) return true;
        // If the stick stayed selected, the next try's first click would be taken as a place for
        // it instead of a selection.
        if (g.SelectedStick() != kNoStick) d.Click(midX, midY);  // cancel
        return false;
    }

    // Tries the eight orientations the buttons give, each against the cards in the row.
    bool PlayMatchingCard() {
        // Four quarter turns bring the figure back to its start and two mirrorings cancel, so a
        // search without a match leaves the shape as it was. A match returns at once, with the
        // figure in the orientation that matched.
        for (int flip = 0; flip < 2; ++flip) {
            for (int turn = 0; turn < 4; ++turn) {
                const int shown = std::min<int>(g.cards().CountOf(Side::Player), kCardRowSize);
                for (int card = 0; card < shown; ++card) {
                    if (!Matches(g.cards().HandOf(Side::Player)[static_cast<std::size_t>(card)])) continue;
                    g.PlayCard(card);
                    ++cardsPlayed;
                    return true;
                }
                g.Rotate();
            }
            g.MirrorLeftRight();
        }
        return false;
    }

    // The player's own eye: the figure and the card are the same shape where they stand.
    bool Matches(Figure card) const {
        // Both figures are copies, since NormalizeFigure changes its argument. It takes out the
        // position on the grid; the orientation still counts.
        Figure board = g.board().Sticks();
        NormalizeFigure(board);
        NormalizeFigure(card);
        return FiguresEqual(board, card);
    }

    GameDriver& d;
    Game& g;
};

// Checks that no card is lost or counted twice. One used shape is in neither hand nor in the
// discards, and the deck count is one above the undealt shapes: with 100 shapes and 40 used, hands
// and discards hold 39 and the deck shows 61, together 100.
void ExpectCountsTellTheTruth(const Game& g) {
    const Cards& cards = g.cards();
    const int used = static_cast<int>(std::count(cards.ShapeUsed().begin(), cards.ShapeUsed().end(), true));
    const int undealt = g.shapes().NumShapes - used;
    EXPECT_EQ(cards.CountOf(Side::Player) + cards.CountOf(Side::Computer) + cards.DiscardCount(), used - 1);
    if (undealt > 0) {
        EXPECT_EQ(cards.DeckCount(), undealt + 1);
    } else {
        EXPECT_LE(cards.DeckCount(), 1);
    }
    EXPECT_GE(cards.DeckCount(), 0);
    // The ending rewrites labels, such as the player's count to "0" without the leading space, so
    // they are compared during play.
    if (!g.GameInProgress()) return;
    const Screen& screen = g.screen();
    EXPECT_EQ(screen.deckCount.text, " " + std::to_string(cards.DeckCount()));
    EXPECT_EQ(screen.playerCardCount.text, " " + std::to_string(cards.CountOf(Side::Player)));
    EXPECT_EQ(screen.computerCardCount.text, " " + std::to_string(cards.CountOf(Side::Computer)));
    EXPECT_EQ(screen.discardCount.text, " " + std::to_string(cards.DiscardCount()));
}

struct Outcome {
    // 0 while nobody has won, 1 for the player, 2 for the computer.
    int16_t winner = 0;
    int turns = 0;
};

Outcome PlayWholeGame(GameDriver& d, Player& player) {
    d.Start();
    d.Deal();
    Outcome outcome;
    // The limit of 300 turns stops a game that does not finish. Then, or when no move is possible,
    // winner stays 0 and the caller's assertion names the seed.
    while (d.game.GameInProgress() && outcome.turns < 300) {
        if (!player.PlayTurn()) break;
        ++outcome.turns;
        ExpectCountsTellTheTruth(d.game);
        // PlayTurn returns after the computer has answered, so it must be the player's turn again:
        // a stick may move, and Pass waits for that move.
        if (d.game.GameInProgress()) {
            EXPECT_TRUE(d.game.MayMoveStick());
            EXPECT_TRUE(d.game.screen().playClockTicks.running);
            EXPECT_FALSE(d.game.screen()[CommandId::Pass].enabled);
            EXPECT_TRUE(d.game.screen()[CommandId::GameMenu].enabled);
            EXPECT_FALSE(d.game.Waiting());
        }
    }
    outcome.winner = static_cast<int16_t>(d.game.Winner());
    return outcome;
}

TEST(WholeGame, EitherSideCanWinAndEachEndingIsComplete) {
    int playerWins = 0, computerWins = 0;
    // Twelve games that end. With the deck used up the simple player above may move the same
    // stick back and forth for ever; such a deal is left for the next seed, at most two of them.
    int ended = 0;
    for (uint32_t seed = 1; ended < 12 && seed <= 14; ++seed) {
        GameDriver d(ShippedWithOptions(Options()), seed);
        Player player(d);
        const Outcome outcome = PlayWholeGame(d, player);
        const Game& g = d.game;
        if (outcome.winner == 0 && g.cards().DeckCount() == 0 && g.GameInProgress()) continue;
        ++ended;
        ASSERT_NE(outcome.winner, 0) << "seed " << seed << " after " << outcome.turns << " turns";
        EXPECT_FALSE(g.GameInProgress());
        EXPECT_FALSE(g.screen().playClockTicks.running);
        EXPECT_TRUE(g.screen().bannerTicks.running);
        EXPECT_FALSE(g.screen()[CommandId::SaveGame].enabled);
        if (outcome.winner == 1) {
            ++playerWins;
            EXPECT_EQ(g.screen().commentLine.text, "You're so good!");
            EXPECT_EQ(g.cards().CountOf(Side::Player), 0);
            EXPECT_EQ(g.ShapesMatched(), player.cardsPlayed);
            EXPECT_EQ(d.host.dialogs, (std::vector<Dialog>{Dialog::Scores, Dialog::Result}));
        } else {
            ++computerWins;
            EXPECT_EQ(g.screen().commentLine.text, "OH BABY! OH BABY!");
            EXPECT_EQ(g.cards().CountOf(Side::Computer), 0);
            EXPECT_EQ(g.Winner(), 2);
            EXPECT_EQ(d.host.dialogs, std::vector<Dialog>{Dialog::Result});
            EXPECT_EQ(g.screen().playerCardCount.text, "0");
        }
        EXPECT_TRUE(d.host.messages.empty()) << d.host.LastMessage();
    }
    EXPECT_EQ(ended, 12);
    EXPECT_GT(playerWins, 0);
    EXPECT_GT(computerWins, 0);
}

TEST(WholeGame, TimedGameWhereThePlayerNeverActsEndsByTimeOuts) {
    GameDriver d(ShippedWithOptions(Options("3")), 5);
    d.Start();
    d.Deal();
    int ticks = 0;
    while (d.game.GameInProgress() && ticks < 3000) {
        d.Tick();
        ++ticks;
        ExpectCountsTellTheTruth(d.game);
    }
    const Game& g = d.game;
    ASSERT_EQ(g.Winner(), 2);
    EXPECT_EQ(g.screen().playClock.text, "00.00.00");
    EXPECT_FALSE(g.screen().playClockTicks.running);
    // Each message marks one used-up limit of 3 seconds, so four messages, for example, must go
    // with 12 elapsed seconds.
    EXPECT_EQ(g.clock().ElapsedSeconds(), static_cast<int32_t>(d.host.messages.size()) * 3);
    for (const auto& message : d.host.messages) EXPECT_EQ(message.text.substr(0, 34), "Sorry. The time limit has expired.");
}

TEST(WholeGame, WatchedComputerTurnShowsItsCountersAndHidesThemAfter) {
    GameDriver d(ShippedWithOptions(Options("0", "YES", "Yes")), 3);
    d.Start();
    d.Deal();
    bool countersShown = false;
    // The counters are hidden again when the turn ends, so they are looked at on each request the
    // game makes to the host, and one sighting is enough.
    d.host.onRequest = [&](const ScriptedHost::Request&) {
        countersShown = countersShown || d.game.screen().watch.placements.visible;
    };
    Player player(d);
    ASSERT_TRUE(player.PlayTurn());
    EXPECT_TRUE(countersShown);
    EXPECT_FALSE(d.game.screen().watch.placements.visible);
    EXPECT_FALSE(d.game.screen().watch.flipsCaption.visible);
}

// The expert's search weighs whole turns and has no places to show: a watched turn of it shows
// no counters and says so in the comment line while it thinks.
TEST(WholeGame, WatchedExpertTurnSaysItsSearchIsNotShown) {
    GameDriver d(ShippedWithOptions(Options("0", "YES", "Yes") + "Computer=Expert\n"), 3);
    d.Start();
    d.Deal();
    bool countersShown = false;
    std::vector<std::string> comments;
    d.host.onRequest = [&](const ScriptedHost::Request&) {
        countersShown = countersShown || d.game.screen().watch.placements.visible;
        comments.push_back(d.game.screen().commentLine.text);
    };
    Player player(d);
    ASSERT_TRUE(player.PlayTurn());
    EXPECT_FALSE(countersShown);
    EXPECT_NE(std::find(comments.begin(), comments.end(), "Hmmm... I'm thinking. (The Expert's search is not shown.)"),
              comments.end());
    EXPECT_EQ(std::find(comments.begin(), comments.end(), "Hmmm... I'm thinking."), comments.end());
}

// The master weighs whole turns in slices: a watched turn of it shows no counters and tells in
// the comment line, slice by slice, how many of its turns it has weighed, ending with all of them.
TEST(WholeGame, WatchedMasterTurnTellsWhatItWeighsSliceBySlice) {
    GameDriver d(ShippedWithOptions(Options("0", "YES", "Yes") + "Computer=Master\n"), 3);
    d.Start();
    d.Deal();
    bool countersShown = false;
    std::vector<std::string> comments;
    d.host.onRequest = [&](const ScriptedHost::Request&) {
        countersShown = countersShown || d.game.screen().watch.placements.visible;
        const std::string& comment = d.game.screen().commentLine.text;
        if (comments.empty() || comments.back() != comment) comments.push_back(comment);
    };
    Player player(d);
    const std::string weighing = "Hmmm... I'm thinking. (The Master has weighed ";
    const auto weighings = [&] {
        return std::count_if(comments.begin(), comments.end(),
                             [&](const std::string& c) { return c.rfind(weighing, 0) == 0; });
    };
    // A turn with few turns to weigh takes one slice: play on until one took more.
    const auto weighedPart = [&] {
        return std::any_of(comments.begin(), comments.end(), [&](const std::string& c) {
            int weighed = 0, turns = 0;
            return c.rfind(weighing, 0) == 0 &&
                   std::sscanf(c.c_str() + weighing.size(), "%d of its %d", &weighed, &turns) == 2 && weighed < turns;
        });
    };
    for (int turn = 0; turn < 60 && (weighings() < 3 || !weighedPart()) && d.game.GameInProgress(); ++turn) {
        ASSERT_TRUE(player.PlayTurn());
    }
    EXPECT_FALSE(countersShown);
    EXPECT_GE(weighings(), 3) << "more than one slice";
    EXPECT_EQ(std::find(comments.begin(), comments.end(), "Hmmm... I'm thinking. (The Expert's search is not shown.)"),
              comments.end());
    // "... has weighed W of its N turns against R replies you might make.)": W grows by a slice
    // at a time up to N.
    bool midway = false;
    for (const std::string& comment : comments) {
        if (comment.rfind(weighing, 0) != 0) continue;
        int weighed = 0, turns = 0, replies = 0;
        ASSERT_EQ(std::sscanf(comment.c_str() + weighing.size(), "%d of its %d turns against %d", &weighed, &turns,
                              &replies), 3)
            << comment;
        EXPECT_LE(weighed, turns) << comment;
        EXPECT_GE(replies, weighed) << comment;
        EXPECT_TRUE(weighed % MasterPlayer::kTurnsPerSlice == 0 || weighed == turns) << comment;
        midway = midway || weighed < turns;
    }
    EXPECT_TRUE(midway);
}

// While the master thinks, the window waits between its slices: the exit acts at once.
TEST(WholeGame, TheExitActsWhileTheMasterThinks) {
    GameDriver d(ShippedWithOptions(Options("0", "NO", "Yes") + "Computer=Master\n"), 3);
    d.Start();
    d.Deal();
    Player player(d);
    bool thinking = false;
    for (int turn = 0; turn < 20 && !thinking && d.game.GameInProgress(); ++turn) {
        d.host.hold = true;
        ASSERT_TRUE(player.PlayTurn());
        while (!d.host.held.empty()) {
            thinking = d.game.WaitingFor().find("ComputerTurn") != std::string::npos &&
                       d.game.screen().commentLine.text.rfind("Hmmm... I'm thinking. (The Master has weighed ", 0) == 0;
            if (thinking) break;
            d.host.ReplyNext();
        }
        d.host.hold = false;
        if (!thinking) d.host.ReplyAll();
    }
    ASSERT_TRUE(thinking);
    d.game.Exit();
    d.host.ReplyAll();
    EXPECT_TRUE(d.host.ended);
}

}  // namespace
}  // namespace zendrix::game_test
