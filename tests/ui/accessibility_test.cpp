// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader finds it through Qt's accessibility interfaces: the board, the
// cards and the counters with their names, descriptions, values and states; only what is shown;
// and the changes that matter announced as events.
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <functional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "game/present/spoken_words.h"
#include "ui/qt_text.h"
#include "ui/splash_window.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// What the update handler caught: the event, the object and what it said at that moment.
struct Caught {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QString description;
};

std::vector<Caught> caught;

void CatchEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    caught.push_back({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString(),
                      iface ? iface->text(QAccessible::Description) : QString()});
}

bool Announced(QObject* object, QAccessible::Event type, const QString& part) {
    return std::any_of(caught.begin(), caught.end(), [&](const Caught& event) {
        return event.object == object && event.type == type &&
               (event.name.contains(part) || event.description.contains(part));
    });
}

QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Every interface below the root, as a reader walks the tree; of the menus only the titles in
// the menu bar, whose items show only while their menu is open.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        visit(child);
        if (root->role() != QAccessible::MenuBar) Walk(child, visit);
    }
}

void Activate(UiFixture& ui) {
    QApplication::setActiveWindow(ui.window.get());
    QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
}

void StartAndDeal(UiFixture& ui) {
    ui.StartUp();
    ui.Deal();
    Activate(ui);
}

// The names of every object in the tree, as a reader walking it meets them; false where one is
// not on screen.
bool AllShown(QAccessibleInterface* root, QStringList& names) {
    bool shown = true;
    Walk(root, [&](QAccessibleInterface* iface) {
        names << iface->text(QAccessible::Name);
        if (iface->state().invisible) {
            qWarning("not on screen: %s", qPrintable(iface->object()->objectName()));
            shown = false;
        }
    });
    return shown;
}

// The player plays the straight row on the board; the computer holds an L and the same row, and
// plays the row as the figure stands.
SavedGame ComputerPlaysTheFigure(const UiFixture& ui) {
    SavedGame position = ui.TurnWhereNoComputerCardFits();
    position.ComputerHand[0] = testing::LShape();
    position.ComputerHand[1] = position.BoardFigure;
    position.ComputerCardCount = 2;
    return position;
}

QObject* AnnouncerOf(UiFixture& ui) { return ui.window->findChild<QObject*>(QStringLiteral("announcer")); }

