// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a Game through its handlers with the scripted host and a settings file of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "figure_builders.h"
#include "game/flows/game.h"
#include "game/present/texts.h"
#include "game/rules/deal_number.h"
#include "game/rules/shapes.h"
#include "headless/scripted_host.h"
#include "storage/profile.h"
#include "storage/saved_game.h"

namespace zendrix::game_test {

using testing::Normalized;
using testing::Shifted;

// A settings file in the temporary directory, removed again at the end of the test.
class TempIni {
public:
    explicit TempIni(const std::string& content) {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("zendrix_game_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + ".INI");
        std::ofstream(path_) << content;
    }
    ~TempIni() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempIni(const TempIni&) = delete;
    TempIni& operator=(const TempIni&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sticks given in grid cells (x1, x2, y1, y2), placed with their cell (0, 0) at (left, top).
inline Figure Cells(std::initializer_list<std::array<int, 4>> rows, int left = 1000, int top = 1000) {
    Figure figure{};
    std::size_t r = 0;
    for (const auto& row : rows) {
        figure[r][X1] = static_cast<int16_t>(left + row[0] * kGridStep);
        figure[r][X2] = static_cast<int16_t>(left + row[1] * kGridStep);
        figure[r][Y1] = static_cast<int16_t>(top + row[2] * kGridStep);
        figure[r][Y2] = static_cast<int16_t>(top + row[3] * kGridStep);
        ++r;
    }
    return figure;
}

// A vertical stick at the left under a bar of four: (1000,1000)-(3000,1000) bar,
// (1000,1000)-(1000,1500) leg. The bar's right stick (stick 5) can move under the leg.
inline const Figure kHook = {{{1000, 1000, 1000, 1500},
                              {1000, 1500, 1000, 1000},
                              {1500, 2000, 1000, 1000},
                              {2000, 2500, 1000, 1000},
                              {2500, 3000, 1000, 1000}}};

// Twelve connected figures, no two of them the same shape in any orientation.
inline std::vector<Figure> DistinctShapes() {
    return {
        Cells({{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 4, 0, 0}, {4, 5, 0, 0}}),  // straight
        Cells({{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 4, 0, 0}, {4, 4, 0, 1}}),  // long L
        Cells({{0, 1, 0, 0}, {1, 1, 0, 1}, {1, 2, 1, 1}, {2, 2, 1, 2}, {2, 3, 2, 2}}),  // staircase
        Cells({{0, 1, 0, 0}, {0, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 2, 1, 1}}),  // square and tail
        Cells({{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 4, 0, 0}, {2, 2, 0, 1}}),  // T on a long bar
        Cells({{0, 1, 1, 1}, {1, 2, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 2}, {2, 3, 1, 1}}),  // cross, one long arm
        Cells({{0, 0, 1, 2}, {0, 1, 2, 2}, {1, 2, 2, 2}, {2, 2, 1, 2}, {2, 2, 0, 1}}),  // J-hook
        Cells({{0, 1, 0, 0}, {1, 1, 0, 1}, {1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}}),  // step
        Cells({{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {1, 1, 0, 1}, {2, 2, 0, 1}}),  // two T joints
        Cells({{0, 0, 0, 1}, {0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 3, 0, 1}}),  // wide U
        Cells({{0, 1, 0, 0}, {1, 2, 0, 0}, {1, 1, 0, 1}, {1, 1, 1, 2}, {1, 2, 2, 2}}),  // T with a foot
        Cells({{0, 0, 0, 1}, {0, 0, 1, 2}, {0, 1, 2, 2}, {1, 2, 2, 2}, {2, 3, 2, 2}}),  // big L
    };
}

// Translates of one chain, each at its own place, so that every shape is told apart by its figure.
inline std::vector<Figure> ChainShapes(int count) {
    std::vector<Figure> shapes;
    const Figure chain = Cells({{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}}, 0, 0);
    for (int i = 0; i < count; ++i) shapes.push_back(Shifted(chain, (i % 6) * kGridStep, (i / 6) * kGridStep));
    return shapes;
}

inline std::string ShapesSection(const std::vector<Figure>& shapes) {
    std::string text = "[Shapes]\n";
    for (std::size_t i = 0; i < shapes.size(); ++i)
        text += ShapeKey(static_cast<int>(i + 1)) + "=" + WriteFigureRecord(shapes[i]) + "\n";
    return text;
}

inline std::string Options(const std::string& timer = "0", const std::string& confirm = "YES",
                           const std::string& watch = "No") {
    return "[Zendrix]\nTimer=" + timer + "\nConfirm=" + confirm + "\nWatch=" + watch + "\n";
}

// One game with its own host and settings file.
struct GameDriver {
    explicit GameDriver(const std::string& ini, uint32_t seed = 1)
        : host(seed), file(ini), profile(file.Path()), game(host, profile) {}

    ScriptedHost host;
    TempIni file;
    Profile profile;
    Game game;

    // The splash's way: the start-up waits for its tick.
    void Start() {
        game.DeferStartup();
        game.Open();
        game.ArmStartup(100);
        game.FinishStartup();
    }

    // The random number with which the next random deal is deal `number`.
    void ScriptDeal(uint32_t number) {
        host.randomScript.push_back((number - kFirstDealNumber + 0.5) / (kLastDealNumber - kFirstDealNumber + 1));
    }

    // Deals, then puts a known game of the twelve distinct shapes on the table: the board on shape
    // 7, the player holding 0, 2, 4, 6, 9 and the computer 1, 3, 5, 8, 10, shape 11 left to draw.
    void DealKnownGame() {
        Deal();
        SavedGame known = game.Position();
        const std::array<int, 5> player{0, 2, 4, 6, 9};
        const std::array<int, 5> computer{1, 3, 5, 8, 10};
        known.ShapeUsed = {};
        for (std::size_t i = 0; i < 5; ++i) {
            known.PlayerHand[i] = game.shapes().Shapes[static_cast<std::size_t>(player[i])];
            known.ComputerHand[i] = game.shapes().Shapes[static_cast<std::size_t>(computer[i])];
            known.ShapeUsed[static_cast<std::size_t>(player[i])] = true;
            known.ShapeUsed[static_cast<std::size_t>(computer[i])] = true;
        }
        known.BoardFigure = game.shapes().Shapes[7];
        known.ShapeUsed[7] = true;
        game.RestorePosition(known);
    }

    void Deal() { game.Deal(); }

    // The position as it stands, with another figure on the board.
    void SetBoard(const Figure& figure) {
        SavedGame position = game.Position();
        position.BoardFigure = figure;
        game.RestorePosition(position);
    }

    void Click(float x, float y) { game.ClickBoard(MouseButton::Left, x, y); }

    // A stick move of the player's: the hook's right stick goes under its leg.
    void MoveAStick() {
        SetBoard(kHook);
        Click(2750, 1000);
        Click(1100, 1900);
    }

    // With host.hold set: answers the held requests one at a time until `done` holds. False when
    // the requests ran out first.
    template <typename Done>
    bool ReplyUntil(Done done) {
        while (!done()) {
            if (!host.ReplyNext()) return false;
        }
        return true;
    }

    // One second passes and the play clock ticks if it runs.
    void Tick() {
        host.clock += 1.0;
        if (game.screen().playClockTicks.running) game.PlayClockTick();
    }
};

// The deal that a deal over a waiting turn is scripted to be.
inline constexpr uint32_t kFreshDeal = 4711;

// A deal chosen while a turn waits for the computer's: the deal is scripted to be kFreshDeal;
// after it the old turn has left nothing behind.
inline void DealOverTheWaitingTurn(GameDriver& d) {
    d.ScriptDeal(kFreshDeal);
    d.game.Deal();
    d.host.ReplyAll();
}

inline void ExpectTheFreshGameOfThatDeal(const GameDriver& d, const std::vector<Figure>& shapes) {
    const Game& g = d.game;
    EXPECT_FALSE(g.Waiting());
    EXPECT_TRUE(d.host.held.empty());
    EXPECT_EQ(d.host.LastMessage(), text::kEndGame);  // the deal's own question, nothing of a turn
    EXPECT_TRUE(g.GameInProgress());
    EXPECT_TRUE(g.MayMoveStick());
    EXPECT_EQ(g.screen().commentLine.text, "Select a stick to move or match a shape.");
    EXPECT_EQ(g.screen().pointer, Pointer::Normal);
    const DeckOrder order = DeckOrderOf(kFreshDeal, static_cast<int>(shapes.size()));
    const auto shape = [&](std::size_t place) { return shapes[static_cast<std::size_t>(order[place])]; };
    EXPECT_EQ(g.round().dealNumber, kFreshDeal);
    EXPECT_EQ(g.board().Sticks(), shape(0));
    EXPECT_EQ(g.cards().CountOf(Side::Player), 5);
    EXPECT_EQ(g.cards().CountOf(Side::Computer), 5);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(g.cards().HandOf(Side::Computer)[i], shape(2 + 2 * i)) << i;
    EXPECT_EQ(g.cards().DiscardCount(), 0);
    EXPECT_EQ(g.lastMove().figures[0], Figure{});  // no computer turn was recorded
    EXPECT_TRUE(g.screen()[CommandId::Rotate].enabled);
    EXPECT_TRUE(g.screen()[CommandId::GameMenu].enabled);
}

}  // namespace zendrix::game_test
