// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window driven at random on the offscreen platform: keys, clicks on the board, the
// buttons and the cards, the menu items, and the message boxes and dialogs answered at random and
// in any order. After every step the cards are conserved and the sticks connected, and once every
// box and dialog is answered no flow waits. ZENDRIX_RANDOM_PLAY_SECONDS sets how long it plays
// (a few seconds unless set; the sanitizer build's run plays a minute), ZENDRIX_RANDOM_PLAY_SEED
// the seed of its steps and of the game's deals, which it prints; a failure prints which flow
// waits, on what, and the last steps before.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <deque>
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

uint32_t Seed() {
    const char* seed = std::getenv("ZENDRIX_RANDOM_PLAY_SEED");
    return seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261226;
}

QString Named(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : object->objectName();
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

// The longest wait of the game is a matched card's 2.5 seconds on show; a watched search of
// every place may take a minute and more (a second for each place that keeps the figure whole).
constexpr int kStandingStillMilliseconds = 10000;
constexpr int kSettleMilliseconds = 300000;

// Every menu item but Exit and Rules, which leave the game or open the help.
const std::vector<const char*> kItems{"deal", "hint", "pause", "loadGame", "saveGame", "confirmEnd", "setTimer",
                                      "otherHand", "lastMove", "watchComputer", "topTen", "about"};
const std::vector<const char*> kButtons{"rotate", "mirrorLeftRight", "mirrorTopBottom", "pass", "undo"};

}  // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

    const uint32_t seed_ = Seed();
    std::mt19937 random_{seed_};
    std::deque<QString> lastSteps_;  // what the last steps did, for a failure's report
    std::string lastWaiting_;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void Did(const QString& step) {
        lastSteps_.push_back(step);
        if (lastSteps_.size() > 40) lastSteps_.pop_front();
    }

    QString Report(UiFixture& ui) const {
        QStringList lines{QStringLiteral("seed %1 (ZENDRIX_RANDOM_PLAY_SEED)").arg(seed_),
                          QStringLiteral("at %1 s: %2").arg(ui.host.Now(), 0, 'f', 2).arg(QString::fromStdString(ui.game->WaitingFor())),
                          QStringLiteral("the last steps:")};
        for (const QString& step : lastSteps_) lines << QStringLiteral("  ") + step;
        return lines.join(QLatin1Char('\n'));
    }

    static std::vector<QDialog*> OpenDialogs() {
        std::vector<QDialog*> dialogs;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialogs.push_back(dialog);
        }
        return dialogs;
    }

    // A box or a dialog, any of those open, answered one way or another.
    void Answer(QDialog* dialog) {
        const QString name = Named(dialog);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (!buttons.isEmpty()) {
                QAbstractButton* button = buttons[Pick(static_cast<int>(buttons.size()))];
                Did(QStringLiteral("box \"%1\": %2").arg(box->text(), button->text()));
                return QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        switch (Pick(4)) {
        case 0: Did(name + QStringLiteral(": Escape")); return QTest::keyClick(dialog, Qt::Key_Escape);
        case 1: Did(name + QStringLiteral(": Return")); return QTest::keyClick(dialog, Qt::Key_Return);
        case 2: {
            const QPoint at(Pick(dialog->width()), Pick(dialog->height()));
            Did(QStringLiteral("%1: click at %2, %3 on %4").arg(name).arg(at.x()).arg(at.y()).arg(Named(dialog->childAt(at) ? dialog->childAt(at) : dialog)));
            return QTest::mouseClick(dialog, Qt::LeftButton, {}, at);
        }
        default: Did(name + QStringLiteral(": reject()")); return dialog->reject();
        }
    }

    void ActOnTheWindow(UiFixture& ui) {
        switch (Pick(6)) {
        case 0: {
            const auto& [key, modifiers] = kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
            Did(QStringLiteral("key %1").arg(QKeySequence(static_cast<int>(modifiers) | key).toString()));
            return QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key), modifiers);
        }
        case 1: case 2: {
            const int x = Pick(5600) - 300, y = Pick(5600) - 300;
            Did(QStringLiteral("board at %1, %2").arg(x).arg(y));
            return ui.ClickBoard(x, y);
        }
        case 3: {
            QPushButton* button = ui.Find<QPushButton>(kButtons[static_cast<std::size_t>(Pick(static_cast<int>(kButtons.size())))]);
            if (!button->isVisible()) return;
            Did(QStringLiteral("button ") + button->objectName());
            return QTest::mouseClick(button, Qt::LeftButton);
        }
        case 4: {
            CardView* card = ui.Card(Pick(kCardRowSize));
            if (!card->isVisible()) return;
            Did(QStringLiteral("card ") + card->objectName());
            return QTest::mouseClick(card, Qt::LeftButton);
        }
        default: {
            QAction* item = ui.Action(kItems[static_cast<std::size_t>(Pick(static_cast<int>(kItems.size())))]);
            if (!item->isEnabled()) return;
            Did(QStringLiteral("item ") + item->objectName());
            return item->trigger();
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

    // What waits, each time it changes: what a failure's last steps are read against.
    void NoteTheGame(UiFixture& ui) {
        const std::string waiting = ui.game->WaitingFor();
        if (waiting == lastWaiting_) return;
        lastWaiting_ = waiting;
        Did(QStringLiteral("    at %1 s: %2").arg(ui.host.Now(), 0, 'f', 2).arg(QString::fromStdString(waiting)));
    }

private slots:
    void randomPlayKeepsTheGameWhole() {
        qInfo("seed %u (ZENDRIX_RANDOM_PLAY_SEED)", seed_);
        UiFixture ui;
        ui.host.SetMessageHandler({});  // the boxes themselves, answered by the steps
        ui.host.Seed(seed_);
        ui.StartUp();
        QVERIFY(ui.window->isVisible());
        QElapsedTimer clock;
        clock.start();
        long step = 0, inGame = 0;
        for (; clock.elapsed() < PlaySeconds() * 1000 && !ui.host.Ended(); ++step) {
            Step(ui);
            NoteTheGame(ui);
            QVERIFY2(Check(ui, step), qPrintable(Report(ui)));
            if (ui.game->GameInProgress()) ++inGame;
        }
        QVERIFY2(inGame > 0, "no step came into a game");
        // Every box and dialog answered until none comes again and no flow waits. A flow may go
        // on for long by itself (a watched search shows each place it tries for a second): it
        // must never stand still with nothing left to answer.
        QElapsedTimer still;
        still.start();
        std::string waitingBefore;
        bool stuck = false;
        const bool settled = QTest::qWaitFor(
            [&] {
                const std::vector<QDialog*> open = OpenDialogs();
                for (QDialog* dialog : open) {
                    Did(Named(dialog) + QStringLiteral(": Escape, to settle"));
                    QTest::keyClick(dialog, Qt::Key_Escape);
                }
                NoteTheGame(ui);
                if (OpenDialogs().empty() && !ui.game->Waiting()) return true;
                if (const std::string waiting = ui.game->WaitingFor(); waiting != waitingBefore || !open.empty()) {
                    waitingBefore = waiting;
                    still.restart();
                }
                stuck = still.elapsed() > kStandingStillMilliseconds;
                return stuck;
            },
            kSettleMilliseconds);
        QVERIFY2(settled && !stuck, qPrintable(QStringLiteral("a flow still waits with every box and dialog answered\n") + Report(ui)));
        QVERIFY(Check(ui, step));
        qInfo("%ld random steps in %d s, %ld of them in a game", step, PlaySeconds(), inGame);
    }
};

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
