// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time-limit, last-move and top-ten dialogs on real widgets, and the pause around every
// dialog command.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "game/figure_builders.h"
#include "game/present/scaled_figure.h"
#include "ui/about_box.h"
#include "ui/board_view.h"
#include "ui/card_view.h"
#include "ui/deal_number_dialog.h"
#include "ui/last_move_dialog.h"
#include "ui/result_dialog.h"
#include "ui/scores_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/style.h"
#include "ui/timer_dialog.h"
#include "ui/twips.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;
using zendrix::testing::LShape;
using zendrix::testing::PlusWithTail;
using zendrix::testing::StraightRowAt;

namespace {

using Tick = MainWindow::Tick;

// Looks a control up by class and object name, so the tests depend on the names the dialogs give
// their controls. Callers use the result without a null check, since a failed lookup doesn't come
// back.
template <class T>
T* Child(QWidget* dialog, const char* name) {
    // The search goes through all descendants, not just direct children. A control with the right
    // name but another class counts as not found.
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    // QVERIFY can't stand here: it leaves its function with a bare return, and this one returns a
    // pointer. qFatal ends the whole run instead, so one renamed control stops the later tests
    // too.
    if (!found) qFatal("no control %s", name);
    return found;
}

// Reads the text of the field and not a stored number, so a comparison sees exactly the digits on
// screen, leading zeros included.
QString SecondsShown(QWidget* dialog) { return Child<QLineEdit>(dialog, "secondsField")->text(); }

// The client area holds every control.
bool ControlsFit(const QWidget* dialog) {
    // findChildren also yields nested widgets and hidden ones. A nested widget's geometry is
    // relative to its own parent, so only direct children can be compared with the dialog's
    // rectangle. Hidden controls are checked as well, and must fit before they are ever shown.
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
        if (control->parentWidget() == dialog && !dialog->rect().contains(control->geometry())) return false;
    }
    return true;
}

// Counts exact matches only: a pixel blended by antialiasing is not counted, so callers ask for
// "some" or "more than" and not for an exact number. Each comparison gives a bool, which adds 0 or
// 1.
int CountColour(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

// Renders the widget with its children. RGB32 has no alpha channel, so every pixel reads back
// opaque and can equal an opaque QColor.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The grid of the printed table, drawn in dark grey above the line under the table.
bool TableShown(ui::ScoresDialog* scores) {
    // Used twice: as the height of the strip searched, which leaves out the line under the table,
    // and as the threshold for the count.
    const int bottom = scores->twips().ToPixels(2790);
    const QColor gridLine(scores->palette().color(QPalette::Dark).rgb());  // as 8-bit pixels show it
    // A single vertical line over the full strip gives about as many pixels as the strip is high.
    // Asking for more than that takes several grid lines, so a few stray pixels of the same grey
    // don't pass for a table.
    return CountColour(Grab(scores).copy(0, 0, scores->width(), bottom), gridLine) > bottom;
}

// Six digits, the form in which a score record holds its date: 5 March 2026 gives "260305".
std::string Today() { return QDate::currentDate().toString(QStringLiteral("yyMMdd")).toStdString(); }

}  // namespace

