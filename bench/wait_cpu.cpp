// The processor time the window spends while the computer shows its matched card for 2.5 seconds.
// The computer is given a figure that matches its first card as it stands, so its search ends at
// once and the turn is almost all display; the run prints the turn's share of one core.
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "game/game.h"
#include "storage/profile.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
    host.SetMessageHandler([](std::string_view, Icon, Buttons, std::string_view) { return Answer::Yes; });
    Game game(host, profile);
    game.StartupDeferred = true;
    ui::FormMain window(game);
    host.SetWindow(&window);
    game.Timer3_Timer();
    window.SyncFromGame();
    game.Menu_Deal_Click();
    window.SyncFromGame();
    game.board.SetFigure(game.ComputerHand[0]);

    double cpuBefore = ProcessorSeconds();
    auto wallBefore = std::chrono::steady_clock::now();
    game.Button_Pass_Click();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    double cpu = ProcessorSeconds() - cpuBefore;
    std::printf("computer's turn with the 2.5-second display: %.2f s, processor %.3f s, %.2f%% of one core\n", wall,
                cpu, 100.0 * cpu / wall);
    return game.ComputerCardCount == 4 ? 0 : 1;
}
