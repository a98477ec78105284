// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's marks as the player sees them: the computer's moved stick and where it came from,
// the hint's stick and where it would go: the first gone with the player's first action, the
// hint with its move or the end of the turn.
#include <QTest>

#include "game/figure_builders.h"
#include "ui/style.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;
using zendrix::testing::LShape;

namespace {

void Activate(UiFixture& ui) {
    QApplication::setActiveWindow(ui.window.get());
    QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
}

// Pixels of the board whose colour is near `colour`, solid or faint over the grey or over the
// white grid line that a stick's place lies on, along a place (X1, X2, Y1, Y2) or, for an empty
// place, over the whole board.
int PixelsOf(UiFixture& ui, Colour colour, const FigureRow& place = {}) {
    ui.window->board()->repaint();
    const QImage image = ui.window->board()->grab().toImage();
    const QColor wanted = ToQColor(colour);
    const auto near = [&](QColor seen) {
        for (const QColor under : {ToQColor(kLightGrey), ToQColor(kWhite)}) {
            for (double alpha : {1.0, 0.45}) {
                const auto mix = [&](int a, int b) { return alpha * a + (1 - alpha) * b; };
                if (std::abs(seen.red() - mix(wanted.red(), under.red())) < 24 &&
                    std::abs(seen.green() - mix(wanted.green(), under.green())) < 24 &&
                    std::abs(seen.blue() - mix(wanted.blue(), under.blue())) < 24)
                    return true;
            }
        }
        return false;
    };
    int count = 0;
    if (place == FigureRow{}) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += near(image.pixelColor(x, y));
        return count;
    }
    const QPoint from = ui.window->ToPixels(place[X1], place[Y1]), to = ui.window->ToPixels(place[X2], place[Y2]);
    for (int i = 1; i < 40; ++i) count += near(image.pixelColor(from + (to - from) * i / 40));
    return count;
}

}  // namespace

class MarksTest : public QObject {
    Q_OBJECT
private slots:
    // No card of the computer fits, so it moves a stick anyway and takes a card.
    void theComputersMoveStaysMarkedUntilThePlayerActs() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        ui.Restore(ui.TurnWhereNoComputerCardFits());
        ui.ClickCard(0);
        QVERIFY(ui.Idle());
        const Ghost& ghost = ui.game->screen().ghost;
        QCOMPARE(ghost.kind, GhostKind::ComputerMove);
        const FigureRow moved = ui.game->board().Sticks()[static_cast<std::size_t>(ghost.stick)];
        QVERIFY(PixelsOf(ui, kMovedStickColour, moved) > 20);
        QVERIFY(PixelsOf(ui, kMovedStickColour, ghost.place) > 10);