QString BoardWords(UiFixture& ui) {
    return ToQString(text::BoardWords(ui.game->screen(), ui.game->SelectedStick()));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The offscreen platform has accessibility but no reader to switch it on.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QAccessible::installUpdateHandler(CatchEvent);
    }
    void init() { caught.clear(); }

    void theBoardIsNamedAndSaysItsFigure() {
        UiFixture ui;
        StartAndDeal(ui);
        QAccessibleInterface* board = Interface(ui.window->board());
        QVERIFY(board);
        QCOMPARE(board->role(), QAccessible::Canvas);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        const QString words = board->text(QAccessible::Description);
        QCOMPARE(words, BoardWords(ui));
        QVERIFY(words.startsWith(QStringLiteral("No stick is selected. Stick 1: ")));
        for (int stick = 1; stick <= kSticks; ++stick) QVERIFY(words.contains(QStringLiteral("Stick %1: ").arg(stick)));
        QCOMPARE(board->text(QAccessible::Value), QStringLiteral("No stick is selected."));
        QVERIFY(board->state().focusable);
        QVERIFY(board->state().focused);
        // The deal's comment and its new figure are announced.
        QObject* announcer = ui.window->findChild<QObject*>(QStringLiteral("announcer"));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, words));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, QStringLiteral("Select a stick to move or match a shape.")));
    }

    void eachCardSaysItsPlaceAndItsShape() {
        UiFixture ui;
        StartAndDeal(ui);
        for (int i = 0; i < kCardRowSize; ++i) {
            QAccessibleInterface* card = Interface(ui.Card(i));
            QVERIFY(card);
            QCOMPARE(card->role(), QAccessible::Button);
            if (i >= 5) {
                QVERIFY(card->state().invisible);
                continue;
            }
            QCOMPARE(card->text(QAccessible::Name), QStringLiteral("Your card %1 of 5").arg(i + 1));
            const QString shape = card->text(QAccessible::Description);
            QCOMPARE(shape, ToQString(text::CardWords(ui.game->screen().cardRow[static_cast<std::size_t>(i)])));
            QVERIFY(shape.startsWith(QStringLiteral("Stick 1: ")));
            QVERIFY(shape.contains(QStringLiteral("from column 1, ")));
            QVERIFY(shape.contains(QStringLiteral(", row 1 ")));
            QVERIFY(card->actionInterface());
            QVERIFY(card->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
    }

    // Pressed through the interface, a card is played as a click plays it.
    void aCardIsPressedAsAClickPressesIt() {
        UiFixture ui;
        StartAndDeal(ui);
        ui.Restore(ui.TurnWhereNoComputerCardFits());
        Interface(ui.Card(0))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->cards().CountOf(Side::Player), 1);
    }

    void eachCounterIsOneLabelWithItsValue() {
        UiFixture ui;
        StartAndDeal(ui);
        const Cards& cards = ui.game->cards();
        const struct {
            const char* label;
            QString name;
        } counters[] = {{"deckCount", QStringLiteral("In deck: %1").arg(cards.DeckCount())},
                        {"playerCardCount", QStringLiteral("Your hand: %1").arg(cards.CountOf(Side::Player))},
                        {"computerCardCount", QStringLiteral("My hand: %1").arg(cards.CountOf(Side::Computer))},
                        {"discardCount", QStringLiteral("Discards: %1").arg(cards.DiscardCount())}};
        for (const auto& counter : counters) {
            QCOMPARE(Interface(ui.Find<QLabel>(counter.label))->text(QAccessible::Name), counter.name);
        }
        QCOMPARE(counters[0].name, QStringLiteral("In deck: 45"));
    }

    // Hidden controls (the cards beyond the hand, the watch counters) and the counters' captions,
    // said with their counts, are nowhere in the tree.
    void onlyWhatShowsIsInTheTree() {
        UiFixture ui;
        StartAndDeal(ui);
        int cards = 0;
        QStringList names;
        Walk(Interface(ui.window.get()), [&](QAccessibleInterface* iface) {
            QVERIFY2(!iface->state().invisible, qPrintable(iface->object()->objectName()));
            if (qobject_cast<CardView*>(iface->object())) ++cards;
            names << iface->text(QAccessible::Name);
            QCOMPARE(iface->parent()->indexOfChild(iface) >= 0, true);
        });
        QCOMPARE(cards, 5);
        QVERIFY(names.contains(QStringLiteral("Board")));
        QVERIFY(names.contains(QStringLiteral("In deck: 45")));
        QVERIFY(!names.contains(QStringLiteral("In deck...........")));
        QVERIFY(!names.contains(QStringLiteral("Flips")));
        QVERIFY(names.contains(QStringLiteral("&Game")) || names.contains(QStringLiteral("Game")));
        QVERIFY(!names.contains(QStringLiteral("&Debug")) && !names.contains(QStringLiteral("Debug")));
    }

    // Each stick key changes the board's value, and the change is announced.
    void theStickKeysAreAnnounced() {
        UiFixture ui;
        StartAndDeal(ui);
        SavedGame position = ui.game->Position();
        position.BoardFigure = testing::StraightRowAt(1000, 2000);
        ui.Restore(position);
        QObject* board = ui.window->board();
        caught.clear();
        QTest::keyClick(ui.window.get(), Qt::Key_Tab);
        const QString selected = QStringLiteral("Stick 1, selected: lying from column 3, row 5 to column 4, row 5.");
        QCOMPARE(Interface(board)->text(QAccessible::Value), selected);
        QVERIFY(Announced(board, QAccessible::DescriptionChanged, selected));
        QObject* announcer = ui.window->findChild<QObject*>(QStringLiteral("announcer"));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, selected));
        QCOMPARE(Interface(announcer)->role(), QAccessible::Notification);
        QTest::keyClick(ui.window.get(), Qt::Key_Up);
        const QString target =
            QStringLiteral("Target: lying from column 3, row 4 to column 4, row 4, where the stick cannot go.");
        QCOMPARE(Interface(board)->text(QAccessible::Value), selected + QStringLiteral(" ") + target);
        QVERIFY(Announced(board, QAccessible::DescriptionChanged, target));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, target));
        // Enter there is refused, and the comment line's word on why is heard.
        caught.clear();
        QTest::keyClick(ui.window.get(), Qt::Key_Return);
        const QString why = QStringLiteral("There the figure would fall apart.");
        QVERIFY(Announced(ui.Find<QLabel>("commentLine"), QAccessible::NameChanged, why));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, why));
        QCOMPARE(Interface(board)->text(QAccessible::Description), BoardWords(ui));
    }

    // A turn or a mirror image says what it did, each time, and not the whole figure again; with a
    // stick selected, where that stick is now.
    void aTurnOrAMirrorImageSaysWhatItDid() {
        UiFixture ui;
        StartAndDeal(ui);
        const struct {
            Qt::Key key;
            QString words;
        } turns[] = {{Qt::Key_R, QStringLiteral("Turned a quarter clockwise.")},
                     {Qt::Key_R, QStringLiteral("Turned a quarter clockwise.")},
                     {Qt::Key_H, QStringLiteral("Mirrored left to right.")},
                     {Qt::Key_V, QStringLiteral("Mirrored top to bottom.")}};
        for (const auto& turn : turns) {
            caught.clear();
            QTest::keyClick(ui.window.get(), turn.key);
            QVERIFY2(Announced(AnnouncerOf(ui), QAccessible::ObjectShow, turn.words), qPrintable(turn.words));
            QVERIFY(!Announced(AnnouncerOf(ui), QAccessible::ObjectShow, QStringLiteral("Stick 1: ")));
        }
        QTest::keyClick(ui.window.get(), Qt::Key_Tab);
        const QString selected = Interface(ui.window->board())->text(QAccessible::Value);
        caught.clear();
        QTest::keyClick(ui.window.get(), Qt::Key_R);
        const QString turned = Interface(ui.window->board())->text(QAccessible::Value);
        QVERIFY(turned != selected);
        QVERIFY(Announced(AnnouncerOf(ui), QAccessible::ObjectShow, QStringLiteral("Turned a quarter clockwise. ") + turned));
    }

    // The computer's played card is named with its shape while it shows face up.
    void theComputersPlayedCardIsNamed() {
        UiFixture ui;
        StartAndDeal(ui);
        ui.Restore(ComputerPlaysTheFigure(ui));
        caught.clear();
        ui.ClickCard(0);
        QVERIFY(ui.Idle());
        QVERIFY(Announced(AnnouncerOf(ui), QAccessible::ObjectShow,
                          QStringLiteral("I play my card 2 of 2: Stick 1: lying from column 1, row 1 to column 2, row 1.")));
        QCOMPARE(ui.game->cards().CountOf(Side::Computer), 1);
    }

    // The announcements stand in a status bar: a reader says their words without a role before
    // each of them.
    void theAnnouncerIsANotificationInAStatusBar() {
        UiFixture ui;
        StartAndDeal(ui);
        QAccessibleInterface* announcer = Interface(AnnouncerOf(ui));
        QCOMPARE(announcer->role(), QAccessible::Notification);
        QCOMPARE(announcer->parent()->role(), QAccessible::StatusBar);
        QVERIFY(announcer->parent()->indexOfChild(announcer) >= 0);
    }

    // Before the first deal, during a watched turn and after it, nothing hidden is in the tree:
    // not the watch counters nor their first text.
    void nothingHiddenIsInTheTreeAtAnyTime() {
        UiFixture ui({std::pair<std::string, std::string>{"Watch", "Yes"}});
        ui.StartUp();
        Activate(ui);
        QStringList names;
        QVERIFY(AllShown(Interface(ui.window.get()), names));
        ui.Deal();
        ui.Restore(ComputerPlaysTheFigure(ui));
        ui.ClickCard(0);
        QVERIFY(QTest::qWaitFor([&] { return ui.Find<QLabel>("placementsCounter")->isVisible(); }, 5000));
        QVERIFY(AllShown(Interface(ui.window.get()), names));
        QVERIFY(ui.Idle());
        names.clear();
        QVERIFY(AllShown(Interface(ui.window.get()), names));
        QVERIFY(!names.contains(QStringLiteral("test")));
        QVERIFY(!names.contains(QStringLiteral("Placements")));
    }

    // The splash leaves the application's windows once it has closed.
    void theSplashLeavesTheTreeWhenItCloses() {
        UiFixture ui;
        SplashWindow splash(*ui.game, [&ui]() -> MainWindow& { return ui.LoadMainWindow(); });
        const auto listed = [&splash] {
            QAccessibleInterface* application = Interface(qApp);
            for (int i = 0; i < application->childCount(); ++i) {
                if (application->child(i) && application->child(i)->object() == &splash) return true;
            }
            return false;
        };
        splash.Load();
        QVERIFY(listed());
        QTRY_VERIFY_WITH_TIMEOUT(ui.window->isVisible(), 10000);
        QVERIFY(!splash.isVisible());
        QVERIFY(!listed());
    }

    // The comment line's new text and the computer's stick move reach the reader as events.
    void theCommentLineAndTheComputersMoveAreAnnounced() {
        UiFixture ui;
        StartAndDeal(ui);
        ui.Restore(ui.TurnWhereNoComputerCardFits());
        caught.clear();
        ui.ClickCard(0);
        QVERIFY(ui.Idle());
        QVERIFY(Announced(ui.Find<QLabel>("commentLine"), QAccessible::NameChanged, QStringLiteral("Hmmm... I'm thinking.")));
        QVERIFY(Announced(ui.Find<QLabel>("commentLine"), QAccessible::NameChanged,
                          ToQString(ui.game->screen().commentLine.text)));
        QVERIFY(Announced(ui.window->board(), QAccessible::DescriptionChanged, QStringLiteral(", moved by the computer: ")));
        // Whatever has the focus, the announcer speaks the comments and the computer's move.
        QObject* announcer = ui.window->findChild<QObject*>(QStringLiteral("announcer"));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, QStringLiteral("Hmmm... I'm thinking.")));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, ToQString(ui.game->screen().commentLine.text)));
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, QStringLiteral(", moved by the computer: ")));
        QVERIFY(Announced(ui.Find<QLabel>("playerCardCount"), QAccessible::NameChanged, QStringLiteral("Your hand: 1")));
    }

    // A watched search shows many figures; the reader hears the thinking and the move, not each figure.
    void aWatchedSearchIsNotAnnouncedFigureByFigure() {
        UiFixture ui({std::pair<std::string, std::string>{"Watch", "Yes"}});
        StartAndDeal(ui);
        ui.Restore(ui.TurnWhereNoComputerCardFits());
        caught.clear();
        ui.ClickCard(0);
        QVERIFY(ui.Idle(60000));
        QObject* announcer = ui.window->findChild<QObject*>(QStringLiteral("announcer"));
        const auto shows = std::count_if(caught.begin(), caught.end(), [announcer](const Caught& event) {
            return event.object == announcer && event.type == QAccessible::ObjectShow;
        });
        QVERIFY(Announced(announcer, QAccessible::ObjectShow, QStringLiteral(", moved by the computer: ")));
        QVERIFY2(shows <= 6, qPrintable(QString::number(shows)));
    }

    // The board holds the keyboard focus, and a dashed frame inside its edges shows it.
    void theBoardHasTheFocusAndAFrameShowsIt() {
        UiFixture ui;
        StartAndDeal(ui);
        BoardView* board = ui.window->board();
        QCOMPARE(QApplication::focusWidget(), board);
        const auto frameDots = [&] {
            board->repaint();
            const QImage image = board->grab().toImage();
            const int y = ui.window->ToPixels(0, 75).y();
            int dark = 0;
            for (int x = 0; x < ui.window->ToPixels(5000, 0).x(); ++x) dark += image.pixelColor(x, y) == Qt::black;
            return dark;
        };
        const int focused = frameDots();
        board->clearFocus();
        QVERIFY2(focused - frameDots() > 50, qPrintable(QStringLiteral("%1 dark pixels, %2 without the focus")
                                                             .arg(focused).arg(frameDots())));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
