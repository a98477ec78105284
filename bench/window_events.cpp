// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's processor cost per event and per idle tick, for `valgrind --tool=callgrind
// --collect-atstart=no`: each phase is collected alone and dumped under its name, so that its
// instruction count divided by the count given is the cost of one. The phases go through the
// window's real paths: key presses through its shortcuts, ticks through its timers, resizes
// through its fit, each step with the repaints it asks for.
//   window_events SETTINGS-FILE COUNT
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "game/flows/game.h"
#include "storage/profile.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

using zendrix::ui::MainWindow;

void RunWhileWaiting(const zendrix::Game& game) {
    while (game.Waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A timer's tick as its expiry delivers it, without waiting for it.
void Tick(QTimer& timer) {
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

void Measure(const char* name, int count, const std::function<void(int)>& step) {
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i) {
        step(i);
        QCoreApplication::processEvents();  // the repaints that the step asked for
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

// One frame half way through a quarter turn of the figure; the turn is started and finished
// outside the count, so that the frame's repaint alone is measured.
void MeasureTurnFrames(const char* name, int count, MainWindow& window) {
    zendrix::ui::BoardView& board = *window.board();
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(&window, Qt::Key_R);
        QCoreApplication::processEvents();
        board.MotionClock().pause();
        CALLGRIND_TOGGLE_COLLECT;
        board.MotionClock().setCurrentTime(zendrix::ui::BoardView::kTurnMilliseconds / 2);
        QCoreApplication::processEvents();
        CALLGRIND_TOGGLE_COLLECT;
        board.FinishMotion();
        QCoreApplication::processEvents();
    }
    CALLGRIND_DUMP_STATS_AT(name);
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace zendrix;
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTINGS-FILE COUNT\n", argv[0]);
        return 2;
    }
    const int count = std::atoi(argv[2]);
    QTemporaryDir dir;
    const std::filesystem::path settings = std::filesystem::path(dir.path().toStdString()) / "zendrix.INI";
    std::filesystem::copy_file(argv[1], settings);
    Profile profile(settings);
    ui::QtHost host;
    host.SetMessageHandler([](const MessageBox&) { return Answer::Yes; });
    Game game(host, profile);
    game.DeferStartup();
    MainWindow window(game);
    host.SetWindow(&window);
    game.FinishStartup();
    RunWhileWaiting(game);
    window.SyncFromGame();

    Measure("parade-ticks", count, [&](int) { Tick(window.timer(MainWindow::Tick::Parade)); });
    game.Deal();
    RunWhileWaiting(game);
    window.SyncFromGame();
    if (!game.GameInProgress()) {
        std::fprintf(stderr, "no game was dealt\n");
        return 1;
    }
    Measure("clock-ticks", count, [&](int) { Tick(window.timer(MainWindow::Tick::PlayClock)); });
    Measure("keys", count, [&](int i) { QTest::keyClick(&window, i % 2 == 0 ? Qt::Key_Tab : Qt::Key_Escape); });
    Measure("unused-keys", count, [&](int) { QTest::keyClick(&window, Qt::Key_Escape); });
    QTest::keyClick(&window, Qt::Key_Tab);
    if (game.SelectedStick() == kNoStick) {
        std::fprintf(stderr, "the keys did not reach the board\n");
        return 1;
    }
    // A drag of the window's corner outwards, a few pixels a step, each step fitted and painted.
    const QSize first = window.size();
    Measure("resize-steps", count, [&](int i) { window.resize(first + QSize(3 * (i + 1), 2 * (i + 1))); });
    if (window.size() != first + QSize(3 * count, 2 * count)) {
        std::fprintf(stderr, "the window was not resized\n");
        return 1;
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    // A frame of the figure's turn repaints where its sticks were and are; the still board's
    // repaint, as after an uncovering, is its yardstick.
    Measure("still-board", count, [&](int) { window.board()->update(); });
    MeasureTurnFrames("turn-frame", count, window);
    QTest::keyClick(&window, Qt::Key_R);
    if (!window.board()->Moving()) {
        std::fprintf(stderr, "the figure did not turn on the screen\n");
        return 1;
    }
    std::printf("%d parade ticks, %d clock ticks, %d keys, %d keys without effect, %d resize steps, %d still boards "
                "and %d turn frames\n",
                count, count, count, count, count, count, count);
    return 0;
}
