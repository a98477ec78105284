// The main window driven as a player drives it: real clicks at board positions, real menus.
#include <QLabel>
#include <QScreen>
#include <cstdlib>
#include <QTest>

#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpReachesTheIdleState() {
        UiFixture ui;
        ui.StartUp();
        QVERIFY(ui.window->isVisible());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QCOMPARE(ui.Text("Comment1"), QStringLiteral("Deal the cards when ready."));
        QCOMPARE(ui.Text("CardsRemaining"), QStringLiteral(" 55"));
        QVERIFY(ui.window->timer(2).isActive());
        QCOMPARE(ui.window->timer(2).interval(), 100);
        QVERIFY(!ui.window->timer(3).isActive());
        QVERIFY(ui.game->PromptShown);
        for (int i = 0; i < CardRowSize; ++i) QVERIFY(!ui.Card(i)->isVisible());
        QVERIFY(!ui.Find<QPushButton>("Button_Pass")->isEnabled());
        QVERIFY(!ui.Action("Menu_Debug")->isVisible());
        QVERIFY(ui.messages.empty());
    }

    void theWindowIsFirstShownCentredOnTheScreen() {
        UiFixture ui;
        ui.StartUp();
        QRect screen = ui.window->screen()->geometry();
        QRect outer = ui.window->frameGeometry();
        // The frame is not known before the first show and may shift the window by its width.
        const int frame = outer.width() - ui.window->width();
        QVERIFY(std::abs(outer.center().x() - screen.center().x()) <= frame);
        QVERIFY(std::abs(outer.center().y() - screen.center().y()) <= frame);
    }

    void aMissingShapeTableEndsTheProgram() {
        UiFixture ui({}, false);
        ui.StartUp();
        QCOMPARE(ui.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ui.messages[0].text), QStringLiteral("Cannot continue. Shape table is invalid"));
        QCOMPARE(ui.messages[0].icon, Icon::Stop);
        QCOMPARE(QString::fromStdString(ui.messages[0].title), QStringLiteral("Zendrix"));
        QVERIFY(ui.host.Ended());
        QCOMPARE(ui.quits, 1);
        QVERIFY(!ui.window->isVisible());
    }

    void theWindowHoldsItsControlsInsideTheClientArea() {
        UiFixture ui;
        ui.StartUp();
        QRect client = ui.window->board()->rect();
        ui.Deal();
        for (QWidget* control : ui.window->board()->findChildren<QWidget*>()) {
            QRect inBoard(control->mapTo(ui.window->board(), QPoint(0, 0)), control->size());
            QVERIFY2(client.contains(inBoard), qPrintable(control->objectName()));
        }
        QVERIFY(ui.window->board()->geometry().top() >= ui.window->menuBar()->geometry().bottom());
        QCOMPARE(ui.window->minimumSize(), ui.window->maximumSize());
        QVERIFY(!(ui.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(ui.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void aDealShowsTheHandAndStartsTheClock() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        QCOMPARE(ui.Text("Comment1"), QStringLiteral("Select a stick to move or match a shape."));
        QCOMPARE(ui.Text("CardsRemaining"), QStringLiteral(" 45"));
        QCOMPARE(ui.Text("YourHandRemaining"), QStringLiteral(" 5"));
        QCOMPARE(ui.Text("MyHandRemaining"), QStringLiteral(" 5"));
        for (int i = 0; i < CardRowSize; ++i) {
            QCOMPARE(ui.Card(i)->isVisible(), i < 5);
            QCOMPARE(ui.Card(i)->isEnabled(), i < 5);
        }
        QCOMPARE(ui.Card(0)->Picture().content, CardContent::Drawing);
        QVERIFY(ui.Find<QPushButton>("Button_Rotate")->isEnabled());
        QVERIFY(!ui.Find<QPushButton>("Button_Pass")->isEnabled());
        QVERIFY(ui.window->timer(1).isActive());
        QVERIFY(!ui.window->timer(2).isActive());
        QVERIFY(!ui.game->PromptShown);
    }

    void twoBoardClicksMoveAStick() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        const StickLine stick = ui.game->board.Stick[0];
        ui.ClickBoard((stick.X1 + stick.X2) / 2.0, (stick.Y1 + stick.Y2) / 2.0);
        QCOMPARE(ui.game->SelectedStick, 1);
        QCOMPARE(ui.game->board.Stick[0].colour, kRed);
        QCOMPARE(ui.Text("Comment1"), QStringLiteral("Move the red stick to its new location."));
        ui.ClickBoard((stick.X1 + stick.X2) / 2.0, (stick.Y1 + stick.Y2) / 2.0);  // the red stick again: cancelled
        QCOMPARE(ui.game->SelectedStick, 0);

        const Figure before = ui.game->board.ToFigure();
        int moved = ui.MoveAStick();
        QVERIFY(moved >= 0);
        QCOMPARE(ui.game->board.Stick[static_cast<std::size_t>(moved)].colour, kBlack);
        QCOMPARE(ui.Text("Comment1"), QStringLiteral("Click on matching shape or PASS..."));
        QVERIFY(ui.Find<QPushButton>("Button_Pass")->isEnabled());
        QVERIFY(ui.Find<QPushButton>("Button_Undo")->isEnabled());

        ui.ClickButton("Button_Undo");
        QVERIFY(ui.game->board.ToFigure() == before);
        QVERIFY(!ui.Find<QPushButton>("Button_Pass")->isEnabled());
    }

    void rotateTurnsTheFigure() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        Board expected = ui.game->board;
        expected.RotateBoard();
        ui.ClickButton("Button_Rotate");
        QVERIFY(ui.game->board.ToFigure() == expected.ToFigure());
    }

    void aCardThatDoesNotMatchIsRefusedAndOneThatMatchesIsPlayed() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        // The figure shows the shape of card 1; no two cards of a game show the same shape.
        ui.game->board.SetFigure(ui.game->PlayerHand[1]);
        ui.window->SyncFromGame();
        ui.ClickCard(0);
        QCOMPARE(ui.Text("Comment1"), QStringLiteral("Sorry, your shape doesn't match. Try again or PASS."));
        QCOMPARE(ui.game->PlayerCardCount, int16_t(5));

        ui.ClickCard(1);
        QCOMPARE(ui.game->ShapesMatched, 1);
        QCOMPARE(ui.game->PlayerCardCount, int16_t(4));
        QCOMPARE(ui.Text("YourHandRemaining"), QStringLiteral(" 4"));
        QVERIFY(ui.Text("Comment1").startsWith(QStringLiteral("Yes! I matched a shape")) ||
                ui.Text("Comment1").startsWith(QStringLiteral("I couldn't match a shape")) ||
                ui.game->ComputerWon);
        if (!ui.game->ComputerWon) {
            QVERIFY(ui.Card(0)->isEnabled());
            QVERIFY(ui.game->MayMoveStick);
        }
    }

    void passHandsTheTurnToTheComputer() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.MoveAStick() >= 0);
        ui.ClickButton("Button_Pass");
        QCOMPARE(ui.game->PlayerCardCount, int16_t(6));
        QCOMPARE(ui.Text("YourHandRemaining"), QStringLiteral(" 6"));
        QVERIFY(ui.Text("Comment1").startsWith(QStringLiteral("Yes! I matched a shape")) ||
                ui.Text("Comment1").startsWith(QStringLiteral("I couldn't match a shape")));
        QVERIFY(ui.Find<QPushButton>("Button_Rotate")->isEnabled());
        QVERIFY(!ui.Find<QPushButton>("Button_Pass")->isEnabled());
        QVERIFY(ui.Menu("Menu_Game")->menuAction()->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        for (int i = 0; i < 6; ++i) QVERIFY(ui.Card(i)->isEnabled());
    }

    void pauseAndResumeThroughTheMenuAndByMinimising() {
        UiFixture ui({std::pair<std::string, std::string>{"Timer", "300"}});
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.window->timer(1).isActive());

        ui.Choose("Menu_Game", "Menu_Pause");
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix - Paused"));
        QCOMPARE(ui.Action("Menu_Pause")->text(), QStringLiteral("&Resume"));
        QVERIFY(!ui.window->timer(1).isActive());
        ui.ClickBoard(2500, 2500);  // a paused board takes no clicks
        QCOMPARE(ui.game->SelectedStick, 0);

        ui.Choose("Menu_Game", "Menu_Pause");
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QVERIFY(ui.window->timer(1).isActive());

        ui.window->showMinimized();
        QTRY_VERIFY(!ui.window->timer(1).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix - Paused"));
        ui.window->showNormal();
        QTRY_VERIFY(ui.window->timer(1).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
    }

    void menusEnableTheirItemsWhenTheyOpen() {
        UiFixture ui;
        ui.StartUp();
        QMenu* gameMenu = ui.OpenMenu("Menu_Game");
        QVERIFY(!ui.Action("Menu_Pause")->isEnabled());
        QVERIFY(!ui.Action("Menu_Save")->isEnabled());
        QVERIFY(ui.Action("Menu_Deal")->isEnabled());
        QVERIFY(!ui.window->timer(2).isActive());  // opening a menu stops the shape parade
        ui.CloseMenu(gameMenu);

        QMenu* options = ui.OpenMenu("Menu_Options");
        QVERIFY(!ui.Action("Menu_SeeCards")->isEnabled());
        QVERIFY(!ui.Action("Menu_SeeLastPlay")->isEnabled());
        QVERIFY(ui.Action("Menu_Confirm")->isChecked());
        ui.CloseMenu(options);

        ui.Deal();
        options = ui.OpenMenu("Menu_Options");
        QVERIFY(ui.Action("Menu_SeeCards")->isEnabled());
        ui.CloseMenu(options);
    }

    void aRepaintShowsTheStateAtOnceWithoutRunningEvents() {
        UiFixture ui;
        ui.StartUp();
        QTest::qWait(50);
        PaintCounter counter;
        QLabel* comment = ui.Find<QLabel>("Comment1");
        comment->installEventFilter(&counter);
        bool ticked = false;
        QObject scope;  // the pending tick dies with the test
        QTimer::singleShot(0, &scope, [&ticked] { ticked = true; });
        ui.game->Comment1.text = "Hmmm... I'm thinking.";
        ui.host.Repaint();
        QCOMPARE(comment->text(), QStringLiteral("Hmmm... I'm thinking."));
        QVERIFY(counter.paints > 0);
        QVERIFY(!ticked);  // no other event ran
    }

    void theTimersMirrorTheGamesTimers() {
        UiFixture ui;
        ui.StartUp();
        ui.game->Timer4 = {0, true};  // no interval: it never fires
        ui.window->SyncFromGame();
        QVERIFY(!ui.window->timer(4).isActive());
        ui.game->Timer4 = {150, true};
        ui.window->SyncFromGame();
        QVERIFY(ui.window->timer(4).isActive());
        QCOMPARE(ui.window->timer(4).interval(), 150);
        ui.game->Timer4.enabled = false;
        ui.window->SyncFromGame();
        QVERIFY(!ui.window->timer(4).isActive());
    }

    void aWaitLetsEventsRunUntilItsTime() {
        UiFixture ui;
        ui.StartUp();
        bool ticked = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&ticked] { ticked = true; });
        double start = ui.host.Now();
        ui.host.WaitUntil(start + 0.2);
        QVERIFY(ui.host.Now() >= start + 0.2);
        QVERIFY(ticked);
    }

    void exitAsksAndEndsOnlyWhenAnsweredYes() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        ui.answers = {Answer::No};
        ui.Choose("Menu_Game", "Menu_Exit");
        QCOMPARE(ui.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ui.messages[0].text), QStringLiteral("End the current game?"));
        QCOMPARE(ui.messages[0].icon, Icon::Question);
        QCOMPARE(ui.messages[0].buttons, Buttons::YesNo);
        QVERIFY(!ui.host.Ended());
        QVERIFY(ui.window->isVisible());
        QVERIFY(ui.game->GameInProgress);

        ui.answers = {Answer::Yes};
        ui.window->close();  // the close request is Exit
        QCOMPARE(ui.messages.size(), std::size_t(2));
        QVERIFY(ui.host.Ended());
        QCOMPARE(ui.quits, 1);
        QVERIFY(!ui.window->isVisible());
    }

    void rulesOpensTheHelpWindowAndExitClosesIt() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("Menu_Help", "Menu_Rules");
        QVERIFY(ui.host.Help() && ui.host.Help()->isVisible());
        ui.Choose("Menu_Game", "Menu_Exit");
        QVERIFY(!ui.host.Help());
        QVERIFY(ui.host.Ended());
        QVERIFY(ui.messages.empty());
    }

    void theHelpWindowOpensWithinTheScreen() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("Menu_Help", "Menu_Rules");
        QWidget* help = ui.host.Help();
        QVERIFY(help && help->isVisible());
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
    }

    void aMissingHelpFileIsReported() {
        UiFixture ui;
        ui.host.SetHelpFile(ui.settings.parent_path() / "missing.HLP");
        ui.StartUp();
        ui.Choose("Menu_Help", "Menu_Rules");
        QCOMPARE(ui.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ui.messages[0].text), QStringLiteral("Error executing WINHELP!"));
        QCOMPARE(ui.messages[0].icon, Icon::Exclamation);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
