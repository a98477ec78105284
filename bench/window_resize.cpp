// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What resizing costs the window on a real display with a window manager (scripts/measure-ui.sh
// runs it on a virtual X display), for the game's window during a game or for the bare window
// with a menu bar, through the same steps:
//   - the processor time of one resize step, each step waited for until it is painted;
//   - the processor time of a drag at 60 steps a second, per step;
//   - the pixels that a maximise paints, each painting's pixels counted once however many
//     widgets lie over each other, and the maximised window's area.
//   window_resize game SETTINGS-FILE | window_resize bare
// prints: STEP-MICROSECONDS DRAG-MICROSECONDS-A-STEP MAXIMISE-PIXELS MAXIMISED-AREA
#include <time.h>

#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "bare_window.h"
#include "game/flows/game.h"
#include "storage/profile.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

constexpr int kSteps = 120;  // up, then as many down
constexpr QSize kFirstSize(540, 440);

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A drag of the window's corner, outwards and back.
QSize StepSize(int step) {
    const int out = step < kSteps ? step + 1 : 2 * kSteps - step - 1;
    return kFirstSize + QSize(4 * out, 3 * out);
}

// Until the window has the size and has painted it.
void Settle(const QWidget& window, QSize size) {
    for (int i = 0; i < 400 && window.size() != size; ++i) QTest::qWait(5);
    QTest::qWait(10);
}

// The pixels of the window painted, painting by painting: a painting starts where the window is
// asked to bring its pixels up to date, or is exposed; its pixels are the union of what each of
// its widgets painted.
class PaintedPixels : public QObject {
public:
    explicit PaintedPixels(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintedPixels() override { qApp->removeEventFilter(this); }

    long Total() {
        EndPainting();
        return total_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool starts = (watched == &window_ && event->type() == QEvent::UpdateRequest) ||
                            (watched == window_.windowHandle() && event->type() == QEvent::Expose);
        if (starts) EndPainting();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_) {
            painting_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window_, QPoint()));
        }
        return false;
    }

private:
    void EndPainting() {
        for (const QRect& rect : painting_) total_ += static_cast<long>(rect.width()) * rect.height();
        painting_ = QRegion();
    }

    QWidget& window_;
    QRegion painting_;
    long total_ = 0;
};

double StepSeconds(QWidget& window) {
    const double before = ProcessorSeconds();
    for (int step = 0; step < 2 * kSteps; ++step) {
        window.resize(StepSize(step));
        Settle(window, StepSize(step));
    }
    return (ProcessorSeconds() - before) / (2 * kSteps);
}

double DragSeconds(QWidget& window) {
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.setInterval(1000 / 60);
    int step = 0;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (step == 2 * kSteps) return pace.stop();
        window.resize(StepSize(step++));
    });
    const double before = ProcessorSeconds();
    pace.start();
    while (pace.isActive()) QTest::qWait(5);
    Settle(window, StepSize(2 * kSteps - 1));
    return (ProcessorSeconds() - before) / (2 * kSteps);
}

struct Maximised {
    long painted = 0;
    long area = 0;
};

Maximised Maximise(QWidget& window) {
    PaintedPixels pixels(window);
    window.showMaximized();
    for (int i = 0; i < 400 && !(window.isMaximized() && window.size().width() > StepSize(kSteps).width()); ++i)
        QTest::qWait(5);
    QTest::qWait(300);  // whatever the maximise asks to repaint afterwards
    return {pixels.Total(), static_cast<long>(window.width()) * window.height()};
}

int Measure(QWidget& window) {
    window.resize(kFirstSize);
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }
    Settle(window, kFirstSize);
    const double step = StepSeconds(window);
    const double drag = DragSeconds(window);
    const Maximised maximised = Maximise(window);
    std::printf("%.1f %.1f %ld %ld\n", step * 1e6, drag * 1e6, maximised.painted, maximised.area);
    return 0;
}

// The game after its start-up, a game dealt.
int MeasureGame(const char* shippedSettings) {
    using namespace zendrix;
    QTemporaryDir dir;
    const std::filesystem::path settings = std::filesystem::path(dir.path().toStdString()) / "zendrix.INI";
    std::filesystem::copy_file(shippedSettings, settings);
    Profile profile(settings);
    ui::QtHost host;
    host.SetMessageHandler([](const MessageBox&) { return Answer::Yes; });
    Game game(host, profile);
    game.DeferStartup();
    ui::MainWindow window(game);
    host.SetWindow(&window);
    game.FinishStartup();
    while (game.Waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.SyncFromGame();
    game.Deal();
    while (game.Waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.SyncFromGame();
    if (!game.GameInProgress() || !window.isVisible()) {
        std::fprintf(stderr, "no game was dealt\n");
        return 1;
    }
    return Measure(window);
}

int MeasureBare() {
    QMainWindow window;
    BuildBareWindow(window);
    window.show();
    return Measure(window);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "game") == 0) return MeasureGame(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "bare") == 0) return MeasureBare();
    std::fprintf(stderr, "usage: %s game SETTINGS-FILE | %s bare\n", argv[0], argv[0]);
    return 2;
}