// Qt Test runs each private slot as one test. Each test builds its own UiFixture, and a test that
// loops builds one per round, so no profile or game carries over. The usual path is to open a
// dialog, act on it in the lambda given to WhenOpen, wait for Idle, then check the game, the
// window and the profile. A QVERIFY or QCOMPARE that fails inside a lambda leaves the lambda, not
// the slot, and for that reason the lambdas return nothing.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void theTimerDialogShowsTheLimitAndStoresTheSpunValue() {
        UiFixture ui(ProfileKeys{{"Timer", "58"}});
        ui.StartUp();
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([](ui::TimerDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Game Timer Setting"));
            QVERIFY(ControlsFit(dialog));
            QCOMPARE(Child<QLabel>(dialog, "secondsCaption")->text(), QStringLiteral("New value (in seconds)"));
            QCOMPARE(SecondsShown(dialog), QStringLiteral("58"));
            auto* up = Child<QToolButton>(dialog, "upArrow");
            // Each click is a press and a release, so it makes one step: 58, 59, 60, 61.
            for (int i = 0; i < 3; ++i) QTest::mouseClick(up, Qt::LeftButton);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("61"));
            QVERIFY(Child<QPushButton>(dialog, "okButton")->isDefault());
            // The key goes to the dialog itself, which hands it to its default button. The check
            // before it makes sure that this is OK.
            QTest::keyClick(dialog, Qt::Key_Return);
        }));
        QVERIFY(ui.Idle());
        // The new limit has to reach three places: the running clock, the label in the window and
        // the profile, which holds it as text.
        QCOMPARE(ui.game->clock().Limit(), 61);
        QCOMPARE(ui.Text("timeLimit"), QStringLiteral("Timer=61"));
        QCOMPARE(ui.profile->Read("Zendrix", "Timer", 20), std::string("61"));
    }

    // Steps of one alone would take half a minute from 3000 to 3600.
    void holdingAnArrowSpeedsUpAndStopsAtTheBound() {
        UiFixture ui(ProfileKeys{{"Timer", "3000"}});
        ui.StartUp();
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([](ui::TimerDialog* dialog) {
            auto* up = Child<QToolButton>(dialog, "upArrow");
            // A press with no release keeps the arrow held. The first step comes with the press
            // itself, before any repeat: 3000 becomes 3001.
            QTest::mousePress(up, Qt::LeftButton);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("3001"));
            // The remaining 599 steps have five seconds, which is enough only if the steps grow
            // while the arrow is held. The macro keeps events running while it waits, so the
            // repeats can arrive.
            QTRY_COMPARE_WITH_TIMEOUT(SecondsShown(dialog), QStringLiteral("3600"), 5000);
            // The arrow is still down here. Four more repeat intervals show that the value rests
            // at the bound and neither passes it nor wraps round.
            QTest::qWait(4 * zendrix::TimerDialog::kRepeatInterval);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("3600"));
            QTest::mouseRelease(up, Qt::LeftButton);
            auto* down = Child<QToolButton>(dialog, "downArrow");
            QTest::mouseClick(down, Qt::LeftButton);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("3599"));
            // The second hold begins at 3599 and steps to 3598 at once. It follows a fast hold on
            // the other arrow, so a speed left over from that one would show in the next step.
            QTest::mousePress(down, Qt::LeftButton);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("3598"));
            // Waits for the first repeat only. The release right after it stops the hold before a
            // second repeat can change the value, so the next check sees one step.
            QVERIFY(QTest::qWaitFor([dialog] { return SecondsShown(dialog) != QStringLiteral("3598"); }));
            QTest::mouseRelease(down, Qt::LeftButton);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("3597"));  // the new hold starts with steps of one
            QTest::keyClick(dialog, Qt::Key_Escape);  // Cancel
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.Idle());
        // The dialog showed 3597 when it was cancelled. The clock, the label and the profile all
        // keep the 3000 they started with.
        QCOMPARE(ui.game->clock().Limit(), 3000);
        QCOMPARE(ui.Text("timeLimit"), QStringLiteral("Timer=3000"));
        QCOMPARE(ui.profile->Read("Zendrix", "Timer", 20), std::string("3000"));
    }

    // The field opens with its value selected: typing replaces it, with digits only, four at most.
    void typingDigitsAndBackspaceSetsTheLimit() {
        UiFixture ui(ProfileKeys{{"Timer", "58"}});
        ui.StartUp();
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([](ui::TimerDialog* dialog) {
            auto* field = Child<QLineEdit>(dialog, "secondsField");
            // The window gets its focus through the event loop, so this has to wait. The selection
            // that the typed text is to replace belongs to the focused field.
            QTRY_VERIFY(field->hasFocus());
            // The letter, the point and the dash are dropped, and 1, 2, 3 and 4 fill the field.
            // The 5 would be a fifth digit and is dropped too.
            QTest::keyClicks(field, QStringLiteral("1a2.3-45"));
            QCOMPARE(SecondsShown(dialog), QStringLiteral("1234"));
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_Backspace);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("12"));
            // The arrow key works from the typed text and not from the value the dialog opened
            // with: 12 becomes 13, not 59.
            QTest::keyClick(field, Qt::Key_Up);
            QCOMPARE(SecondsShown(dialog), QStringLiteral("13"));
            QTest::keyClick(field, Qt::Key_Return);
        }));
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->clock().Limit(), 13);
        QCOMPARE(ui.Text("timeLimit"), QStringLiteral("Timer=13"));
        QCOMPARE(ui.profile->Read("Zendrix", "Timer", 20), std::string("13"));
    }

    // The arrow keys step by 1 and the page keys by 60, and a step that would pass a bound ends on
    // it. One dialog serves all the cases, typed and stepped one after another.
    void theSpinKeysStepTheFieldInsideTheBounds() {
        struct Case {
            const char* typed;
            Qt::Key key;
            int presses;
            const char* shown;
        };
        // Two PageUp presses take 58 to 178. One PageDown from 58 would give -2 and stops at 0,
        // and one PageUp from 3590 would give 3650 and stops at 3600. From the upper bound a
        // PageDown takes the full step, to 3540.
        const Case cases[] = {{"58", Qt::Key_Up, 2, "60"},        {"58", Qt::Key_Down, 1, "57"},
                              {"58", Qt::Key_PageUp, 2, "178"},   {"58", Qt::Key_PageDown, 1, "0"},
                              {"3590", Qt::Key_PageUp, 1, "3600"}, {"3600", Qt::Key_Up, 1, "3600"},
                              {"0", Qt::Key_Down, 1, "0"},        {"3600", Qt::Key_PageDown, 1, "3540"}};
        // The value 45 is neither typed nor reached in any case, so finding it unchanged at the
        // end shows that none of them was stored.
        UiFixture ui(ProfileKeys{{"Timer", "45"}});
        ui.StartUp();
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([&cases](ui::TimerDialog* dialog) {
            auto* field = Child<QLineEdit>(dialog, "secondsField");
            for (const Case& c : cases) {
                // The field still holds the result of the case before. Without the selection the
                // new digits would join the old ones: 58 typed after 60 would not start from 58.
                field->selectAll();
                QTest::keyClicks(field, QString::fromLatin1(c.typed));
                for (int i = 0; i < c.presses; ++i) QTest::keyClick(field, c.key);
                // The message is the typed value, since the loop would otherwise not tell which
                // case failed.
                QVERIFY2(SecondsShown(dialog) == QString::fromLatin1(c.shown), c.typed);
            }
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->clock().Limit(), 45);
    }

    // The range is checked when OK is pressed, not while typing: 3601 has four digits, so the
    // field takes it. The refusal leaves both the typed text and the old limit as they were.
    void okWithATypedValueOutOfRangeRefusesItAndStaysOpen() {
        UiFixture ui(ProfileKeys{{"Timer", "58"}});
        ui.StartUp();
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([&ui](ui::TimerDialog* dialog) {
            auto* field = Child<QLineEdit>(dialog, "secondsField");
            QTest::keyClicks(field, QStringLiteral("3601"));
            QTest::keyClick(field, Qt::Key_Return);
            // The message arrives through the event loop, so the test waits until the fixture has
            // recorded it.
            QTRY_COMPARE(ui.messages.size(), std::size_t{1});
            QCOMPARE(ui.messages[0].text, std::string("Invalid timer value. Must be 0 thru 3600"));
            QCOMPARE(ui.messages[0].icon, Icon::Exclamation);
            QVERIFY(dialog->isVisible());
            QCOMPARE(SecondsShown(dialog), QStringLiteral("3601"));
            // Checked while the dialog is still open: a refused value must not reach the clock
            // even for a moment.
            QCOMPARE(ui.game->clock().Limit(), 58);
            // The text is mended in place, from 3601 to 360 to 3600. The upper bound itself is a
            // valid limit, so this OK is accepted.
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_0);
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        }));
        QVERIFY(ui.Idle());
        // The count is still one, so the second OK raised no message.
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QCOMPARE(ui.game->clock().Limit(), 3600);
        QCOMPARE(ui.profile->Read("Zendrix", "Timer", 20), std::string("3600"));
    }

    void switchingARunningGameToUntimedKeepsTheBoardLive() {
        UiFixture ui(ProfileKeys{{"Timer", "2"}});
        // A limit of 2 puts the untimed value 0 just two clicks away.
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.Timer(Tick::PlayClock).isActive());
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([&ui](ui::TimerDialog* dialog) {
            // Opening the dialog pauses the running game, and the title says so. The checks after
            // the dialog make sure that this pause is lifted again.
            QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
            for (int i = 0; i < 2; ++i) QTest::mouseClick(Child<QToolButton>(dialog, "downArrow"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        }));
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->clock().Limit(), 0);
        QCOMPARE(ui.Text("timeLimit"), QStringLiteral("Untimed Game"));
        // With no limit there is no remaining time to show, so the label is empty. The tick timer
        // runs all the same, as the check below shows.
        QCOMPARE(ui.Text("playClock"), QString());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
        QVERIFY(ui.Timer(Tick::PlayClock).isActive());
        ui.ClickStick(0);
        QCOMPARE(ui.game->SelectedStick(), 0);  // the board takes clicks
    }

    // The opposite change to the test before, with the opposite outcome: going from 0 to a limit
    // leaves the game paused until the player resumes it.
    void makingAnUntimedGameTimedLeavesItPaused() {
        UiFixture ui(ProfileKeys{{"Timer", "0"}});
        ui.StartUp();
        ui.Deal();
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([](ui::TimerDialog* dialog) {
            // Ninety single clicks, 0 to 90. Each is released at once, so the faster steps of a
            // held arrow don't come into it.
            for (int i = 0; i < 90; ++i) QTest::mouseClick(Child<QToolButton>(dialog, "upArrow"), Qt::LeftButton);
            QTest::keyClick(dialog, Qt::Key_Return);
        }));
        QVERIFY(ui.Idle());
        QCOMPARE(ui.Text("timeLimit"), QStringLiteral("Timer=90"));
        QCOMPARE(ui.Text("playClock"), QString());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
        QVERIFY(!ui.Timer(Tick::PlayClock).isActive());
        // The same command both pauses and resumes. As the game is paused here, choosing it starts
        // the clock.
        ui.Choose("gameMenu", "pause");
        QVERIFY(ui.Timer(Tick::PlayClock).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
    }

    // The computer's turn records the board before and after it: once after moving a stick (no
    // card of its own fits, so it moves one anyway), once matching the figure as it stands.
    void theLastMoveDialogDrawsBothFiguresWithTheMovedStickInRed() {
        for (bool stickMoved : {true, false}) {
            UiFixture ui;
            ui.StartUp();
            ui.Deal();
            SavedGame position = ui.TurnWhereNoComputerCardFits();
            if (!stickMoved) {
                // The first card has the form of the figure on the board but stands at another
                // place, 500, 3000 against 1000, 2000. It still counts as a match, so the computer
                // has no need to move a stick.
                position.ComputerHand[0] = StraightRowAt(500, 3000);
                position.ComputerHand[1] = PlusWithTail();
                // The count has to agree with the two cards written above. With two in hand, one
                // is left after the match.
                position.ComputerCardCount = 2;
            }
            ui.Restore(position);
            // The player's move brings on the computer's turn, and the wait for Idle lets that
            // turn finish before its record is read.
            ui.ClickCard(0);
            QVERIFY(ui.Idle());
            // Figure 0 is the board before the computer's turn. It is the same in both rounds, as
            // the two positions differ only in the computer's hand.
            QCOMPARE(ui.game->lastMove().figures[0], StraightRowAt(1000, 2000));
            // The recorded stick is negative when the computer matched a card without moving one.
            QCOMPARE(ui.game->lastMove().stick >= 0, stickMoved);

            ui.Choose("optionsMenu", "lastMove");
            QVERIFY(WhenOpen<LastMoveDialog>([stickMoved](LastMoveDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Computer's Last Move"));
                QVERIFY(ControlsFit(dialog));
                QCOMPARE(Child<QLabel>(dialog, "beforeCaption")->text(), QStringLiteral("Before... "));
                QCOMPARE(Child<QLabel>(dialog, "afterCaption")->text(), QStringLiteral("After..."));
                for (const char* name : {"beforePicture", "afterPicture"}) {
                    auto* picture = Child<LastMovePicture>(dialog, name);
                    // Its edges are converted, not its size: a pixel either way at an odd scale.
                    // Larger than the layout's picture, so that the figure reads.
                    QVERIFY(std::abs(picture->width() - dialog->twips().ToPixels(kLastMoveShownSize)) <= 1);
                    QVERIFY(picture->width() > dialog->twips().ToPixels(kLastMovePictureSize) * 3 / 2);
                    const QImage image = Grab(picture);
                    // The background must fill more than half of the picture, so the figure is
                    // drawn on it and does not cover it.
                    QVERIFY(CountColour(image, QColor(0x80, 0xFF, 0xFF)) > image.width() * image.height() / 2);
                    QVERIFY(CountColour(image, Qt::black) > 0);
                    // Both pictures are held to this: the moved stick is marked before and after
                    // the move, and no stick is marked when none moved.
                    QCOMPARE(CountColour(image, ToQColor(kSelectedStickColour)) > 0, stickMoved);
                    // The moved stick stands in a white band, wider than itself: no other stick has one.
                    QCOMPARE(CountColour(image, Qt::white) > CountColour(image, ToQColor(kSelectedStickColour)) / 4, stickMoved);
                }
                QVERIFY(Child<QPushButton>(dialog, "okButton")->isDefault());
                QTest::keyClick(dialog, Qt::Key_Escape);
                QVERIFY(!dialog->isVisible());
            }));
            QVERIFY(ui.Idle());
        }
    }

    // Enter and Esc in the initials box both act as OK.
    void aQualifyingWinRecordsTheInitialsAndShowsTheNewList() {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            UiFixture ui(ProfileKeys{{"Timer", "300"}});
            ui.StartUp();
            ui.Deal();
            // The window's own ticks are held back: the game's elapsed seconds are the ticks given here.
            ui.Timer(Tick::PlayClock).blockSignals(true);
            // Each tick counts as one second. 254 stays under the limit of 300, so the game
            // doesn't run out of time before it is won.
            for (int i = 0; i < 254; ++i) ui.game->PlayClockTick();
            QCOMPARE(ui.game->clock().ElapsedSeconds(), 254);
            QVERIFY(ui.WinWithMatches(12));
            QVERIFY(WhenOpen<ui::ScoresDialog>([key, &ui](ui::ScoresDialog* dialog) {
                // The win alone records nothing: the entry stays pending while the dialog waits
                // for the initials.
                QVERIFY(ui.game->ScoreEntryPending());
                QCOMPARE(ui.game->ShapesMatched(), 12);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Top Ten"));
                QCOMPARE(dialog->size(), QSize(dialog->twips().ToPixels(3996), dialog->twips().ToPixels(4416)));
                auto* name = Child<QLineEdit>(dialog, "initialsField");
                auto* ok = Child<QPushButton>(dialog, "okButton");
                QVERIFY(name->isVisible());
                QVERIFY(name->hasFocus());
                QVERIFY(Child<QLabel>(dialog, "initialsCaption")->isVisible());
                QVERIFY(!Child<QLabel>(dialog, "notQualifiedLabel")->isVisible());
                QCOMPARE(name->maxLength(), 3);
                // OK stands to the right of the field while initials are asked for. Once they are
                // taken the field goes and OK moves to the middle.
                QVERIFY(ok->x() > name->geometry().right());
                QVERIFY(!TableShown(dialog));
                // The empty list asks for the initials of its first score, not that there is none.
                QCOMPARE(Child<QLabel>(dialog, "noScoresLabel")->text(), QStringLiteral("Yours is the first score of the list."));

                QTest::keyClicks(name, QStringLiteral("jd"));
                // The first press takes the initials and turns the same dialog into the list. It
                // must not close the dialog too, or the player would not see the new entry.
                QTest::keyClick(name, key);
                QVERIFY(dialog->isVisible());
                QVERIFY(!name->isVisible());
                // The button is centred: 3996 twips is the width of the dialog, as checked above,
                // and 885 leaves 3111, half of which is 1555 in whole numbers. Converting the
                // twips once, after the division, gives the pixel to compare.
                QCOMPARE(ok->x(), dialog->twips().ToPixels((3996 - 885) / 2));
                QVERIFY(TableShown(dialog));
                QVERIFY(!Child<QLabel>(dialog, "noScoresLabel")->isVisible());
                QTest::keyClick(dialog, key);  // the next OK closes
                QVERIFY(!dialog->isVisible());
            }));
            // The result window follows the top ten and has to be closed before the game is at
            // rest.
            QVERIFY(ui.CloseResult());
            QVERIFY(!ui.game->ScoreEntryPending());
            // The record is 000254 for the seconds, 00012 for the matches, the date, and the
            // initials in capitals although they were typed small.
            QCOMPARE(ui.profile->Read("Scores", "Score01", 60), "00025400012" + Today() + "JD");
            // OK was pressed twice, once for the initials and once to close, but there is one
            // entry.
            QCOMPARE(ui.profile->Read("Scores", "Score02", 60), std::string());
        }
    }

    void aScoreThatDoesNotQualifyShowsTheRedMessage() {
        UiFixture ui(ProfileKeys{{"Timer", "0"}});  // an untimed game counts no seconds
        // Fills all ten places, so there is no free one to take. The rank is padded to two digits,
        // Score01 to Score10. Each record reads 000000 seconds, 00020 matches, the date 950101 and
        // the initials AB.
        for (int rank = 1; rank <= 10; ++rank)
            ui.profile->Write("Scores", "Score" + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0')).toStdString(),
                              "00000000020950101AB");
        ui.StartUp();
        ui.Deal();
        // With the same 0 seconds as the stored scores, the matches decide, and 15 rank below 20.
        QVERIFY(ui.WinWithMatches(15));
        QVERIFY(WhenOpen<ui::ScoresDialog>([](ui::ScoresDialog* dialog) {
            auto* sorry = Child<QLabel>(dialog, "notQualifiedLabel");
            QVERIFY(sorry->isVisible());
            QCOMPARE(sorry->text(), QStringLiteral("Sorry.  Your score of 0 seconds and 15 matches doesn't qualify "
                                                   "for entry into the sacred list."));
            const QColor ink = sorry->palette().color(QPalette::WindowText);  // red, darkened to be read
            // Tests that red clearly leads rather than naming one shade, so the colour can be
            // darkened further without breaking the test.
            QVERIFY(ink.red() > 2 * std::max(ink.green(), ink.blue()));
            QVERIFY(!Child<QLineEdit>(dialog, "initialsField")->isVisible());
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.CloseResult());
        // The tenth place is the one a new entry would push out, so it is the one to check.
        QCOMPARE(ui.profile->Read("Scores", "Score10", 60), std::string("00000000020950101AB"));
    }

    void closingTheScoresWindowFromItsSystemMenuRecordsNothing() {
        UiFixture ui(ProfileKeys{{"Timer", "0"}});
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.WinWithMatches(3));
        QVERIFY(WhenOpen<ui::ScoresDialog>([](ui::ScoresDialog* dialog) {
            // The initials are typed but not confirmed. Closing the window drops them, unlike Esc
            // in the same field, which records them.
            QTest::keyClicks(Child<QLineEdit>(dialog, "initialsField"), QStringLiteral("abc"));
            dialog->close();
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.CloseResult());
        QCOMPARE(ui.profile->Read("Scores", "Score01", 60), std::string());
    }

    void viewingAnEmptyListShowsNoTable() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("optionsMenu", "topTen");
        QVERIFY(WhenOpen<ui::ScoresDialog>([](ui::ScoresDialog* dialog) {
            // The dialog was opened from the menu with no win before it, so it shows neither the
            // entry field nor the refusal.
            QVERIFY(!Child<QLineEdit>(dialog, "initialsField")->isVisible());
            QVERIFY(!Child<QLabel>(dialog, "notQualifiedLabel")->isVisible());
            QVERIFY(Child<QLabel>(dialog, "explanationLabel")->isVisible());
            QVERIFY(!TableShown(dialog));
            auto* noScores = Child<QLabel>(dialog, "noScoresLabel");
            QVERIFY(noScores->isVisible());
            QCOMPARE(noScores->text(), QStringLiteral("There are no scores yet: a win against the Standard computer "
                                                      "without a hint enters the list."));
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.Idle());
    }

    // The explanation's text keeps clear of the 3D frame round the client area, by more than the
    // frame is wide, on every side.
    void theTimerDialogsTextKeepsClearOfItsFrame() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([](ui::TimerDialog* dialog) {
            const QImage image = Grab(dialog);
            const QRect text = Child<QLabel>(dialog, "explanationLabel")->geometry();
            const int frame = dialog->twips().ToPixels(45);
            // Starts empty and grows by one pixel at a time into the smallest rectangle that holds
            // all the dark pixels found.
            QRect ink;
            // The search starts one pixel inside the frame on the left, top and right, so that the
            // frame's own dark lines are not taken for text. It ends at the label's lower edge,
            // which keeps the entry row out. A grey value under 100 counts as ink.
            for (int y = frame + 1; y <= text.bottom(); ++y)
                for (int x = frame + 1; x < dialog->width() - frame - 1; ++x)
                    if (qGray(image.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
            // Without any ink the margins below would be measured on an empty rectangle, so this
            // has to come first.
            QVERIFY(!ink.isEmpty());
            QVERIFY2(ink.left() > 2 * frame && ink.top() > 2 * frame && ink.right() < dialog->width() - 2 * frame,
                     qPrintable(QStringLiteral("ink from %1,%2 to %3").arg(ink.left()).arg(ink.top()).arg(ink.right())));
            // Its lines end above the value's row, however many a language needs.
            QVERIFY(text.bottom() < Child<QLineEdit>(dialog, "secondsField")->y());
            QVERIFY(text.bottom() < Child<QLabel>(dialog, "secondsCaption")->y());
            QVERIFY(ControlsFit(dialog));
            // Closes the dialog without storing a limit.
            dialog->reject();
        }));
        QVERIFY(ui.Idle());
    }

    // The line above the entry row is drawn level: the rows of its ink are the same at both ends.
    void theScoresSeparatorIsLevel() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("optionsMenu", "topTen");
        QVERIFY(WhenOpen<ui::ScoresDialog>([](ui::ScoresDialog* dialog) {
            const QImage image = Grab(dialog);
            // Going through rgb() cuts the colour to 8 bits a channel, as the image holds it, so
            // that an exact comparison can succeed.
            const QColor ink(dialog->palette().color(QPalette::WindowText).rgb());
            const int around = dialog->twips().ToPixels(3750);
            // Collects the rows with ink in one pixel column, over 21 rows round the expected
            // place. The window leaves room for rounding and for a line more than one pixel thick.
            const auto inkRows = [&](int x) {
                QList<int> rows;
                for (int y = around - 10; y <= around + 10; ++y)
                    if (image.pixelColor(x, y) == ink) rows << y;
                return rows;
            };
            const QList<int> left = inkRows(dialog->width() / 10);
            // Three empty lists would be equal as well, so the first one must hold something
            // before the comparisons mean anything.
            QVERIFY(!left.isEmpty());
            // Compares whole lists from a tenth, the middle and nine tenths of the width. A slope
            // of a single pixel, or a change in thickness, makes them differ.
            QCOMPARE(inkRows(dialog->width() / 2), left);
            QCOMPARE(inkRows(dialog->width() * 9 / 10), left);
            dialog->accept();
        }));
        QVERIFY(ui.Idle());
    }

    // Every dialog command stops a running clock while its window is open and restarts it after.
    void theClockStopsWhileADialogIsOpen() {
        const struct {
            const char* menu;
            const char* item;
        } commands[] = {{"helpMenu", "about"},
                        {"optionsMenu", "setTimer"},
                        {"optionsMenu", "lastMove"},
                        {"optionsMenu", "topTen"}};
        for (const auto& command : commands) {
            // A fresh game for each command, so a clock left stopped by one cannot affect the
            // next.
            UiFixture ui(ProfileKeys{{"Timer", "300"}});
            ui.StartUp();
            ui.Deal();
            // One turn of the computer, so that there is a last move to see.
            QVERIFY(ui.PlayMatchingCard(StraightRowAt(1000, 2000), LShape()));
            QVERIFY(ui.Timer(Tick::PlayClock).isActive());
            ui.Choose(command.menu, command.item);
            // Asking for the base class QDialog lets one lambda serve four different dialogs. Esc
            // closes each of them. The menu item is the message, to tell which command failed.
            QVERIFY2(WhenOpen<QDialog>([&ui](QDialog* dialog) {
                QVERIFY(!ui.Timer(Tick::PlayClock).isActive());
                QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
                QTest::keyClick(dialog, Qt::Key_Escape);
            }),
                     command.item);
            QVERIFY(ui.Idle());
            // The clock, the title and the menu caption must all return: a caption still offering
            // to resume would not fit a running game.
            QVERIFY2(ui.Timer(Tick::PlayClock).isActive(), command.item);
            QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix"));
            QCOMPARE(ui.Caption("pause"), QStringLiteral("&Pause"));
        }
    }

    // A clock the player paused stays paused after the dialog.
    void aPausedClockStaysPausedAfterADialog() {
        UiFixture ui(ProfileKeys{{"Timer", "300"}});
        ui.StartUp();
        ui.Deal();
        // The player's own pause comes before the dialog opens. Closing the dialog has to restore
        // the state it found, and not simply start the clock.
        ui.Choose("gameMenu", "pause");
        ui.Choose("helpMenu", "about");
        QVERIFY(WhenOpen<AboutBox>([](AboutBox* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }));
        QVERIFY(ui.Idle());
        QVERIFY(!ui.Timer(Tick::PlayClock).isActive());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
    }

    // Game / Statistics...: a column for each computer, the figures as the file holds them.
    void theStatisticsShowEachLevelsFigures() {
        UiFixture ui;
        // Writes the record of one level. The other two have none and must read as zeros.
        ui.profile->Write("Statistics", "Standard",
                          "played=5 won=2 lost=2 lost_after_timeout=1 given_up=1 streak=1 best_streak=2 fastest=75 "
                          "most_shapes=9 hint_wins=1");
        ui.StartUp();
        ui.Choose("gameMenu", "statistics");
        QVERIFY(WhenOpen<StatisticsDialog>([](StatisticsDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Statistics"));
            // Row 5 is worked out and not stored: 2 won of 5 played is 40%, and a level with no
            // games shows 0%. Row 8 turns 75 seconds into 00:01:15, and with no win to time it
            // says "none" instead of a time of zero.
            const struct {
                int row;
                QString standard, beginner;
            } cells[] = {{0, "5", "0"},   {1, "2", "0"},        {2, "2", "0"},     {3, "1", "0"},
                         {4, "1", "0"},   {5, "40%", "0%"},     {6, "1", "0"},     {7, "2", "0"},
                         {8, "00:01:15", "none"}, {9, "9", "0"}, {10, "1", "0"}};
            for (const auto& cell : cells) {
                QCOMPARE(dialog->Cell(cell.row, 1), cell.standard);
                // Columns 0 and 2, the levels without a record, share the expected value.
                QCOMPARE(dialog->Cell(cell.row, 0), cell.beginner);
                QCOMPARE(dialog->Cell(cell.row, 2), cell.beginner);
            }
            QVERIFY(ControlsFit(dialog));
            auto* close = Child<QPushButton>(dialog, "closeButton");
            QVERIFY(close->isDefault());
            QTest::mouseClick(close, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.Idle());
    }

    // The largest counts the file can hold take ten digits: each shows whole in its column, clear
    // of the next column and inside the dialog, and the row captions beside them stay whole.
    void tenDigitCountsFitTheirColumns() {
        UiFixture ui;
        // 2147483647 is the largest signed 32-bit number. The totals need not agree with each
        // other: they are there for their width.
        const std::string most =
            "played=2147483647 won=2147483647 lost=0 lost_after_timeout=0 given_up=0 streak=2147483647 "
            "best_streak=2147483647 fastest=2147483647 most_shapes=2147483647 hint_wins=2147483647";
        // All three levels get the long numbers, since a column is tightest when its neighbours
        // are full as well.
        for (const char* level : {"Beginner", "Standard", "Expert"}) ui.profile->Write("Statistics", level, most);
        ui.StartUp();
        ui.Choose("gameMenu", "statistics");
        QVERIFY(WhenOpen<StatisticsDialog>([](StatisticsDialog* dialog) {
            // Makes sure that the long number reached the cell unshortened. Otherwise the width
            // checks would pass on a shorter text.
            QCOMPARE(dialog->Cell(0, 2), QStringLiteral("2147483647"));
            for (int row = 0; row < 11; ++row) {
                const auto* caption = dialog->findChild<QLabel*>(QStringLiteral("rowCaption%1").arg(row));
                QVERIFY(caption);
                // Measures the text in the label's own font against the room inside the label. A
                // wider text would be cut off, though the label itself still fits the dialog.
                QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->contentsRect().width(),
                         qPrintable(caption->text()));
                // Holds the nearest box to the left: the row's caption at first, then each cell in
                // turn. Every cell is so checked against its direct neighbour.
                QRect left = caption->geometry();
                for (int column = 0; column < 3; ++column) {
                    const auto* cell = dialog->findChild<QLabel*>(QStringLiteral("cell%1_%2").arg(row).arg(column));
                    QVERIFY(cell);
                    const QRect box = cell->geometry();
                    QVERIFY2(cell->fontMetrics().horizontalAdvance(cell->text()) <= cell->contentsRect().width(),
                             qPrintable(cell->objectName() + " " + cell->text()));
                    QVERIFY(dialog->rect().contains(box));
                    QVERIFY(!box.intersects(left));
                    left = box;
                }
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QVERIFY(ui.Idle());
    }

    // Reset asks first; No keeps the figures, Yes removes every level's.
    void resetAsksBeforeItRemovesTheStatistics() {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            UiFixture ui;
            ui.profile->Write("Statistics", "Expert", "played=3 won=3 streak=3 best_streak=3");
            ui.StartUp();
            // The answer is laid ready before the dialog opens, as the question comes up while the
            // lambda is running.
            ui.answers = {answer};
            ui.Choose("gameMenu", "statistics");
            QVERIFY(WhenOpen<StatisticsDialog>([&ui, answer](StatisticsDialog* dialog) {
                QTest::mouseClick(Child<QPushButton>(dialog, "resetButton"), Qt::LeftButton);
                QTRY_COMPARE(ui.messages.size(), std::size_t{1});
                QCOMPARE(ui.messages[0].text,
                         "Reset the statistics of every computer and of today's deals? This cannot be undone.");
                QCOMPARE(ui.messages[0].buttons, Buttons::YesNo);
                // Waits, because the cell changes only after the question is answered. With No the
                // 3 is there from the start and the check passes at once.
                QTRY_COMPARE(dialog->Cell(0, 2), answer == Answer::Yes ? QStringLiteral("0") : QStringLiteral("3"));
                QVERIFY(dialog->isVisible());
            }));
            QVERIFY(ui.Idle());
            // The profile must agree with the cell: the stored record is gone after Yes and still
            // there after No.
            QCOMPARE(ui.profile->Read("Statistics", "Expert", 100).empty(), answer == Answer::Yes);
        }
    }

    // What is no deal number is refused and the dialog stays; a number is dealt once it closes.
    void thePlayDealNumberDialogRefusesThenDeals() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("gameMenu", "playDealNumber");
        QVERIFY(WhenOpen<ui::DealNumberDialog>([&ui](ui::DealNumberDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Play Deal Number"));
            QVERIFY(ControlsFit(dialog));
            auto* field = Child<QLineEdit>(dialog, "numberField");
            // Asks the dialog which child has its focus, which doesn't depend on the window being
            // the active one.
            QCOMPARE(dialog->focusWidget(), field);
            QCOMPARE(field->text(), QString());
            // Unlike the time-limit field, this one keeps a letter. If the x were dropped, 12
            // would be a valid number and there would be nothing to refuse.
            QTest::keyClicks(field, QStringLiteral("12x"));
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            QTRY_COMPARE(ui.messages.size(), std::size_t{1});
            QCOMPARE(ui.messages[0].text, "Invalid deal number. Must be a whole number from 1 thru 99999999");
            QVERIFY(dialog->isVisible());
            // The refused text is still in the field, and has to be selected for the new number to
            // replace it.
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("4711"));
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.Idle());
        QVERIFY(ui.game->GameInProgress());
        // Read after the dialog has closed, when the deal is made. The suffix keeps the comparison
        // between unsigned numbers.
        QCOMPARE(ui.game->round().dealNumber, 4711u);
        QCOMPARE(ui.Text("dealNumber"), QStringLiteral("Deal 4711"));
        QVERIFY(ui.Find<QLabel>("dealNumber")->isVisible());
    }

    // The result names the deal, and Same deal deals it again.
    void theResultsSameDealDealsTheGameAgain() {
        UiFixture ui(ProfileKeys{{"Timer", "0"}});
        ui.StartUp();
        ui.Deal();
        // Kept from before the win, to compare with the game dealt at the end. Valid numbers start
        // at 1, so 0 would mean that the game has none.
        const uint32_t number = ui.game->round().dealNumber;
        QVERIFY(number != 0);
        QVERIFY(ui.WinWithMatches(3));
        // A win brings the top ten first. It has to be closed before the result opens.
        QVERIFY(WhenOpen<ui::ScoresDialog>([](ui::ScoresDialog* dialog) { dialog->close(); }));
        QVERIFY(WhenOpen<ResultDialog>([number](ResultDialog* dialog) {
            QCOMPARE(Child<QLabel>(dialog, "dealLabel")->text(), QStringLiteral("Deal number %1.").arg(number));
            QVERIFY(ControlsFit(dialog));
            QTest::mouseClick(Child<QPushButton>(dialog, "sameDealButton"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(ui.Idle());
        QVERIFY(ui.game->GameInProgress());
        QCOMPARE(ui.game->round().dealNumber, number);
        // An equal number alone would not show that the same cards were dealt. The order is worked
        // out again from the number, and its first shape must be the figure on the board.
        QCOMPARE(ui.game->round().board.Sticks(),
                 ui.game->shapes().Shapes[static_cast<std::size_t>(DeckOrderOf(number, ui.game->shapes().NumShapes)[0])]);
    }

    // Today's deals under their own heading, the run as it stands today.
    void theStatisticsShowTodaysDeals() {
        UiFixture ui;
        // These dates have a four-digit year, unlike the six-digit dates of the scores.
        const std::string today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
        // Both dates are today, so the run of 2 is still going and is shown as stored.
        ui.profile->Write("Statistics", "TodaysDeal",
                          "days_played=4 days_won=3 run=2 best_run=2 last_played=" + today + " last_won=" + today);
        ui.StartUp();
        ui.Choose("gameMenu", "statistics");
        QVERIFY(WhenOpen<StatisticsDialog>([](StatisticsDialog* dialog) {
            QCOMPARE(Child<QLabel>(dialog, "todaysDealHeading")->text(), QStringLiteral("Today's deal"));
            // In the order of the rows: days played, days won, the current run and the best run.
            const QStringList figures{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2")};
            for (int row = 0; row < figures.size(); ++row)
                QCOMPARE(Child<QLabel>(dialog, qPrintable(QStringLiteral("dailyCell%1").arg(row)))->text(), figures[row]);
            QCOMPARE(Child<QLabel>(dialog, "dailyCaption2")->text(), QStringLiteral("Current run of won days"));
            QVERIFY(ControlsFit(dialog));
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QVERIFY(ui.Idle());
    }

    // After the top ten's entry the result: Deal again deals, Close leaves the parade.
    void aWonGameEndsWithItsResult() {
        for (const char* button : {"dealAgainButton", "closeButton"}) {
            UiFixture ui(ProfileKeys{{"Timer", "0"}});
            ui.StartUp();
            ui.Deal();
            QVERIFY(ui.WinWithMatches(3));
            QVERIFY(WhenOpen<ui::ScoresDialog>([](ui::ScoresDialog* dialog) { dialog->close(); }));
            QVERIFY(WhenOpen<ResultDialog>([&ui, button](ResultDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Result"));
                QCOMPARE(Child<QLabel>(dialog, "headlineLabel")->text(), QStringLiteral("You won: you matched your last card."));
                QStringList details;
                // The detail lines share one object name, so they are collected as a list. The
                // checks ask whether a line is there, not where it stands.
                for (const QLabel* line : dialog->findChildren<QLabel*>(QStringLiteral("detailLabel"))) details << line->text();
                QVERIFY(details.contains(QStringLiteral("Against the Standard computer.")));
                QVERIFY(details.contains(QStringLiteral("You matched 3 shapes.")));
                QVERIFY(details.contains(QStringLiteral("Your win rate is now 100% of 1 game.")));
                QVERIFY(details.contains(QStringLiteral("Winning streak: 1 (longest 1).")));
                QVERIFY(ControlsFit(dialog));
                QVERIFY(Child<QPushButton>(dialog, "dealAgainButton")->isDefault());
                QCOMPARE(ui.game->Winner(), 1);
                QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
                QVERIFY(!dialog->isVisible());
            }));
            QVERIFY(ui.Idle());
            // A string_view compares the characters. Comparing the two pointers would ask whether
            // they are the same address.
            const bool dealt = std::string_view(button) == "dealAgainButton";
            QCOMPARE(ui.game->GameInProgress(), dealt);
            QCOMPARE(ui.game->Winner(), dealt ? 0 : 1);
            // Both buttons leave the same record: the win is counted once, and the game that Deal
            // again starts has not been counted yet. The 0 for the fastest win comes from the
            // untimed game.
            QCOMPARE(ui.profile->Read("Statistics", "Standard", 200),
                     std::string("played=1 won=1 lost=0 lost_after_timeout=0 given_up=0 streak=1 best_streak=1 "
                                 "fastest=0 most_shapes=3 hint_wins=0"));
        }
    }

    // Whoever won, the result shows how the game ended: the figure on the board, drawn by the
    // board's own view, and the card that ended it in the winner's colour, although the window
    // behind has gone back to the parade after a loss. A loss shows the same window as a win.
    void theResultShowsTheFigureAndTheCardThatEndedTheGame() {
        for (const bool playerWins : {true, false}) {
            UiFixture ui(ProfileKeys{{"Timer", "0"}});
            ui.StartUp();
            ui.Deal();
            Figure card{};
            if (playerWins) {
                QVERIFY(ui.WinWithMatches(1));
                // With one match needed, the card that won is the first shape. The top ten opens
                // after a win and is closed here before the result is looked at.
                card = ui.game->shapes().Shapes[0];
                QVERIFY(WhenOpen<ui::ScoresDialog>([](ui::ScoresDialog* dialog) { dialog->close(); }));
            } else {
                // A loss goes to the result without the top ten, so there is no dialog to close
                // first.
                card = ui.LoseAfterACard();
            }
            QVERIFY(WhenOpen<ResultDialog>([&](ResultDialog* dialog) {
                QCOMPARE(ui.game->Winner(), playerWins ? 1 : 2);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Result"));
                const auto* shown = Child<CardView>(dialog, "lastCard");
                QVERIFY(shown->isVisible());
                QVERIFY(shown->Picture().content == CardContent::Drawing);
                // The card view holds the figure scaled for a card, so the expected one is scaled
                // the same way, to 700 by 700, before comparing.
                QVERIFY(shown->Picture().figure == ScaleFigure(card, 700, 700).figure);
                // The colour tells whose card it was, the player's after a win and the computer's
                // after a loss.
                QCOMPARE(shown->Picture().background, playerWins ? kPlayerCardColour : kComputerCardColour);
                auto* board = Child<BoardView>(dialog, "finalBoard");
                QVERIFY(board->isVisible());
                // The picture is taken from the view inside the dialog, not from the main window's
                // board, which no longer shows the final figure after a loss.
                const QImage drawn = board->grab().toImage();
                int black = 0;
                for (int y = 0; y < drawn.height(); ++y) {
                    for (int x = 0; x < drawn.width(); ++x) black += drawn.pixelColor(x, y) == Qt::black ? 1 : 0;
                }
                QVERIFY2(black > 0, "the final figure's sticks are drawn");
                QVERIFY(ControlsFit(dialog));
            }));
            QVERIFY(ui.Idle());
        }
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
