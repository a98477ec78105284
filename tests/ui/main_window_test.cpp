// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a player drives it: real clicks at board positions, real menus.
#include <QActionGroup>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <QScreen>
#include <cstdlib>
#include <optional>
#include <QTest>

#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

using Tick = MainWindow::Tick;

// A vertical stick at the left under a bar of four; the bar's right stick can go under the leg.
const Figure kHook = {{{1000, 1000, 1000, 1500},
                       {1000, 1500, 1000, 1000},
                       {1500, 2000, 1000, 1000},
                       {2000, 2500, 1000, 1000},
                       {2500, 3000, 1000, 1000}}};

}  // namespace

// Drives the window through a UiFixture built afresh inside the test that uses it, so one test
// leaves no game, window or settings object behind for the next. The usual path is StartUp, then
// Deal, then clicks or menu choices through the fixture, after which the test compares the
// widgets' texts and enabled states with the game object's own state. Message boxes are normally
// collected in the fixture's messages and answered from its answers, so a question needs its
// answer set beforehand. The computer's turn and a question with a real box go on in the event
// loop after the command has returned, so tests wait with Idle or a QTRY macro before they check
// the outcome.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpReachesTheIdleState() {
        UiFixture ui;
        ui.StartUp();
        QVERIFY(ui.window->isVisible());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Deal the cards when ready."));
        // The count labels hold a space in front of the number, and the comparison includes it.
        QCOMPARE(ui.Text("deckCount"), QStringLiteral(" 55"));
        QVERIFY(ui.Timer(Tick::Parade).isActive());
        // The interval is in milliseconds, as for every QTimer, so the parade ticks ten times a
        // second.
        QCOMPARE(ui.Timer(Tick::Parade).interval(), 100);
        QVERIFY(!ui.Timer(Tick::Startup).isActive());
        QVERIFY(ui.game->screen().dealPromptShown);
        for (int i = 0; i < kCardRowSize; ++i) QVERIFY(!ui.Card(i)->isVisible());
        QVERIFY(!ui.Find<QPushButton>("pass")->isEnabled());
        QVERIFY(!ui.Action("debugMenu")->isVisible());
        QVERIFY(ui.messages.empty());
    }

    void theWindowIsFirstShownCentredOnTheScreen() {
        UiFixture ui;
        ui.StartUp();
        QRect screen = ui.window->screen()->geometry();
        // frameGeometry includes the title bar and borders, while width() is the client area
        // alone, so their difference is the width of both side borders together. On a platform
        // that draws no frame the difference is 0 and the centres must agree exactly.
        QRect outer = ui.window->frameGeometry();
        // The frame is not known before the first show and may shift the window by its width.
        const int frame = outer.width() - ui.window->width();
        QVERIFY(std::abs(outer.center().x() - screen.center().x()) <= frame);
        QVERIFY(std::abs(outer.center().y() - screen.center().y()) <= frame);
    }

    void aMissingShapeTableEndsTheProgram() {
        UiFixture ui({{"Timer", "0"}}, false);  // a settings file that holds no shape table
        ui.StartUp();
        // A failed QCOMPARE leaves the test function, so this size check also keeps messages[0]
        // below from reading an empty list.
        QCOMPARE(ui.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ui.messages[0].text), QStringLiteral("Cannot continue. Shape table is invalid"));
        QCOMPARE(ui.messages[0].icon, Icon::Stop);
        QCOMPARE(QString::fromStdString(ui.messages[0].title), QStringLiteral("Zendrix"));
        QVERIFY(ui.host.Ended());
        // The end of the program is counted by the fixture, and one invalid table must ask to quit
        // exactly once.
        QCOMPARE(ui.quits, 1);
        QVERIFY(!ui.window->isVisible());
    }

    void theWindowHoldsItsControlsInsideTheClientArea() {
        UiFixture ui;
        ui.StartUp();
        QRect client = ui.window->board()->rect();
        ui.Deal();
        // findChildren searches the whole tree and ignores visibility, so nested controls and
        // hidden card buttons are checked as well. mapTo turns each position into board
        // coordinates whatever the control's direct parent is.
        for (QWidget* control : ui.window->board()->findChildren<QWidget*>()) {
            QRect inBoard(control->mapTo(ui.window->board(), QPoint(0, 0)), control->size());
            QVERIFY2(client.contains(inBoard), qPrintable(control->objectName()));
        }
        QVERIFY(ui.window->board()->mapTo(ui.window.get(), QPoint(0, 0)).y() >= ui.window->menuBar()->geometry().bottom());
        // A window of fixed size would have equal maximum and minimum sizes, so this proves that
        // it can be resized.
        QVERIFY(ui.window->maximumSize().width() > ui.window->minimumSize().width());
        QVERIFY(ui.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(ui.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void aDealShowsTheHandAndStartsTheClock() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Select a stick to move or match a shape."));
        // Two hands of five leave the pack: 55 - 10 = 45.
        QCOMPARE(ui.Text("deckCount"), QStringLiteral(" 45"));
        QCOMPARE(ui.Text("playerCardCount"), QStringLiteral(" 5"));
        QCOMPARE(ui.Text("computerCardCount"), QStringLiteral(" 5"));
        // The card row has more places than a hand has cards at the deal. Places 0 to 4 must be
        // shown and enabled, and the rest must be both hidden and disabled.
        for (int i = 0; i < kCardRowSize; ++i) {
            QCOMPARE(ui.Card(i)->isVisible(), i < 5);
            QCOMPARE(ui.Card(i)->isEnabled(), i < 5);
        }
        QCOMPARE(ui.Card(0)->Picture().content, CardContent::Drawing);
        QVERIFY(ui.Find<QPushButton>("rotate")->isEnabled());
        // PASS stays disabled until a stick has been moved, while rotating is allowed from the
        // deal on.
        QVERIFY(!ui.Find<QPushButton>("pass")->isEnabled());
        QVERIFY(ui.Timer(Tick::PlayClock).isActive());
        QVERIFY(!ui.Timer(Tick::Parade).isActive());
        QVERIFY(!ui.game->screen().dealPromptShown);
    }

    void twoBoardClicksMoveAStick() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        // The first click only selects. The game holds the selection and the colour, and the
        // second click either names the new place or, on the same stick, drops the selection.
        ui.ClickStick(0);
        QCOMPARE(ui.game->SelectedStick(), 0);
        QCOMPARE(ui.game->screen().sticks[0].colour, kSelectedStickColour);
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Move the red stick to its new location."));
        ui.ClickStick(0);  // the red stick again: cancelled
        QCOMPARE(ui.game->SelectedStick(), kNoStick);

        // The sticks are copied by value here, since the move changes the board and the undo has
        // to be compared with the figure as it stood before.
        const Figure before = ui.game->board().Sticks();
        int moved = ui.MoveAStick();
        // A negative result means that no stick was moved. It must be ruled out before the cast
        // below, where -1 would become a huge index.
        QVERIFY(moved >= 0);
        QCOMPARE(ui.game->screen().sticks[static_cast<std::size_t>(moved)].colour, kBlack);
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Click on matching shape or PASS..."));
        QVERIFY(ui.Find<QPushButton>("pass")->isEnabled());
        QVERIFY(ui.Find<QPushButton>("undo")->isEnabled());

        ui.ClickButton("undo");
        // Undo must restore the figure and also the state around it: with no moved stick left,
        // PASS is disabled again.
        QVERIFY(ui.game->board().Sticks() == before);
        QVERIFY(!ui.Find<QPushButton>("pass")->isEnabled());
    }

    void rotateTurnsTheFigure() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        // This is a copy of the board, turned by the model's own Rotate. The test therefore proves
        // that the button reaches that operation once, not that the geometry of the rotation is
        // right.
        Board expected = ui.game->board();
        expected.Rotate();
        ui.ClickButton("rotate");
        QVERIFY(ui.game->board().Sticks() == expected.Sticks());
    }

    void aCardThatDoesNotMatchIsRefusedAndOneThatMatchesIsPlayed() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        // The figure shows the shape of card 1; no two cards of a game show the same shape.
        SavedGame position = ui.game->Position();
        // Putting card 1 on the board makes both outcomes certain whatever was dealt: card 0
        // cannot match, and card 1 must.
        position.BoardFigure = ui.game->cards().HandOf(Side::Player)[1];
        ui.Restore(position);
        ui.ClickCard(0);
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Sorry, your shape doesn't match. Try again or PASS."));
        QCOMPARE(ui.game->cards().CountOf(Side::Player), int16_t(5));
        // A refused card starts no flow, so the turn is still the player's and nothing is pending.
        QVERIFY(!ui.game->Waiting());

        ui.ClickCard(1);
        QCOMPARE(ui.game->ShapesMatched(), 1);
        QVERIFY(ui.Idle());  // the computer's turn, which may show its matched card for a while
        // The matched card has left the hand, 5 - 1 = 4, and the computer's turn that followed
        // must not change the player's count.
        QCOMPARE(ui.game->cards().CountOf(Side::Player), int16_t(4));
        QCOMPARE(ui.Text("playerCardCount"), QStringLiteral(" 4"));
        // The test does not fix how the computer's turn ends, so it accepts a match, a failed
        // match or a win, with 2 as the computer's number in Winner. Only without a win does play
        // return to the player, which is why the checks on the card and on moving a stick are
        // conditional.
        const bool computerWon = ui.game->Winner() == 2;
        QVERIFY(ui.Text("commentLine").startsWith(QStringLiteral("Yes! I matched a shape")) ||
                ui.Text("commentLine").startsWith(QStringLiteral("I couldn't match a shape")) || computerWon);
        if (!computerWon) {
            QVERIFY(ui.Card(0)->isEnabled());
            QVERIFY(ui.game->MayMoveStick());
        }
    }

    void passHandsTheTurnToTheComputer() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        // PASS is enabled only after a move, so a stick has to be moved before the button can be
        // clicked.
        QVERIFY(ui.MoveAStick() >= 0);
        ui.ClickButton("pass");
        QVERIFY(ui.Idle());  // the computer's turn
        // Passing costs the player a card: the hand of 5 grows to 6.
        QCOMPARE(ui.game->cards().CountOf(Side::Player), int16_t(6));
        QCOMPARE(ui.Text("playerCardCount"), QStringLiteral(" 6"));
        QVERIFY(ui.Text("commentLine").startsWith(QStringLiteral("Yes! I matched a shape")) ||
                ui.Text("commentLine").startsWith(QStringLiteral("I couldn't match a shape")));
        QVERIFY(ui.Find<QPushButton>("rotate")->isEnabled());
        QVERIFY(!ui.Find<QPushButton>("pass")->isEnabled());
        QVERIFY(ui.Menu("gameMenu")->menuAction()->isEnabled());
        QVERIFY(ui.game->Winner() == 0);
        // overrideCursor returns null only when the stack of override cursors is empty, so a
        // cursor set during the computer's turn and not restored would show up here.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The sixth card, at index 5, was hidden and disabled at the deal and must now be playable
        // like the others.
        for (int i = 0; i < 6; ++i) QVERIFY(ui.Card(i)->isEnabled());
    }

    // The mirror buttons' arrows point the way each turns the figure over: across, or up and down.
    void theMirrorButtonsShowTheirWayWithAnArrow() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        for (auto [name, across] : {std::pair{"mirrorLeftRight", true}, std::pair{"mirrorTopBottom", false}}) {
            auto* button = ui.Find<QPushButton>(name);
            QVERIFY2(!button->icon().isNull(), name);
            const QImage arrow = button->icon().pixmap(button->iconSize()).toImage();
            // This starts as a null rectangle and grows by union with every pixel that is more
            // than half opaque, so faint smoothed edges do not count. It ends as the bounding box
            // of the arrow.
            QRect ink;
            for (int y = 0; y < arrow.height(); ++y)
                for (int x = 0; x < arrow.width(); ++x)
                    if (qAlpha(arrow.pixel(x, y)) > 128) ink |= QRect(x, y, 1, 1);
            // A box wider than it is high means an arrow that points across, and a higher one an
            // arrow that points up and down. A blank icon leaves 0 by 0, which fails either way,
            // so the centre is read below only when something was drawn.
            QVERIFY2(across ? ink.width() > ink.height() : ink.height() > ink.width(), name);
            // Drawn in the text's own colour, which the style greys only while the button is disabled.
            QCOMPARE(QColor(arrow.pixel(ink.center())).rgb(), button->palette().color(QPalette::Active, QPalette::ButtonText).rgb());
            QVERIFY2(!button->toolTip().isEmpty(), name);
        }
        // The rotate button keeps to its text, so the arrows belong to the mirror buttons alone.
        QVERIFY(ui.Find<QPushButton>("rotate")->icon().isNull());
    }

    // A watched search counts inside the comment line's box, under its text: off the board.
    void aWatchedTurnCountsBesideTheBoard() {
        UiFixture ui(ProfileKeys{{"Watch", "Yes"}});
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.MoveAStick() >= 0);
        ui.ClickButton("pass");
        // The search runs on after the click has returned, so the caption is awaited. Its
        // appearance is the sign that the other counters can be examined.
        QTRY_VERIFY(ui.Find<QLabel>("flipsCaption")->isVisible());
        QLabel* comment = ui.Find<QLabel>("commentLine");
        // The rectangle of the wrapped text is relative to the label, so the label's own y is
        // added to get parent coordinates, which geometry() below uses too. For a label at y 300
        // whose text ends at 31, the text ends at 331 and a counter must start at 332 or lower
        // down.
        const int textBottom = comment->y() + comment->fontMetrics().boundingRect(comment->contentsRect(), Qt::TextWordWrap, comment->text()).bottom();
        for (const char* name : {"flipsCaption", "flipsCounter", "rotationsCaption", "rotationsCounter",
                                 "placementsCaption", "placementsCounter"}) {
            const QRect box = ui.Find<QLabel>(name)->geometry();
            QVERIFY2(ui.Find<QLabel>(name)->isVisible(), name);
            QVERIFY2(comment->geometry().contains(box), name);
            QVERIFY2(box.top() > textBottom, name);
            // ToPixels gives the right edge of the board's field at the window's present scale,
            // and each counter must begin beyond it.
            QVERIFY2(box.left() > ui.window->ToPixels(kBoardWidth, 0).x(), name);
        }
        ui.window->close();  // Exit, which ends the turn's flow
        QTRY_VERIFY(ui.host.Ended());
    }

    void pauseAndResumeThroughTheMenuAndByMinimising() {
        UiFixture ui({std::pair<std::string, std::string>{"Timer", "300"}});
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.Timer(Tick::PlayClock).isActive());

        // One menu item serves both ways: its caption turns to Resume while the game is paused,
        // and choosing it again resumes play.
        ui.Choose("gameMenu", "pause");
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
        QCOMPARE(ui.Caption("pause"), QStringLiteral("&Resume"));
        QVERIFY(!ui.Timer(Tick::PlayClock).isActive());
        ui.ClickStick(0);  // a paused board takes no clicks
        QCOMPARE(ui.game->SelectedStick(), kNoStick);

        ui.Choose("gameMenu", "pause");
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QVERIFY(ui.Timer(Tick::PlayClock).isActive());

        // Minimising and restoring reach the window as events from the window system, so the clock
        // is awaited rather than checked at once. The pause made by minimising ends by itself when
        // the window is restored.
        ui.window->showMinimized();
        QTRY_VERIFY(!ui.Timer(Tick::PlayClock).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
        ui.window->showNormal();
        QTRY_VERIFY(ui.Timer(Tick::PlayClock).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
    }

    void menusEnableTheirItemsWhenTheyOpen() {
        UiFixture ui;
        ui.StartUp();
        // Items are set up as the menu opens, so they are examined while it is open and before
        // CloseMenu.
        QMenu* gameMenu = ui.OpenMenu("gameMenu");
        QVERIFY(!ui.Action("pause")->isEnabled());
        QVERIFY(!ui.Action("saveGame")->isEnabled());
        QVERIFY(ui.Action("deal")->isEnabled());
        QVERIFY(!ui.Timer(Tick::Parade).isActive());  // opening a menu stops the shape parade
        ui.CloseMenu(gameMenu);

        QMenu* options = ui.OpenMenu("optionsMenu");
        QVERIFY(!ui.Action("otherHand")->isEnabled());
        QVERIFY(!ui.Action("lastMove")->isEnabled());
        QVERIFY(ui.Action("confirmEnd")->isChecked());
        ui.CloseMenu(options);

        ui.Deal();
        // The menu is opened again after the deal, because its items get their new state on
        // opening.
        options = ui.OpenMenu("optionsMenu");
        QVERIFY(ui.Action("otherHand")->isEnabled());
        ui.CloseMenu(options);
    }

    // A flow that pauses returns from the call into the game: the window draws what the game
    // published afterwards, never from inside the call.
    void aPauseDrawsNothingUntilTheCallHasReturned() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        // Running the event loop briefly lets drawing left over from the deal finish, so that the
        // text remembered below is settled.
        QTest::qWait(50);
        QLabel* comment = ui.Find<QLabel>("commentLine");
        const QString dealt = comment->text();
        // The game's own commands, without the window: the pass waits for the computer's turn.
        SavedGame position = ui.game->Position();
        position.BoardFigure = kHook;
        ui.game->RestorePosition(position);
        // A stick in kHook is written as x from, x to, y from, y to. This point is the middle of
        // the last one, which lies from x 2500 to 3000 at y 1000, and the next click is beyond the
        // leg's end at (1000, 1500), where the stick is put down.
        ui.game->ClickBoard(MouseButton::Left, 2750, 1000);
        ui.game->ClickBoard(MouseButton::Left, 1100, 1900);
        ui.game->Invoke(CommandId::Pass);
        QVERIFY(ui.game->Waiting());
        // Three commands have changed the game by now, yet the label keeps its old text, since no
        // event has run in which the window could draw.
        QCOMPARE(comment->text(), dealt);
        QTRY_VERIFY(!ui.game->Waiting());
        // Once the wait is over, the label must show what the game published last.
        QCOMPARE(comment->text(), QString::fromStdString(ui.game->screen().commentLine.text));
    }

    void theTimersMirrorTheGamesTimers() {
        UiFixture ui;
        // Only the window is loaded, without the whole start-up, so that the startup timer can be
        // armed by hand.
        ui.LoadMainWindow();
        ui.game->ArmStartup(0);  // no interval: it never fires
        // The window's timers follow the game's only when synchronised, so every change here is
        // followed by SyncFromGame. With interval 0 the game's tick counts as running while the
        // QTimer must stay stopped, because a QTimer of 0 would fire on every pass of the event
        // loop.
        ui.window->SyncFromGame();
        QVERIFY(ui.game->screen().startupTick.running);
        QVERIFY(!ui.Timer(Tick::Startup).isActive());
        ui.game->ArmStartup(150);
        ui.window->SyncFromGame();
        QVERIFY(ui.Timer(Tick::Startup).isActive());
        QCOMPARE(ui.Timer(Tick::Startup).interval(), 150);
        ui.game->FinishStartup();  // the tick stops itself
        ui.window->SyncFromGame();
        QVERIFY(!ui.game->screen().startupTick.running);
        QVERIFY(!ui.Timer(Tick::Startup).isActive());
    }

    void aWaitLetsEventsRunUntilItsTime() {
        UiFixture ui;
        ui.StartUp();
        bool ticked = false;
        // As context object this ties the single shot to the test's lifetime. It is declared after
        // the flag, hence destroyed before it, so a test that leaves early cannot have its lambda
        // write to a dead variable.
        QObject scope;
        QTimer::singleShot(0, &scope, [&ticked] { ticked = true; });
        const double start = ui.host.Now();
        std::optional<double> replied;
        // The first argument is a point in time on the host's clock, not a duration, which is why
        // the start is added.
        ui.host.Wait(start + 0.2, [&ui, &replied](Answer) { replied = ui.host.Now(); });
        QVERIFY(!replied);  // the request returns at once; the reply comes when the time has come
        QTRY_VERIFY_WITH_TIMEOUT(replied.has_value(), 5000);
        QVERIFY(*replied >= start + 0.2);
        QVERIFY(ticked);
    }

    void exitAsksAndEndsOnlyWhenAnsweredYes() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        // Answering No must leave everything as it was: the program runs, the window is shown and
        // the game goes on.
        ui.answers = {Answer::No};
        ui.Choose("gameMenu", "exit");
        QCOMPARE(ui.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ui.messages[0].text), QStringLiteral("End the current game?"));
        QCOMPARE(ui.messages[0].icon, Icon::Question);
        QCOMPARE(ui.messages[0].buttons, Buttons::YesNo);
        QVERIFY(!ui.host.Ended());
        QVERIFY(ui.window->isVisible());
        QVERIFY(ui.game->GameInProgress());

        ui.answers = {Answer::Yes};
        ui.window->close();  // the close request is Exit
        // The count rising from 1 to 2 shows that closing the window asks the same way as the menu
        // item does, and asks once.
        QCOMPARE(ui.messages.size(), std::size_t(2));
        QVERIFY(ui.host.Ended());
        QCOMPARE(ui.quits, 1);
        QVERIFY(!ui.window->isVisible());
    }

    // No message box runs a loop of its own: the question is a window-modal box over the main
    // window, the command returns while it is up, the program's events go on, and the answer
    // resumes the deal.
    void aQuestionWaitsInAWindowModalBoxWhileEventsRun() {
        UiFixture ui({std::pair<std::string, std::string>{"Timer", "300"}});
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.Action("confirmEnd")->isChecked());
        QVERIFY(ui.MoveAStick() >= 0);
        QVERIFY(ui.Find<QPushButton>("pass")->isEnabled());
        // With an empty handler the fixture no longer collects messages or answers them, so the
        // question appears as a QMessageBox that the test must answer itself.
        ui.host.SetMessageHandler({});  // real boxes from here on
        // Should a box block, it is answered No after a while, so that the test fails instead of hanging.
        QObject scope;
        QTimer::singleShot(8000, &scope, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) box->done(QMessageBox::No);
        });

        ui.Choose("gameMenu", "deal");
        auto* box = UiFixture::WaitForModal<QMessageBox>();
        QVERIFY(box);
        // The box deletes itself after it is answered, which would leave the plain pointer
        // dangling. QPointer turns null at that moment, so it is the one to ask after the click on
        // Yes.
        QPointer<QMessageBox> shown(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->parentWidget(), static_cast<QWidget*>(ui.window.get()));
        QVERIFY(ui.window->findChild<QMessageBox*>() == box);
        QCOMPARE(box->text(), QStringLiteral("End the current game?"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Zendrix"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QVERIFY(ui.game->Waiting());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));  // the clock stands meanwhile
        QVERIFY(!ui.Timer(Tick::PlayClock).isActive());

        // The loop that runs is the program's own: a timer started now fires with the box up.
        bool fired = false;
        QTimer::singleShot(20, &scope, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
        QVERIFY(box->isVisible());
        // Qt Test calls this function without a running exec, so level 0 means that no nested loop
        // is on the stack. A box opened with exec would have raised the level.
        QCOMPARE(QThread::currentThread()->loopLevel(), 0);
        // The old game still stands: the moved stick and PASS.
        QVERIFY(ui.Find<QPushButton>("pass")->isEnabled());

        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        // The click only delivers the answer; the deal that was waiting for it then has to run to
        // its end before the new game can be checked.
        QVERIFY(ui.Idle());
        QTRY_VERIFY(shown.isNull());  // the box deletes itself once closed
        QVERIFY(ui.game->GameInProgress());
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Select a stick to move or match a shape."));
        QCOMPARE(ui.Text("deckCount"), QStringLiteral(" 45"));
        QCOMPARE(ui.Text("playerCardCount"), QStringLiteral(" 5"));
        QVERIFY(!ui.Find<QPushButton>("pass")->isEnabled());  // a new deal: no stick moved yet
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QVERIFY(ui.Timer(Tick::PlayClock).isActive());
    }

    void rulesOpensTheHelpWindowAndExitClosesIt() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("helpMenu", "rules");
        QVERIFY(ui.host.Help() && ui.host.Help()->isVisible());
        // No cards were dealt, so there is no game to end and Exit must go through without a
        // question, as the empty message list confirms.
        ui.Choose("gameMenu", "exit");
        QVERIFY(!ui.host.Help());
        QVERIFY(ui.host.Ended());
        QVERIFY(ui.messages.empty());
    }

    void theHelpWindowOpensWithinTheScreen() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("helpMenu", "rules");
        QWidget* help = ui.host.Help();
        QVERIFY(help && help->isVisible());
        // availableGeometry leaves out areas such as a taskbar, and frameGeometry includes the
        // title bar, so the whole window has to be reachable.
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
    }

    // Qt Test pairs this function with the test of the same name without the suffix and runs that
    // test once for each row, with the key fetched by column name.
    void theHelpWindowClosesWithItsKeys_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void theHelpWindowClosesWithItsKeys() {
        QFETCH(QKeySequence, key);
        UiFixture ui;
        ui.StartUp();
        ui.Choose("helpMenu", "rules");
        QWidget* help = ui.host.Help();
        QVERIFY(help && help->isVisible());
        // Activation is only a request to the window system and takes effect later, so the test
        // waits until the help window is active before it sends the key.
        help->windowHandle()->requestActivate();
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QTest::keySequence(help, key);
        QVERIFY(!help->isVisible());
        // The key closes the help window alone; the main window and the program stay.
        QVERIFY(ui.window->isVisible());
        QVERIFY(!ui.host.Ended());
    }

    void aMissingHelpFileIsReported() {
        UiFixture ui;
        const std::filesystem::path missing = ui.settings.parent_path() / "missing.HLP";
        // The path lies in the directory of the fixture's settings file, under a name that has no
        // file there, and it must be set before the rules are chosen.
        ui.host.SetHelpFile(missing);
        ui.StartUp();
        ui.Choose("helpMenu", "rules");
        QCOMPARE(ui.messages.size(), std::size_t(1));
        // The message's first line as it always was, then the file and why.
        QCOMPARE(QString::fromStdString(ui.messages[0].text),
                 QStringLiteral("Error executing WINHELP!\r\n\r\n") + QString::fromStdString(missing.string()) +
                     QStringLiteral(": No such file or directory"));
        QCOMPARE(ui.messages[0].icon, Icon::Exclamation);
    }

    // Options / Computer: three radio items, the stored one checked; a choice is stored at once
    // and, over a game of another level, says that it holds from the next deal.
    void theComputerMenuChoosesTheLevelFromTheNextDeal() {
        UiFixture ui({std::pair<std::string, std::string>{"Computer", "Beginner"}});
        ui.StartUp();
        QMenu* levels = ui.Menu("computerMenu");
        QCOMPARE(levels->title(), QStringLiteral("Com&puter"));
        const std::array<const char*, 3> names{"computerBeginner", "computerStandard", "computerExpert"};
        for (const char* name : names) {
            QVERIFY(ui.Action(name)->isCheckable());
            // The null check comes first because an action need not belong to a group. An
            // exclusive group is what unchecks the old level when another is chosen.
            QVERIFY(ui.Action(name)->actionGroup() && ui.Action(name)->actionGroup()->isExclusive());
        }
        QVERIFY(ui.Action("computerBeginner")->isChecked());
        ui.Deal();
        ui.Action("computerExpert")->trigger();
        QVERIFY(ui.Action("computerExpert")->isChecked());
        QVERIFY(!ui.Action("computerBeginner")->isChecked());
        // The item's text shows that the chosen level and the level being played differ. The
        // choice is already stored as Expert, while the game on the board stays at Beginner.
        QCOMPARE(ui.Action("computerExpert")->text(), QStringLiteral("&Expert (from the next deal)"));
        QCOMPARE(ui.profile->Snapshot().Read("Zendrix", "Computer", 20), std::string("Expert"));
        QCOMPARE(ui.game->PlayingLevel(), ComputerLevel::Beginner);
        // A game is in progress, so dealing asks whether to end it, and the answer has to be ready
        // before the menu is used.
        ui.answers = {Answer::Yes};
        ui.Choose("gameMenu", "deal");
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->PlayingLevel(), ComputerLevel::Expert);
        // After the deal the chosen level is the one being played, so the addition to the text
        // disappears.
        QCOMPARE(ui.Action("computerExpert")->text(), QStringLiteral("&Expert"));
    }
};

// This supplies main with a QApplication, which widgets need. The moc output is included below
// because a Q_OBJECT class defined in a source file needs its meta-object code compiled in the
// same unit.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
