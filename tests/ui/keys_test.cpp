// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game from the keyboard: every key does what its menu item or button does, under the
// same enabled rules, whichever control has the focus, before and after the menus were opened.
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>

#include "game/computer/computer_player.h"
#include "game/figure_builders.h"
#include "game/flows/commands.h"
#include "game/rules/board.h"
#include "ui/qt_text.h"
#include "ui/scores_dialog.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// Keys go to the window itself: no control needs the focus first.
void Press(UiFixture& ui, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key), modifiers);
}

// The main window active again, as it is once a menu or another window has closed. The request
// goes through the window system, after any activation still queued there for a menu's popup.
void Activate(UiFixture& ui) {
    ui.window->windowHandle()->requestActivate();
    QTRY_COMPARE(QApplication::activeWindow(), ui.window.get());
}

// Qt's warning for a key that two actions hold at once; it then runs neither.
QStringList ambiguousKeys;
QtMessageHandler otherMessages = nullptr;

void NoteAmbiguousKeys(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("Ambiguous shortcut"))) ambiguousKeys << message;
    otherMessages(type, context, message);
}

void AddMenusFirstRows() {
    QTest::addColumn<bool>("menusFirst");
    QTest::newRow("before any menu") << false;
    QTest::newRow("after every menu") << true;
}

