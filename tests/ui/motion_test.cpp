// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's motions: the computer's stick slides to its new place, a turn or a mirror image
// turns the figure, a played card goes to the discards. A key or a click finishes a motion at once
// and acts; Options / Motion off, or a desktop that asks for less motion, shows the end at once.
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QtCore/private/qabstractanimation_p.h>
#include <cstdlib>

#include "game/figure_builders.h"
#include "ui/card_flight.h"
#include "ui/desktop_motion.h"
#include "ui/style.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

void Activate(UiFixture& ui) {
    QApplication::setActiveWindow(ui.window.get());
    QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
}

// Pixels along the middle of a stick's place, between its joints, in a colour near `colour`.
int PixelsAlong(UiFixture& ui, Colour colour, const StickView& place) {
    ui.window->board()->repaint();
    const QImage image = ui.window->board()->grab().toImage();
    const QColor wanted = ToQColor(colour);
    const QPoint from = ui.window->ToPixels(place.X1, place.Y1), to = ui.window->ToPixels(place.X2, place.Y2);
    int count = 0;
    for (int i = 10; i < 30; ++i) {
        const QColor seen = image.pixelColor(from + (to - from) * i / 40);
        count += std::abs(seen.red() - wanted.red()) < 40 && std::abs(seen.green() - wanted.green()) < 40 &&
                 std::abs(seen.blue() - wanted.blue()) < 40;
    }
    return count;
}

StickView Place(const FigureRow& row) { return {row[X1], row[Y1], row[X2], row[Y2]}; }

// The computer's turn after the player's card, in which no card of its own fits: it moves a
// stick anyway. Returns once its move shows.
bool ComputerMoves(UiFixture& ui) {
    ui.Restore(ui.TurnWhereNoComputerCardFits());
    ui.ClickCard(0);
    return QTest::qWaitFor([&ui] { return ui.game->screen().ghost.kind == GhostKind::ComputerMove; }, 10000);
}

