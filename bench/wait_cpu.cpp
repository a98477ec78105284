// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The processor time the window spends while the computer shows its matched card for 2.5 seconds.
// The computer is given a figure that matches its first card as it stands, so its search ends at
// once and the turn is almost all display; the run prints the turn's share of one core.
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "game/flows/game.h"
#include "storage/profile.h"
#include "storage/saved_game.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The host answers by events: sleep in the event loop until the flow that waits has ended.
void RunWhileWaiting(const zendrix::Game& game) {
    while (game.Waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace zendrix;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SETTINGS-FILE\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    std::filesystem::path settings = std::filesystem::path(dir.path().toStdString()) / "zendrix.INI";
    std::filesystem::copy_file(argv[1], settings);
    Profile profile(settings);
    ui::QtHost host;
    host.SetMessageHandler([](const MessageBox&) { return Answer::Yes; });
    Game game(host, profile);
    game.DeferStartup();
    ui::MainWindow window(game);
    host.SetWindow(&window);
    game.FinishStartup();
    RunWhileWaiting(game);
    window.SyncFromGame();
    game.Deal();
    RunWhileWaiting(game);
    window.SyncFromGame();
    if (!game.GameInProgress()) {
        std::fprintf(stderr, "no game was dealt\n");
        return 1;
    }

    // The player's first card on the board and in the computer's hand: the player plays it, and
    // the computer's turn finds its own first card as the board stands.
    SavedGame position = game.Position();
    position.ComputerHand[0] = position.PlayerHand[0];
    position.BoardFigure = position.PlayerHand[0];
    game.RestorePosition(position);
    window.SyncFromGame();
    const int16_t computerCards = game.cards().CountOf(Side::Computer);

    double cpuBefore = ProcessorSeconds();
    auto wallBefore = std::chrono::steady_clock::now();
    game.Invoke(CardCommand(0));
    window.SyncFromGame();
    RunWhileWaiting(game);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    double cpu = ProcessorSeconds() - cpuBefore;
    std::printf("computer's turn with the 2.5-second display: %.2f s, processor %.3f s, %.2f%% of one core\n", wall,
                cpu, 100.0 * cpu / wall);
    return game.cards().CountOf(Side::Computer) == computerCards - 1 ? 0 : 1;
}
