// The time-limit, last-move and top-ten dialogs on real widgets, and the pause around every
// dialog command.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "ui/about.h"
#include "ui/last_move_dialog.h"
#include "ui/scores_dialog.h"
#include "ui/timer_dialog.h"
#include "ui/twips.h"
#include "game/figure_builders.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;
using zendrix::testing::StraightRowAt;

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// Runs act on the dialog of type T once it is the modal window; a dialog that act leaves open
// is closed afterwards, so that a failed check cannot hang the test. The watch ends with its scope.
template <class T>
class WhenOpen {
public:
    explicit WhenOpen(std::function<void(T*)> act) {
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll_.stop();
            shown_ = true;
            act(dialog);
            if (dialog->isVisible()) dialog->done(QDialog::Rejected);
        });
        poll_.start(10);
    }
    bool Shown() const { return shown_; }

private:
    QTimer poll_;
    bool shown_ = false;
};

template <class T>
T* Child(QWidget* dialog, const char* name) {
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

QString TimerText(QWidget* dialog) { return Child<QLabel>(dialog, "TimerText")->text(); }

// The client area holds every control.
bool ControlsFit(const QWidget* dialog) {
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
        if (control->parentWidget() == dialog && !dialog->rect().contains(control->geometry())) return false;
    }
    return true;
}