        Activate(ui);
        QTest::keyClick(ui.window.get(), Qt::Key_R);  // the player's first action
        QCOMPARE(ui.game->screen().ghost.kind, GhostKind::None);
        QCOMPARE(PixelsOf(ui, kMovedStickColour), 0);
    }

    // The pointer over the board with a stick selected: a dashed red stick where a click would put
    // it, crossed out where the click would be refused.
    void thePointerShowsWhereAClickWouldPutTheStick() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        SavedGame position = ui.game->Position();
        position.BoardFigure = zendrix::testing::StraightRowAt(1000, 2000);
        ui.Restore(position);
        ui.ClickStick(4);
        QCOMPARE(ui.game->SelectedStick(), 4);
        const FigureRow upright{1000, 1000, 2000, 2500};  // under the row's left end: it fits
        QTest::mouseMove(ui.window->board(), ui.window->ToPixels(1030, 2250));
        QTRY_VERIFY(ui.game->screen().stickTarget.visible);
        QVERIFY(!ui.game->screen().stickTarget.refused);
        QVERIFY(PixelsOf(ui, kSelectedStickColour, upright) > 10);
        const FigureRow away{4000, 4000, 4000, 4500};  // far from the row: refused
        QTest::mouseMove(ui.window->board(), ui.window->ToPixels(4030, 4250));
        QTRY_VERIFY(ui.game->screen().stickTarget.refused);
        QCOMPARE(PixelsOf(ui, kSelectedStickColour, away), 0);
        QVERIFY(PixelsOf(ui, kBlack, away) > 0);
        QCOMPARE(PixelsOf(ui, kSelectedStickColour, upright), 0);
    }

    // The hint's own line under the comment line: its instruction stays through the selection,
    // its remaining steps after the hinted move, and it goes with the played card.
    void theHintShowsOnItsOwnLineUntilThePlayerPasses() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        QCOMPARE(ui.ShownKeys("hint"), QKeySequence(Qt::CTRL | Qt::Key_H).toString(QKeySequence::NativeText));
        SavedGame position = ui.game->Position();
        position.PlayerHand = {};
        position.PlayerHand[0] = LShape();
        position.PlayerCardCount = 1;
        position.BoardFigure = LShape();
        position.BoardFigure[4] = {1000, 1500, 1000, 1000};  // the foot's end on top: a bracket, one move from the L
        ui.Restore(position);
        QLabel* hintLine = ui.Find<QLabel>("hintLine");
        QVERIFY(!hintLine->isVisible());
        Activate(ui);
        QTest::keyClick(ui.window.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(ui.Idle());
        QCOMPARE(ui.messages.back().buttons, Buttons::YesNo);
        QCOMPARE(QString::fromStdString(ui.messages.back().text),
                 QStringLiteral("A game you win after taking a hint does not enter the top ten list.\r\n\r\n"
                                "Do you want to see the hint?"));
        const Ghost& ghost = ui.game->screen().ghost;
        QCOMPARE(ghost.kind, GhostKind::Hint);
        QVERIFY(hintLine->isVisible());
        QVERIFY(hintLine->text().startsWith(QStringLiteral("Move the marked stick")));
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Select a stick to move or match a shape."));
        // Under the comment line's first lines, inside the panel, above the buttons.
        const QRect comment = ui.Find<QLabel>("commentLine")->geometry();
        QVERIFY(hintLine->geometry().top() > comment.top());
        QVERIFY(hintLine->geometry().bottom() < ui.Find<QPushButton>("rotate")->geometry().top());
        const FigureRow marked = ui.game->board().Sticks()[static_cast<std::size_t>(ghost.stick)];
        const FigureRow place = ghost.place;
        const int stick = ghost.stick;
        QVERIFY(PixelsOf(ui, kHintStickColour, marked) > 20);
        QVERIFY(PixelsOf(ui, kHintStickColour, place) > 10);

        Activate(ui);
        QTest::keyClick(ui.window.get(), Qt::Key_Tab);
        QCOMPARE(ui.game->screen().ghost.kind, GhostKind::Hint);
        QVERIFY(PixelsOf(ui, kHintStickColour, place) > 10);
        QVERIFY(hintLine->text().startsWith(QStringLiteral("Move the marked stick")));
        QTest::keyClick(ui.window.get(), Qt::Key_Escape);
        QCOMPARE(ui.game->SelectedStick(), kNoStick);

        ui.ClickStick(stick);
        QTest::mouseClick(ui.window->board(), Qt::LeftButton, {},
                          ui.window->ToPixels((place[X1] + place[X2]) / 2 + 10, (place[Y1] + place[Y2]) / 2 + 10));
        QCOMPARE(ui.game->board().Sticks()[static_cast<std::size_t>(stick)], place);
        QCOMPARE(ui.game->screen().ghost.kind, GhostKind::None);
        QCOMPARE(PixelsOf(ui, kHintStickColour), 0);
        QVERIFY(hintLine->isVisible());
        QVERIFY(hintLine->text().contains(QStringLiteral("it shows your first card")));
        QVERIFY(!hintLine->text().startsWith(QStringLiteral("Move")));

        Activate(ui);
        QTest::keyClick(ui.window.get(), Qt::Key_P);  // the pass ends the hint
        QVERIFY(ui.Idle());
        QVERIFY(!hintLine->isVisible());
    }
};

QTEST_MAIN(MarksTest)
#include "marks_test.moc"
