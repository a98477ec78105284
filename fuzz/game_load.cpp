// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game loads a saved game from any settings file, with the shapes it ships, and plays on:
// the cards are clicked, the computer takes its turn, the game is saved and loaded again.

#include <string_view>

#include "game/flows/game.h"
#include "headless/scripted_host.h"
#include "input_file.h"
#include "play.h"
#include "storage/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const zendrix::Profile shipped(ZENDRIX_SHIPPED_INI);
    zendrix::Profile profile(zendrix::WriteInputFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    zendrix::ScriptedHost host;
    zendrix::Game game(host, profile, shipped);
    game.FinishStartup();
    if (!game.screen().windowShown) zendrix::Fail("the shipped shapes did not load");
    game.LoadSavedGame();
    zendrix::CheckSettled(game);
    zendrix::ClickCards(game);
    zendrix::PassToComputer(game);
    zendrix::CheckSettled(game);
    game.SaveGame();
    game.LoadSavedGame();
    zendrix::CheckSettled(game);
    return 0;
}
