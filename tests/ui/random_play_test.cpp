// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window driven at random on the offscreen platform: keys, clicks on the board, the
// buttons and the cards, the menu items, and the message boxes and dialogs answered at random and
// in any order. After every step the cards are conserved and the sticks connected, and once every
// box and dialog is answered no flow waits. ZENDRIX_RANDOM_PLAY_SECONDS sets how long it plays
// (a few seconds unless set; the sanitizer build's run plays a minute).

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "headless/game_invariants.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

int PlaySeconds() {
    const char* seconds = std::getenv("ZENDRIX_RANDOM_PLAY_SECONDS");
    const int value = seconds ? std::atoi(seconds) : 0;
    return value > 0 ? value : 3;
}

// The keys the window takes, with their modifiers.
const std::vector<std::pair<int, Qt::KeyboardModifiers>> kKeys{
    {Qt::Key_Tab, Qt::NoModifier},   {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier},         {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_R, Qt::NoModifier},     {Qt::Key_H, Qt::NoModifier},          {Qt::Key_V, Qt::NoModifier},
    {Qt::Key_P, Qt::NoModifier},     {Qt::Key_U, Qt::NoModifier},          {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_H, Qt::ControlModifier},    {Qt::Key_S, Qt::ControlModifier},
    {Qt::Key_O, Qt::ControlModifier}, {Qt::Key_Pause, Qt::NoModifier},     {Qt::Key_1, Qt::NoModifier},
    {Qt::Key_2, Qt::NoModifier},     {Qt::Key_5, Qt::NoModifier},          {Qt::Key_0, Qt::NoModifier}};

// Every menu item but Exit and Rules, which leave the game or open the help.
const std::vector<const char*> kItems{"deal", "hint", "pause", "loadGame", "saveGame", "confirmEnd", "setTimer",
                                      "otherHand", "lastMove", "watchComputer", "topTen", "about"};
const std::vector<const char*> kButtons{"rotate", "mirrorLeftRight", "mirrorTopBottom", "pass", "undo"};

}  // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

    std::mt19937 random_{20261226};

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    static std::vector<QDialog*> OpenDialogs() {
        std::vector<QDialog*> dialogs;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialogs.push_back(dialog);
        }
        return dialogs;
    }

    // A box or a dialog, any of those open, answered one way or another.
    void Answer(QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (!buttons.isEmpty()) return QTest::mouseClick(buttons[Pick(static_cast<int>(buttons.size()))], Qt::LeftButton);
        }
        switch (Pick(4)) {
        case 0: return QTest::keyClick(dialog, Qt::Key_Escape);
        case 1: return QTest::keyClick(dialog, Qt::Key_Return);
        case 2: return QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(Pick(dialog->width()), Pick(dialog->height())));
        default: return dialog->reject();
        }
    }

    void ActOnTheWindow(UiFixture& ui) {
        switch (Pick(6)) {
        case 0: {
            const auto& [key, modifiers] = kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
            return QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key), modifiers);
        }
        case 1: case 2: return ui.ClickBoard(Pick(5600) - 300, Pick(5600) - 300);
        case 3: {
            QPushButton* button = ui.Find<QPushButton>(kButtons[static_cast<std::size_t>(Pick(static_cast<int>(kButtons.size())))]);
            if (button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        case 4: {
            CardView* card = ui.Card(Pick(kCardRowSize));
            if (card->isVisible()) QTest::mouseClick(card, Qt::LeftButton);
            return;
        }
        default: {
            QAction* item = ui.Action(kItems[static_cast<std::size_t>(Pick(static_cast<int>(kItems.size())))]);
            if (item->isEnabled()) item->trigger();
            return;
        }
        }
    }

    void Step(UiFixture& ui) {
        const std::vector<QDialog*> dialogs = OpenDialogs();
        // A box up keeps the window from the player, as the window system does.
        if (!dialogs.empty() && (QApplication::activeModalWidget() || Pick(2) == 0)) {
            Answer(dialogs[static_cast<std::size_t>(Pick(static_cast<int>(dialogs.size())))]);
        } else if (!QApplication::activeModalWidget()) {
            ActOnTheWindow(ui);
        }
        QTest::qWait(Pick(20));
    }

    static bool Check(const UiFixture& ui, long step) {
        const std::string problem = GameInvariantProblem(*ui.game);
        if (problem.empty()) return true;
        qWarning("step %ld: %s", step, problem.c_str());
        return false;
    }

private slots:
    void randomPlayKeepsTheGameWhole() {
        UiFixture ui;
        ui.host.SetMessageHandler({});  // the boxes themselves, answered by the steps
        ui.StartUp();
        QVERIFY(ui.window->isVisible());
        QElapsedTimer clock;
        clock.start();
        long step = 0, inGame = 0;
        for (; clock.elapsed() < PlaySeconds() * 1000 && !ui.host.Ended(); ++step) {
            Step(ui);
            QVERIFY(Check(ui, step));
            if (ui.game->GameInProgress()) ++inGame;
        }
        QVERIFY2(inGame > 0, "no step came into a game");
        // Every box and dialog answered until none comes again and no flow waits.
        const bool settled = QTest::qWaitFor(
            [&] {
                for (QDialog* dialog : OpenDialogs()) QTest::keyClick(dialog, Qt::Key_Escape);
                return OpenDialogs().empty() && !ui.game->Waiting();
            },
            20000);
        QVERIFY2(settled, "a flow still waits with every box and dialog answered");
        QVERIFY(Check(ui, step));
        qInfo("%ld random steps in %d s, %ld of them in a game", step, PlaySeconds(), inGame);
    }
};

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