int CountColour(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The grid of the printed table, drawn in dark grey above the line under the table.
bool TableShown(QWidget* scores) {
    const int bottom = Twips::Screen().ToPixels(2790);
    return CountColour(Grab(scores).copy(0, 0, scores->width(), bottom), QColor(0x80, 0x80, 0x80)) > bottom;
}

std::string Today() { return QDate::currentDate().toString(QStringLiteral("yyMMdd")).toStdString(); }

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void theTimerDialogShowsTheLimitAndStoresTheSpunValue() {
        UiFixture ui(Options{{"Timer", "58"}});
        ui.StartUp();
        WhenOpen<FormTimer> open([](FormTimer* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Zendrix Game Timer Setting"));
            QVERIFY(ControlsFit(dialog));
            QCOMPARE(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("New value (in seconds)"));
            QCOMPARE(TimerText(dialog), QStringLiteral("58"));
            auto* up = Child<QToolButton>(dialog, "Spin1Up");
            QVERIFY(up->autoRepeat());
            QCOMPARE(up->autoRepeatInterval(), FormTimer::kSpinRepeatInterval);
            for (int i = 0; i < 3; ++i) QTest::mouseClick(up, Qt::LeftButton);
            QCOMPARE(TimerText(dialog), QStringLiteral("61"));
            QVERIFY(Child<QPushButton>(dialog, "ButtonOK")->isDefault());
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        ui.Choose("Menu_Options", "Menu_SetTimer");
        QVERIFY(open.Shown());
        QCOMPARE(ui.game->TimeLimit, 61);
        QCOMPARE(ui.Text("TimeOutLabel"), QStringLiteral("Timer=61"));
        QCOMPARE(ui.profile->Read("Zendrix", "Timer", 20), std::string("61"));
    }

    void holdingAnArrowRepeatsAndStopsAtTheBound() {
        UiFixture ui(Options{{"Timer", "3"}});
        ui.StartUp();
        WhenOpen<FormTimer> open([](FormTimer* dialog) {
            auto* down = Child<QToolButton>(dialog, "Spin1Down");
            QTest::mousePress(down, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(TimerText(dialog), QStringLiteral("0"), 5000);
            QTest::qWait(4 * FormTimer::kSpinRepeatInterval);
            QCOMPARE(TimerText(dialog), QStringLiteral("0"));
            QTest::mouseRelease(down, Qt::LeftButton);
            QTest::keyClick(dialog, Qt::Key_Escape);  // Cancel
            QVERIFY(!dialog->isVisible());
        });
        ui.Choose("Menu_Options", "Menu_SetTimer");
        QVERIFY(open.Shown());
        QCOMPARE(ui.game->TimeLimit, 3);
        QCOMPARE(ui.Text("TimeOutLabel"), QStringLiteral("Timer=3"));
        QCOMPARE(ui.profile->Read("Zendrix", "Timer", 20), std::string("3"));
    }

    void switchingARunningGameToUntimedKeepsTheBoardLive() {
        UiFixture ui(Options{{"Timer", "2"}});
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.window->timer(1).isActive());
        WhenOpen<FormTimer> open([&ui](FormTimer* dialog) {
            QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix - Paused"));
            for (int i = 0; i < 2; ++i) QTest::mouseClick(Child<QToolButton>(dialog, "Spin1Down"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
        });
        ui.Choose("Menu_Options", "Menu_SetTimer");
        QVERIFY(open.Shown());
        QCOMPARE(ui.game->TimeLimit, 0);
        QCOMPARE(ui.Text("TimeOutLabel"), QStringLiteral("Untimed Game"));
        QCOMPARE(ui.Text("TimeBox"), QString());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QVERIFY(ui.window->timer(1).isActive());
        const StickLine stick = ui.game->board.Stick[0];
        ui.ClickBoard((stick.X1 + stick.X2) / 2.0, (stick.Y1 + stick.Y2) / 2.0);
        QCOMPARE(ui.game->SelectedStick, 1);  // the board takes clicks
    }

    void makingAnUntimedGameTimedLeavesItPaused() {
        UiFixture ui(Options{{"Timer", "0"}});
        ui.StartUp();
        ui.Deal();
        WhenOpen<FormTimer> open([](FormTimer* dialog) {
            for (int i = 0; i < 90; ++i) QTest::mouseClick(Child<QToolButton>(dialog, "Spin1Up"), Qt::LeftButton);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        ui.Choose("Menu_Options", "Menu_SetTimer");
        QVERIFY(open.Shown());
        QCOMPARE(ui.Text("TimeOutLabel"), QStringLiteral("Timer=90"));
        QCOMPARE(ui.Text("TimeBox"), QString());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix - Paused"));
        QVERIFY(!ui.window->timer(1).isActive());
        ui.Choose("Menu_Game", "Menu_Pause");
        QVERIFY(ui.window->timer(1).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
    }

    void theLastMoveDialogDrawsBothFiguresWithTheMovedStickInRed() {
        for (int16_t moved : {int16_t{2}, int16_t{-1}}) {
            UiFixture ui;
            ui.StartUp();
            ui.game->LastMoveFigures = {StraightRowAt(1000, 2000), StraightRowAt(500, 3000)};
            ui.game->LastMoveStick = moved;
            WhenOpen<FormComputer> open([moved](FormComputer* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Zendrix - Computer's Last Move"));
                QVERIFY(ControlsFit(dialog));
                QCOMPARE(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("Before... "));
                QCOMPARE(Child<QLabel>(dialog, "Label3")->text(), QStringLiteral("After..."));
                for (const char* name : {"Picture1_0", "Picture1_1"}) {
                    auto* picture = Child<LastMovePicture>(dialog, name);
                    QCOMPARE(picture->width(), Twips::Screen().ToPixels(kLastMovePictureSize));
                    const QImage image = Grab(picture);
                    QVERIFY(CountColour(image, QColor(0x80, 0xFF, 0xFF)) > image.width() * image.height() / 2);
                    QVERIFY(CountColour(image, Qt::black) > 0);
                    QCOMPARE(CountColour(image, Qt::red) > 0, moved >= 0);
                }
                QVERIFY(Child<QPushButton>(dialog, "ButtonOK")->isDefault());
                QTest::keyClick(dialog, Qt::Key_Escape);
                QVERIFY(!dialog->isVisible());
            });
            ui.Choose("Menu_Options", "Menu_SeeLastPlay");
            QVERIFY(open.Shown());
        }
    }

    // Enter and Esc in the initials box both act as OK.
    void aQualifyingWinRecordsTheInitialsAndShowsTheNewList() {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            UiFixture ui;
            ui.StartUp();
            ui.game->ElapsedSeconds = 254;
            ui.game->ShapesMatched = 12;
            ui.game->ScoreEntryPending = true;
            WhenOpen<FormScores> open([key](FormScores* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Zendrix Top Ten"));
                QCOMPARE(dialog->size(), QSize(Twips::Screen().ToPixels(3996), Twips::Screen().ToPixels(4416)));
                auto* name = Child<QLineEdit>(dialog, "NameText");
                auto* ok = Child<QPushButton>(dialog, "ButtonOK");
                QVERIFY(name->isVisible());
                QVERIFY(name->hasFocus());
                QVERIFY(Child<QLabel>(dialog, "Label1")->isVisible());
                QVERIFY(!Child<QLabel>(dialog, "SorryBox")->isVisible());
                QCOMPARE(name->maxLength(), 3);
                QVERIFY(ok->x() > name->geometry().right());
                QVERIFY(!TableShown(dialog));

                QTest::keyClicks(name, QStringLiteral("jd"));
                QTest::keyClick(name, key);
                QVERIFY(dialog->isVisible());
                QVERIFY(!name->isVisible());
                QCOMPARE(ok->x(), Twips::Screen().ToPixels((3996 - 885) / 2));
                QVERIFY(TableShown(dialog));
                QTest::keyClick(dialog, key);  // the next OK closes
                QVERIFY(!dialog->isVisible());
            });
            ui.host.ShowDialog(Dialog::Scores);
            QVERIFY(open.Shown());
            QCOMPARE(ui.profile->Read("Scores", "Score01", 60), "00025400012" + Today() + "JD");
            QCOMPARE(ui.profile->Read("Scores", "Score02", 60), std::string());
        }
    }

    void aScoreThatDoesNotQualifyShowsTheRedMessage() {
        UiFixture ui;
        for (int rank = 1; rank <= 10; ++rank)
            ui.profile->Write("Scores", "Score" + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0')).toStdString(),
                              "00000000020950101AB");
        ui.StartUp();
        ui.game->ElapsedSeconds = 0;
        ui.game->ShapesMatched = 15;
        ui.game->ScoreEntryPending = true;
        WhenOpen<FormScores> open([](FormScores* dialog) {
            auto* sorry = Child<QLabel>(dialog, "SorryBox");
            QVERIFY(sorry->isVisible());
            QCOMPARE(sorry->text(), QStringLiteral("Sorry.  Your score of 0 seconds and 15 matches doesn't qualify "
                                                   "for entry into the sacred list."));
            QCOMPARE(sorry->palette().color(QPalette::WindowText), QColor(Qt::red));
            QVERIFY(!Child<QLineEdit>(dialog, "NameText")->isVisible());
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        });
        ui.host.ShowDialog(Dialog::Scores);
        QVERIFY(open.Shown());
        QCOMPARE(ui.profile->Read("Scores", "Score10", 60), std::string("00000000020950101AB"));
    }

    void closingTheScoresWindowFromItsSystemMenuRecordsNothing() {
        UiFixture ui;
        ui.StartUp();
        ui.game->ShapesMatched = 3;
        ui.game->ScoreEntryPending = true;
        WhenOpen<FormScores> open([](FormScores* dialog) {
            QTest::keyClicks(Child<QLineEdit>(dialog, "NameText"), QStringLiteral("abc"));
            dialog->close();
            QVERIFY(!dialog->isVisible());
        });
        ui.host.ShowDialog(Dialog::Scores);
        QVERIFY(open.Shown());
        QCOMPARE(ui.profile->Read("Scores", "Score01", 60), std::string());
    }

    void viewingAnEmptyListShowsNoTable() {
        UiFixture ui;
        ui.StartUp();
        WhenOpen<FormScores> open([](FormScores* dialog) {
            QVERIFY(!Child<QLineEdit>(dialog, "NameText")->isVisible());
            QVERIFY(!Child<QLabel>(dialog, "SorryBox")->isVisible());
            QVERIFY(Child<QLabel>(dialog, "Label2")->isVisible());
            QVERIFY(!TableShown(dialog));
            QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        ui.Choose("Menu_Options", "Menu_SeeScores");
        QVERIFY(open.Shown());
    }

    // Every dialog command stops a running clock while its window is open and restarts it after.
    void theClockStopsWhileADialogIsOpen() {
        const struct {
            const char* menu;
            const char* item;
        } commands[] = {{"Menu_Help", "Menu_About"},
                        {"Menu_Options", "Menu_SetTimer"},
                        {"Menu_Options", "Menu_SeeLastPlay"},
                        {"Menu_Options", "Menu_SeeScores"}};
        for (const auto& command : commands) {
            UiFixture ui(Options{{"Timer", "300"}});
            ui.StartUp();
            ui.Deal();
            ui.game->LastMoveFigures = {StraightRowAt(1000, 2000), StraightRowAt(500, 3000)};
            WhenOpen<QDialog> open([&ui](QDialog* dialog) {
                QVERIFY(!ui.window->timer(1).isActive());
                QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix - Paused"));
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            ui.Choose(command.menu, command.item);
            QVERIFY2(open.Shown(), command.item);
            QVERIFY2(ui.window->timer(1).isActive(), command.item);
            QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
            QCOMPARE(ui.Action("Menu_Pause")->text(), QStringLiteral("&Pause"));
        }
    }

    // A clock the player paused stays paused after the dialog.
    void aPausedClockStaysPausedAfterADialog() {
        UiFixture ui(Options{{"Timer", "300"}});
        ui.StartUp();
        ui.Deal();
        ui.Choose("Menu_Game", "Menu_Pause");
        WhenOpen<FormAbout> open([](FormAbout* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        ui.Choose("Menu_Help", "Menu_About");
        QVERIFY(open.Shown());
        QVERIFY(!ui.window->timer(1).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix - Paused"));
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
