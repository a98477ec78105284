// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A paused game in the window: the board shows no figure and the card row is gone, and no key or
// click of the turn acts until the game resumes.
#include <QPushButton>
#include <QTest>

#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// How many of the figure's sticks the board draws in black at their middles.
int SticksDrawn(UiFixture& ui) {
    ui.window->board()->repaint();
    const QImage image = ui.window->board()->grab().toImage();
    int drawn = 0;
    for (const StickView& stick : ui.game->screen().sticks) {
        const QPoint middle = ui.window->ToPixels((stick.X1 + stick.X2) / 2.0, (stick.Y1 + stick.Y2) / 2.0);
        if (image.pixelColor(middle) == QColor(Qt::black)) ++drawn;
    }
    return drawn;
}

// The main window active again once the menu has gone, so that its keys reach it.
void Activate(UiFixture& ui) {
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QApplication::setActiveWindow(ui.window.get());
    QTRY_VERIFY(ui.window->isActiveWindow());
}

int CardsShown(const UiFixture& ui) {
    int shown = 0;
    for (int i = 0; i < kCardRowSize; ++i) shown += ui.Card(i)->isVisible() ? 1 : 0;
    return shown;
}

}  // namespace

class PausedGameTest : public QObject {
    Q_OBJECT
private slots:
    void thePausedGameHidesThePlayAndRefusesTheTurn() {
        UiFixture ui({std::pair<std::string, std::string>{"Timer", "300"}});
        ui.StartUp();
        ui.Deal();
        QCOMPARE(SticksDrawn(ui), kSticks);
        QCOMPARE(CardsShown(ui), 5);

        ui.Choose("gameMenu", "pause");
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
        QCOMPARE(ui.Caption("pause"), QStringLiteral("&Resume"));
        QCOMPARE(SticksDrawn(ui), 0);
        QCOMPARE(CardsShown(ui), 0);
        // The buttons of the turn look as they act: refused while paused.
        for (const char* button : {"rotate", "mirrorLeftRight", "mirrorTopBottom"})
            QVERIFY2(!ui.Find<QPushButton>(button)->isEnabled(), button);

        const Figure figure = ui.game->board().Sticks();
        Activate(ui);
        for (const int key : {Qt::Key_R, Qt::Key_H, Qt::Key_V, Qt::Key_1, Qt::Key_P, Qt::Key_Tab, Qt::Key_Right,
                              Qt::Key_Space, Qt::Key_Return, Qt::Key_Backspace}) {
            QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key));
        }
        QTest::keyClick(ui.window.get(), Qt::Key_H, Qt::ControlModifier);  // the hint
        ui.ClickButton("rotate");
        ui.ClickStick(0);
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->board().Sticks(), figure);
        QCOMPARE(ui.game->SelectedStick(), kNoStick);
        QCOMPARE(ui.game->cards().CountOf(Side::Player), 5);
        QVERIFY(ui.messages.empty());
        QCOMPARE(SticksDrawn(ui), 0);

        ui.Choose("gameMenu", "pause");
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QCOMPARE(SticksDrawn(ui), kSticks);
        QCOMPARE(CardsShown(ui), 5);
        for (const char* button : {"rotate", "mirrorLeftRight", "mirrorTopBottom"})
            QVERIFY2(ui.Find<QPushButton>(button)->isEnabled(), button);
        Activate(ui);
        QTest::keyClick(ui.window.get(), Qt::Key_R);
        QVERIFY(ui.game->board().Sticks() != figure);  // the resumed turn takes the same key
    }
};

QTEST_MAIN(PausedGameTest)
#include "paused_game_test.moc"