// Each menu opened with a click and with its access letter, and left with Escape each time, as a
// player looking through the menus leaves them: the last one leaves the menu bar with the focus.
// The offscreen platform has no window manager to give the main window back its activation.
void OpenAndCloseEveryMenu(UiFixture& ui) {
    const struct {
        const char* menu;
        Qt::Key letter;
    } menus[] = {{"gameMenu", Qt::Key_G}, {"optionsMenu", Qt::Key_O}, {"helpMenu", Qt::Key_H}};
    for (const auto& entry : menus) {
        QMenu* menu = ui.OpenMenu(entry.menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        Activate(ui);
        QTest::keyClick(ui.window.get(), entry.letter, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        Activate(ui);
    }
}

// The menus looked through first in the rows of a test that ask for it.
void OpenTheMenusWhenAsked(UiFixture& ui) {
    QFETCH(bool, menusFirst);
    if (menusFirst) OpenAndCloseEveryMenu(ui);
}

// The window started, a game dealt through the menu, the window active.
void StartAndDeal(UiFixture& ui) {
    ui.StartUp();
    ui.Deal();
    Activate(ui);
    OpenTheMenusWhenAsked(ui);
}

// A dealt game whose board shows five lying sticks in a row from (1000, 2000).
void StartWithTheRow(UiFixture& ui) {
    StartAndDeal(ui);
    SavedGame position = ui.game->Position();
    position.BoardFigure = zendrix::testing::StraightRowAt(1000, 2000);
    ui.Restore(position);
}

Figure Turned(Figure figure, void (Board::*turn)()) {
    Board board(figure);
    (board.*turn)();
    return board.Sticks();
}

Figure Mirrored(Figure figure, Mirror mirror) {
    Board board(figure);
    board.Reflect(mirror);
    return board.Sticks();
}

// Whether the board shows the dashed red of a target ghost along this place.
bool GhostPixels(UiFixture& ui, const TargetView& target) {
    ui.window->board()->repaint();
    const QImage image = ui.window->board()->grab().toImage();
    const QPoint from = ui.window->ToPixels(target.X1, target.Y1);
    const QPoint to = ui.window->ToPixels(target.X2, target.Y2);
    int ghost = 0;
    for (int i = 1; i < 20; ++i) {
        const QPoint at = from + (to - from) * i / 20;
        const QColor colour = image.pixelColor(at);
        if (colour.red() > colour.green() + 60 && colour.green() == colour.blue()) ++ghost;
    }
    return ghost > 3;
}


// Tab until the stick is selected, the target steered onto the place, Enter. True when the stick
// was put there.
bool MoveStickByKeys(UiFixture& ui, int stick, const UiFixture::Place& place) {
    for (int step = 0; step <= kSticks && ui.game->SelectedStick() != stick; ++step) Press(ui, Qt::Key_Tab);
    if (ui.game->SelectedStick() != stick) return false;
    const TargetView& target = ui.game->screen().stickTarget;
    if ((target.X1 == target.X2) != place.upright) Press(ui, Qt::Key_Space);
    while (target.X1 < place.x) Press(ui, Qt::Key_Right);
    while (target.X1 > place.x) Press(ui, Qt::Key_Left);
    while (target.Y1 < place.y) Press(ui, Qt::Key_Down);
    while (target.Y1 > place.y) Press(ui, Qt::Key_Up);
    Press(ui, Qt::Key_Return);
    const FigureRow& moved = ui.game->board().Sticks()[static_cast<std::size_t>(stick)];
    return ui.game->SelectedStick() == kNoStick && moved[X1] == place.x && moved[Y1] == place.y;
}

// The player's turn by keys, with the computer's own search for the player's hand: its stick
// move, its mirror and turns with H, V and R, its card by digit; without a match any stick move
// and PASS. True when the turn was played.
bool PlayATurnByKeys(UiFixture& ui) {
    const Hand& hand = ui.game->cards().HandOf(Side::Player);
    const int count = std::min<int>(ui.game->cards().CountOf(Side::Player), kCardRowSize);
    ComputerPlayer search;
    const ComputerMove move = search.Decide(ui.game->board().Sticks(), hand, count, false);
    if (!move.matched) {
        for (int stick = 0; stick < kSticks; ++stick) {
            if (const auto place = ui.FreeConnectedPlace(stick)) {
                if (!MoveStickByKeys(ui, stick, *place)) return false;
                Press(ui, Qt::Key_P);
                return ui.Idle();
            }
        }
            return false;
    }
    if (move.stick >= 0 && !MoveStickByKeys(ui, move.stick, {move.place[X1], move.place[Y1], move.place[X1] == move.place[X2]}))
        return false;
    if (move.orientation.mirror) Press(ui, *move.orientation.mirror == Mirror::LeftRight ? Qt::Key_H : Qt::Key_V);
    for (int turn = 0; turn < move.orientation.quarterTurns; ++turn) Press(ui, Qt::Key_R);
    const int cards = ui.game->cards().CountOf(Side::Player);
    Press(ui, move.card < 9 ? Qt::Key_1 + move.card : Qt::Key_0);
    // "Good work!" comes before the card leaves the hand; a win waits for the top ten's entry.
    return QTest::qWaitFor([&ui, cards] {
        return ui.game->Winner() != 0 || (!ui.game->Waiting() && ui.game->cards().CountOf(Side::Player) < cards);
    }, 10000);
}

// The top ten's entry after the player's win, from the keyboard: the initials typed, Enter, and
// Enter again to close the list.
void EnterTheTopTenByKeys() {
    auto* scores = UiFixture::WaitForModal<ui::ScoresDialog>();
    QVERIFY(scores);
    auto* name = scores->findChild<QLineEdit*>();
    QVERIFY(name);
    QTest::keyClicks(name, QStringLiteral("KB"));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(scores, Qt::Key_Return);
    QTRY_VERIFY(!scores->isVisible());
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { otherMessages = qInstallMessageHandler(NoteAmbiguousKeys); }
    void init() { ambiguousKeys.clear(); }
    void cleanup() { QVERIFY2(ambiguousKeys.isEmpty(), qPrintable(ambiguousKeys.join(QLatin1Char('\n')))); }

    void theMenuItemsAndButtonsShowTheirKeys() {
        UiFixture ui;
        ui.StartUp();
        const struct {
            const char* item;
            QKeySequence key;
        } items[] = {{"deal", QKeySequence(Qt::CTRL | Qt::Key_N)},     {"pause", QKeySequence(Qt::Key_Pause)},
                     {"loadGame", QKeySequence(Qt::CTRL | Qt::Key_O)}, {"saveGame", QKeySequence(Qt::CTRL | Qt::Key_S)},
                     {"exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},     {"rules", QKeySequence(Qt::Key_F1)}};
        for (const auto& item : items) QCOMPARE(ui.ShownKeys(item.item), item.key.toString(QKeySequence::NativeText));
        const struct {
            const char* button;
            const char* tip;
        } buttons[] = {{"rotate", "Turn the figure a quarter turn clockwise (R)"},
                       {"mirrorLeftRight", "Mirror the figure left to right (H)"},
                       {"mirrorTopBottom", "Mirror the figure top to bottom (V)"},
                       {"pass", "After your stick move: take a card and let the computer play (P)"},
                       {"undo", "Take your stick move back (Ctrl+Z, Backspace)"}};
        for (const auto& button : buttons) QCOMPARE(ui.Find<QPushButton>(button.button)->toolTip(), QString::fromLatin1(button.tip));
    }

    // The window is built from the table of commands: each has its control with the caption and
    // the state the screen gives it, and its key action with the table's keys.
    void everyCommandOfTheTableIsInTheWindow_data() { AddMenusFirstRows(); }
    void everyCommandOfTheTableIsInTheWindow() {
        UiFixture ui;
        StartAndDeal(ui);
        const Screen& screen = ui.game->screen();
        for (const CommandRow& row : Commands()) {
            const CommandView& view = screen[row.id];
            const QString name = QString::fromLatin1(row.name);
            switch (row.place) {
            case CommandPlace::Menu:
                QCOMPARE(ui.Menu(row.name)->title(), ToQString(view.caption));
                // A hidden action counts as disabled.
                QCOMPARE(ui.Menu(row.name)->menuAction()->isVisible(), view.visible);
                QCOMPARE(ui.Menu(row.name)->menuAction()->isEnabled(), view.enabled && view.visible);
                break;
            case CommandPlace::MenuItem:
                QCOMPARE(ui.Caption(row.name), ToQString(view.caption));
                QCOMPARE(ui.Action(row.name)->isEnabled(), view.enabled && view.visible);
                QCOMPARE(ui.Action(row.name)->isChecked(), view.checked);
                break;
            case CommandPlace::Button:
                QCOMPARE(ui.Find<QPushButton>(row.name)->text(), ToQString(view.caption));
                QCOMPARE(ui.Find<QPushButton>(row.name)->isEnabled(), view.enabled);
                break;
            case CommandPlace::BoardKey:
            case CommandPlace::CardKey: break;
            }
            QList<QKeySequence> keys;
            for (const char* key : row.keys) {
                if (key) keys << QKeySequence::fromString(QString::fromLatin1(key), QKeySequence::PortableText);
            }
            const auto* keyAction = ui.window->findChild<QAction*>(name + QStringLiteral("Key"));
            QCOMPARE(keyAction != nullptr, !keys.isEmpty());
            if (keyAction) QCOMPARE(keyAction->shortcuts(), keys);
        }
    }

    // Two actions holding one key would both match once the menu bar has the focus.
    void noTwoActionsOfTheWindowHoldTheSameKey() {
        UiFixture ui;
        ui.StartUp();
        QHash<QKeySequence, QString> owners;
        for (const QAction* action : ui.window->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!owners.contains(key), qPrintable(key.toString() + QStringLiteral(": ") + owners.value(key) +
                                                           QStringLiteral(" and ") + action->objectName()));
                owners.insert(key, action->objectName());
            }
        }
        QVERIFY(owners.contains(QKeySequence(Qt::CTRL | Qt::Key_N)));
    }

    void theTurnKeysTurnTheFigureAsTheButtonsDo_data() { AddMenusFirstRows(); }
    void theTurnKeysTurnTheFigureAsTheButtonsDo() {
        UiFixture ui;
        StartAndDeal(ui);
        ui.Find<QPushButton>("pass")->setFocus();  // a control with the focus changes nothing
        const struct {
            int key;
            std::function<Figure(const Figure&)> expected;
        } cases[] = {
            {Qt::Key_R, [](const Figure& f) { return Turned(f, &Board::Rotate); }},
            {Qt::Key_H, [](const Figure& f) { return Mirrored(f, Mirror::LeftRight); }},
            {Qt::Key_V, [](const Figure& f) { return Mirrored(f, Mirror::TopBottom); }},
        };
        for (const auto& c : cases) {
            const Figure before = ui.game->board().Sticks();
            Press(ui, c.key);
            QCOMPARE(ui.game->board().Sticks(), c.expected(before));
        }
    }

    void passAndUndoKeysFollowTheirButtons_data() { AddMenusFirstRows(); }
    void passAndUndoKeysFollowTheirButtons() {
        UiFixture ui;
        StartAndDeal(ui);
        const int cards = ui.game->cards().CountOf(Side::Player);
        Press(ui, Qt::Key_P);  // PASS is disabled before a move
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->cards().CountOf(Side::Player), cards);

        const Figure before = ui.game->board().Sticks();
        QVERIFY(ui.MoveAStick() >= 0);
        Press(ui, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ui.game->board().Sticks(), before);
        QVERIFY(ui.MoveAStick() >= 0);
        Press(ui, Qt::Key_Backspace);
        QCOMPARE(ui.game->board().Sticks(), before);

        QVERIFY(ui.MoveAStick() >= 0);
        Press(ui, Qt::Key_P);
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->cards().CountOf(Side::Player), cards + 1);  // the pass drew a card
    }

    void theDigitKeysPlayTheCardsOfTheRow_data() { AddMenusFirstRows(); }
    void theDigitKeysPlayTheCardsOfTheRow() {
        UiFixture ui;
        StartAndDeal(ui);
        SavedGame position = ui.game->Position();
        position.PlayerHand = {};
        for (int i = 0; i < 10; ++i) position.PlayerHand[static_cast<std::size_t>(i)] = ui.game->shapes().Shapes[static_cast<std::size_t>(i)];
        position.PlayerCardCount = 10;
        position.ComputerHand = {};
        position.ComputerCardCount = 0;
        position.DeckCount = 1;
        position.BoardFigure = ui.game->shapes().Shapes[9];
        ui.game->ContinueFrom(position);  // restored as a load restores it, the whole row shows
        QVERIFY(ui.Idle());
        QVERIFY(ui.Card(9)->isVisible());
        Press(ui, Qt::Key_5);  // the fifth card does not match: refused, nothing played
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->cards().CountOf(Side::Player), 10);
        Press(ui, Qt::Key_0);  // the tenth card shows the board's figure
        QVERIFY(ui.Idle());
        QCOMPARE(ui.game->cards().CountOf(Side::Player), 9);
    }

    void theMenuKeysDoWhatTheirItemsDo_data() { AddMenusFirstRows(); }
    void theMenuKeysDoWhatTheirItemsDo() {
        UiFixture ui(ProfileKeys{{"Timer", "60"}});
        ui.StartUp();
        Activate(ui);
        OpenTheMenusWhenAsked(ui);

        Press(ui, Qt::Key_S, Qt::ControlModifier);  // nothing to save before a deal: disabled
        QVERIFY(ui.Idle());
        QVERIFY(ui.messages.empty());
        Press(ui, Qt::Key_Pause);  // no game: Pause is disabled
        QVERIFY(!ui.game->clock().Paused());

        Press(ui, Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(ui.game->GameInProgress() && !ui.game->Waiting());
        Press(ui, Qt::Key_Pause);
        QVERIFY(ui.game->clock().Paused());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Paused"));
        Press(ui, Qt::Key_Pause);
        QVERIFY(!ui.game->clock().Paused());
        const std::size_t told = ui.messages.size();
        Press(ui, Qt::Key_H, Qt::ControlModifier);  // the game's first hint tells of the top ten first
        QVERIFY(ui.Idle());
        QCOMPARE(ui.messages.size(), told + 1);

        QVERIFY(ui.MoveAStick() >= 0);  // a game can be saved once a turn is over
        Press(ui, Qt::Key_P);
        QVERIFY(ui.Idle());
        Press(ui, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(ui.Idle());
        QVERIFY(!ui.messages.empty());
        QCOMPARE(QString::fromStdString(ui.messages.back().text), QStringLiteral("The current game has been saved."));
        Press(ui, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(ui.Idle());
        QVERIFY(QString::fromStdString(ui.messages.back().text).startsWith(QStringLiteral("The game from ")));

        Press(ui, Qt::Key_F1);
        QVERIFY(ui.host.Help() && ui.host.Help()->isVisible());
        Activate(ui);
        Press(ui, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(ui.Idle());
        QVERIFY(ui.host.Ended());
    }

    // Tab to the last stick, stand the target up on its own place, put it there with Enter.
    void theStickMovesFromTheKeyboardWithItsTargetDrawn_data() { AddMenusFirstRows(); }
    void theStickMovesFromTheKeyboardWithItsTargetDrawn() {
        UiFixture ui;
        StartWithTheRow(ui);
        Press(ui, Qt::Key_Tab);
        QCOMPARE(ui.game->SelectedStick(), 0);
        QCOMPARE(ui.game->screen().sticks[0].colour, kSelectedStickColour);
        Press(ui, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(ui.game->SelectedStick(), 4);
        QCOMPARE(ui.game->screen().sticks[0].colour, kBlack);
        Press(ui, Qt::Key_Escape);
        QCOMPARE(ui.game->SelectedStick(), kNoStick);

        Press(ui, Qt::Key_Tab, Qt::ShiftModifier);
        Press(ui, Qt::Key_Space);
        const TargetView& target = ui.game->screen().stickTarget;
        QVERIFY(target.visible);
        QCOMPARE((std::array{target.X1, target.X2, target.Y1, target.Y2}), (std::array{3000, 3000, 2000, 2500}));
        QCOMPARE(GhostPixels(ui, target), true);
        Press(ui, Qt::Key_Right);
        Press(ui, Qt::Key_Left);
        Press(ui, Qt::Key_Return);
        QCOMPARE(ui.game->SelectedStick(), kNoStick);
        QCOMPARE(ui.game->board().Sticks()[4], (FigureRow{3000, 3000, 2000, 2500}));
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Click on matching shape or PASS..."));
        QVERIFY(!ui.game->screen().stickTarget.visible);
        QCOMPARE(GhostPixels(ui, TargetView{3000, 2000, 3000, 2500, true}), false);
    }

    void aRefusedPlacementBeepsAndKeepsTheStickSelected_data() { AddMenusFirstRows(); }
    void aRefusedPlacementBeepsAndKeepsTheStickSelected() {
        UiFixture ui;
        StartWithTheRow(ui);
        Press(ui, Qt::Key_Tab, Qt::ShiftModifier);
        for (int step = 0; step < 3; ++step) Press(ui, Qt::Key_Down);  // far below the row: the figure would break
        Press(ui, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(ui.game->SelectedStick(), 4);
        QCOMPARE(ui.game->board().Sticks(), zendrix::testing::StraightRowAt(1000, 2000));
    }

    // A whole game with nothing but keys once every menu has been looked through: the deal, then
    // the turns by the keys until one side has won. So that the game surely ends, the dealt hand
    // is replaced by two cards of the shape on the board: the first plays at once, the second
    // after moving back whatever stick the computer moved, with its turns and mirror.
    void aWholeGameFromTheKeyboardAfterEveryMenu() {
        UiFixture ui;
        ui.StartUp();
        Activate(ui);
        OpenAndCloseEveryMenu(ui);
        Press(ui, Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(ui.game->GameInProgress() && !ui.game->Waiting());
        SavedGame position = ui.game->Position();
        position.BoardFigure = position.PlayerHand[0];
        position.PlayerHand[1] = position.PlayerHand[0];
        position.PlayerCardCount = 2;
        ui.Restore(position);
        for (int turn = 0; turn < 4 && ui.game->Winner() == 0; ++turn) {
            QVERIFY2(PlayATurnByKeys(ui), qPrintable(QStringLiteral("turn %1").arg(turn)));
        }
        QCOMPARE(ui.game->Winner(), 1);
        EnterTheTopTenByKeys();
        auto* result = UiFixture::WaitForModal<ResultDialog>();
        QVERIFY(result);
        QTest::keyClick(result, Qt::Key_Escape);  // the result closes like any dialog
        QVERIFY(ui.Idle());
        QVERIFY(!ui.game->GameInProgress());
        QCOMPARE(ui.game->cards().CountOf(Side::Player), 0);
    }

    void theMenusAccessLettersStillOpenThem() {
        UiFixture ui;
        ui.StartUp();
        Activate(ui);
        QTest::keyClick(ui.window.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(ui.Menu("gameMenu")->isVisible());
        ui.CloseMenu(ui.Menu("gameMenu"));
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
