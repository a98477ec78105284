// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game starts from any settings file, shapes and options included, and plays with what it
// found: the shape parade, a deal, the cards clicked, the figure turned, the computer's turn and
// a saved game loaded.

#include <string_view>

#include "game/flows/game.h"
#include "headless/scripted_host.h"
#include "input_file.h"
#include "play.h"
#include "storage/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zendrix::Profile profile(zendrix::WriteInputFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    zendrix::ScriptedHost host;
    zendrix::Game game(host, profile);
    game.FinishStartup();
    if (!game.screen().windowShown) return 0;
    for (int tick = 0; tick < 3; ++tick) game.ParadeStep();
    game.Deal();
    zendrix::CheckSettled(game);
    if (!game.GameInProgress()) return 0;
    zendrix::ClickCards(game);
    game.Invoke(zendrix::CommandId::Rotate);
    game.Invoke(zendrix::CommandId::MirrorLeftRight);
    zendrix::PassToComputer(game);
    zendrix::CheckSettled(game);
    for (int tick = 0; tick < 3 && game.screen().bannerTicks.running; ++tick) game.BannerStep();
    if (game.screen()[zendrix::CommandId::LoadGame].enabled) game.LoadSavedGame();
    zendrix::CheckSettled(game);
    return 0;
}
