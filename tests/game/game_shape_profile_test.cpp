// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An installed game reads its shapes from the shipped file and everything else from the user's
// copy of it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/flows/game.h"
#include "game_driver.h"
#include "headless/scripted_host.h"
#include "storage/profile.h"

namespace zendrix::game_test {
namespace {

// Starts a game from two settings files, one shipped and one belonging to the user, whose contents
// differ so that each check shows which was read. The shape table must come from the shipped file,
// while options are read from and written to the user's copy.
std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(GameShapeProfile, ShapesFromTheShippedFileOptionsAndWritesInTheUsersCopy) {
    TempIni shipped(Options("0", "YES", "No") + ShapesSection(DistinctShapes()));
    TempIni user(Options("90", "NO", "No") + ShapesSection(ChainShapes(20)));
    // Taken before the game exists, so the comparison at the end covers the start-up as well as
    // the option change.
    const std::string shippedText = Contents(shipped.Path());
    ScriptedHost host;
    Profile settings(user.Path());
    const Profile shapes(shipped.Path());
    Game game(host, settings, shapes);
    game.FinishStartup();

    ASSERT_TRUE(game.screen().windowShown);
    // The user's copy holds 20 shapes, so a count of 12 can come from the shipped table alone.
    EXPECT_EQ(game.shapes().NumShapes, 12);
    EXPECT_EQ(game.shapes().Shapes[0], DistinctShapes()[0]);
    EXPECT_EQ(game.clock().Limit(), 90);
    EXPECT_FALSE(game.screen()[OptionCommand(option::Confirm)].checked);
    game.ToggleOption(option::Watch);
    EXPECT_EQ(settings.Read("Zendrix", "Watch", 20), "Yes");
    EXPECT_EQ(Contents(shipped.Path()), shippedText);
}

TEST(GameShapeProfile, ShippedFileWithoutShapesEndsTheProgramWhateverTheCopyHolds) {
    TempIni shipped(Options());
    TempIni user(Options() + ShapesSection(DistinctShapes()));
    ScriptedHost host;
    Profile settings(user.Path());
    const Profile shapes(shipped.Path());
    Game game(host, settings, shapes);
    game.FinishStartup();

    // The user's valid table is no fallback: the game ends with the window still hidden.
    EXPECT_FALSE(game.screen().windowShown);
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(host.LastMessage(), "Cannot continue. Shape table is invalid");
}

}  // namespace
}  // namespace zendrix::game_test