void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class MotionTest : public QObject {
    Q_OBJECT
private slots:
    // Eight times slower: a motion waited for is still on its way when a loaded machine looks.
    void initTestCase() {
        QUnifiedTimer::instance()->setSlowModeEnabled(true);
        QUnifiedTimer::instance()->setSlowdownFactor(8);
    }

    // Half way, the computer's stick is at neither end; Tab selects a stick, and the slide ends
    // first: the stick is drawn at its new place.
    void theComputersStickSlidesAndAKeyFinishesItAndActs() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        Activate(ui);
        QVERIFY(ComputerMoves(ui));
        BoardView& board = *ui.window->board();
        QVERIFY(board.Moving());
        const Ghost ghost = ui.game->screen().ghost;
        const StickView to = ui.game->screen().sticks[static_cast<std::size_t>(ghost.stick)];
        board.MotionClock().pause();
        board.MotionClock().setCurrentTime(BoardView::kSlideMilliseconds / 3);
        QCOMPARE(PixelsAlong(ui, kMovedStickColour, to), 0);

        QTest::keyClick(ui.window.get(), Qt::Key_Tab);
        QVERIFY(!board.Moving());
        QVERIFY(ui.game->SelectedStick() != kNoStick);
        QVERIFY(PixelsAlong(ui, ui.game->screen().sticks[static_cast<std::size_t>(ghost.stick)].colour, to) > 15);
        QVERIFY(ui.Idle());
    }

    void motionOffDrawsTheEndFrameAtOnce() {
        UiFixture ui({std::pair<std::string, std::string>{"Motion", "No"}});
        ui.StartUp();
        ui.Deal();
        QVERIFY(ComputerMoves(ui));
        QVERIFY(!ui.window->Moving());
        const Ghost& ghost = ui.game->screen().ghost;
        QVERIFY(PixelsAlong(ui, kMovedStickColour, ui.game->screen().sticks[static_cast<std::size_t>(ghost.stick)]) > 15);
        QVERIFY(ui.Idle());
        QVERIFY(!ui.window->Flight()->Flying());
        Activate(ui);
        const std::array<StickView, kSticks> before = ui.game->screen().sticks;
        QTest::keyClick(ui.window.get(), Qt::Key_R);
        QVERIFY(ui.game->screen().sticks != before);
        QVERIFY(!ui.window->Moving());
        QVERIFY(PixelsAlong(ui, kBlack, ui.game->screen().sticks[0]) > 15);
    }

    // Each way of turning the figure turns it on the screen; a click on a stick's new place
    // during the turn finishes it and selects that stick.
    void aTurnTurnsTheFigureAndAClickFinishesItAndActs_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("quarter turn") << int(Qt::Key_R);
        QTest::newRow("mirror left-right") << int(Qt::Key_H);
        QTest::newRow("mirror top-bottom") << int(Qt::Key_V);
    }
    void aTurnTurnsTheFigureAndAClickFinishesItAndActs() {
        QFETCH(int, key);
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        SavedGame position = ui.game->Position();
        position.BoardFigure = zendrix::testing::LShape();
        ui.Restore(position);
        Activate(ui);
        QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key));
        BoardView& board = *ui.window->board();
        QVERIFY(board.Moving());
        board.MotionClock().pause();
        board.MotionClock().setCurrentTime(BoardView::kTurnMilliseconds / 4);
        const StickView end = ui.game->screen().sticks[0];
        QCOMPARE(PixelsAlong(ui, kBlack, end) < 15, true);  // on its way, not there yet

        ui.ClickStick(0);
        QVERIFY(!board.Moving());
        QCOMPARE(ui.game->SelectedStick(), 0);
        QVERIFY(PixelsAlong(ui, kSelectedStickColour, end) > 15);
    }

    // The player's card goes from the row to the discards, and sounds as it does.
    void aPlayedCardGoesToTheDiscardsAndAKeyFinishesIt() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        Activate(ui);
        const Figure card = ui.game->Position().PlayerHand[0];
        SavedGame position = ui.game->Position();
        position.BoardFigure = card;
        ui.Restore(position);
        const QRect row = ui.Card(0)->geometry();
        ui.ClickCard(0);
        CardFlight& flight = *ui.window->Flight();
        QVERIFY(QTest::qWaitFor([&flight] { return flight.Flying(); }, 5000));
        QCOMPARE(flight.geometry().size(), row.size());  // it starts as large as the card
        QVERIFY(ui.window->Sounds().Last());
        QCOMPARE(ui.window->Sounds().Last()->sound, Sound::CardPlayed);
        QTest::keyClick(ui.window.get(), Qt::Key_Tab);
        QVERIFY(!flight.Flying());
        QVERIFY(ui.Idle());
    }

    // A moving card uncovers the board in strips, some no higher than the frame's outline under
    // a panel: each strip repainted alone leaves the frame whole.
    void aStripRepaintedAloneLeavesTheFramesWhole() {
        UiFixture ui;
        ui.StartUp();
        BoardView& board = *ui.window->board();
        QWidget* panel = ui.Find<QWidget>("countersPanel");
        const QRect frame = QRect(panel->mapTo(&board, QPoint(0, 0)), panel->size()).adjusted(-8, -8, 8, 8);
        const auto shown = [&ui, &board, frame] {
            QCoreApplication::processEvents();
            const QRect onWindow(board.mapTo(ui.window.get(), frame.topLeft()), frame.size());
            return ui.window->screen()->grabWindow(ui.window->winId()).toImage().copy(onWindow);
        };
        const QImage whole = shown();
        for (int y = frame.top(); y <= frame.bottom(); ++y) board.repaint(QRect(frame.left(), y, frame.width(), 1));
        for (int x = frame.left(); x <= frame.right(); ++x) board.repaint(QRect(x, frame.top(), 1, frame.height()));
        QCOMPARE(shown(), whole);
    }

    // The desktop's word, one folder after another, the user's first; a desktop that says nothing
    // keeps the motion.
    void theDesktopsWordOnMotion_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("GTK 3 off") << "gtk-3.0/settings.ini" << QByteArray("[Settings]\ngtk-enable-animations=false\n") << true;
        QTest::newRow("GTK 4 off") << "gtk-4.0/settings.ini" << QByteArray("[Settings]\ngtk-enable-animations = 0\n") << true;
        QTest::newRow("GTK on") << "gtk-3.0/settings.ini" << QByteArray("[Settings]\ngtk-enable-animations=true\n") << false;
        QTest::newRow("KDE instant") << "kdeglobals" << QByteArray("[KDE]\nAnimationDurationFactor=0\n") << true;
        QTest::newRow("KDE slow") << "kdeglobals" << QByteArray("[KDE]\nAnimationDurationFactor=2\n") << false;
        QTest::newRow("other keys") << "kdeglobals" << QByteArray("[General]\nAnimationDurationFactor=0\n") << false;
    }
    void theDesktopsWordOnMotion() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(bool, reduced);
        QTemporaryDir user, system;
        WriteFile(user.path() + QLatin1Char('/') + file, text);
        WriteFile(system.path() + QStringLiteral("/gtk-3.0/settings.ini"), "[Settings]\ngtk-enable-animations=false\n");
        const std::optional<bool> said = FilesReduceMotion({user.path(), system.path()});
        QVERIFY(said);
        // The system's folder speaks only where the user's says nothing.
        QCOMPARE(*said, text.contains("[General]") ? true : reduced);
        QCOMPARE(FilesReduceMotion({user.path()}).value_or(false), reduced);
    }

    // GNOME's answer comes from its settings tool, in the background; a tool that is missing
    // leaves the motion on and nothing fails.
    void gnomesAnswerCountsWhenItComes() {
        QTemporaryDir dir;
        const QString tool = dir.path() + QStringLiteral("/gsettings");
        WriteFile(tool, "#!/bin/sh\n[ \"$3\" = enable-animations ] && echo false\n");
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
        DesktopMotion asked(nullptr, {dir.path()}, tool);
        QVERIFY(!asked.Reduced());
        QTRY_VERIFY(asked.Reduced());

        DesktopMotion missing(nullptr, {dir.path()}, dir.path() + QStringLiteral("/none"));
        QTest::qWait(2000);  // past the time it asks
        QVERIFY(!missing.Reduced());
    }

    // A desktop that asks for less motion shows the end at once, whatever Options / Motion says.
    void aDesktopThatAsksForLessMotionStopsIt() {
        QTemporaryDir config;
        WriteFile(config.path() + QStringLiteral("/gtk-3.0/settings.ini"), "[Settings]\ngtk-enable-animations=0\n");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        UiFixture ui;
        ui.StartUp();
        QVERIFY(ui.window->MotionAllowed());
        ui.window->FollowDesktopMotion();
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(ui.game->OptionOn(option::Motion));
        QVERIFY(!ui.window->MotionAllowed());
        ui.Deal();
        QVERIFY(ComputerMoves(ui));
        QVERIFY(!ui.window->Moving());
    }

    // Options / Motion is an item that turns the option off and on and writes it at once.
    void theMotionItemTurnsItOff() {
        UiFixture ui;
        ui.StartUp();
        QVERIFY(ui.Action("motion")->isChecked());
        ui.Choose("optionsMenu", "motion");
        QVERIFY(!ui.Action("motion")->isChecked());
        QVERIFY(!ui.window->MotionAllowed());
        QCOMPARE(ui.profile->Read("Zendrix", "Motion", 20), std::string("No"));
    }
};

QTEST_MAIN(MotionTest)
#include "motion_test.moc"
