// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game as the window offers it: another copy of the game may save into the same file
// while this one runs.
#include <QTest>

#include "game/figure_builders.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// A game saved into the fixture's file as another copy would save it, with the row at (1500, 3000).
SavedGame SaveFromAnotherCopy(const UiFixture& ui) {
    SavedGame saved = ui.game->Position();
    saved.BoardFigure = zendrix::testing::StraightRowAt(1500, 3000);
    saved.DateText = "03-07-1996";
    saved.TimeText = "14:05:33";
    Profile otherCopy(ui.settings);
    if (!WriteSavedGame(otherCopy, saved)) qFatal("the other copy could not save");
    return saved;
}

}  // namespace

class SavedGameTest : public QObject {
    Q_OBJECT
private slots:
    void theGameMenuOffersAGameSavedByAnotherCopy() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        QMenu* menu = ui.OpenMenu("gameMenu");
        QVERIFY(!ui.Action("loadGame")->isEnabled());
        ui.CloseMenu(menu);

        SaveFromAnotherCopy(ui);
        menu = ui.OpenMenu("gameMenu");
        QVERIFY(ui.Action("loadGame")->isEnabled());
        ui.CloseMenu(menu);
    }

    void ctrlOLoadsAGameSavedByAnotherCopy() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        QApplication::setActiveWindow(ui.window.get());
        QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
        const SavedGame saved = SaveFromAnotherCopy(ui);

        QTest::keyClick(ui.window.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(ui.Idle());
        QVERIFY(!ui.messages.empty());
        QCOMPARE(QString::fromStdString(ui.messages.back().text),
                 QStringLiteral("The game from 03-07-1996 at 14:05\r\nhas been successfully restored."));
        QCOMPARE(ui.game->board().Sticks(), saved.BoardFigure);
    }
};

QTEST_MAIN(SavedGameTest)
#include "saved_game_test.moc"
