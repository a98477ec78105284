// The whole game from the keyboard: every key does what its menu item or button does, under the
// same enabled rules, whichever control has the focus.
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>

#include "game/board.h"
#include "game/figure_builders.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// Keys go to the window itself: no control needs the focus first.
void Press(UiFixture& ui, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key), modifiers);
}

// The main window active again, as it is once a menu or another window has closed.
void Activate(UiFixture& ui) {
    QApplication::setActiveWindow(ui.window.get());
    QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
}

// The window started, a game dealt through the menu, the window active.
void StartAndDeal(UiFixture& ui) {
    ui.StartUp();
    ui.Deal();
    Activate(ui);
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

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuItemsAndButtonsShowTheirKeys() {
        UiFixture ui;
        ui.StartUp();
        const struct {
            const char* item;
            QKeySequence key;
        } items[] = {{"deal", QKeySequence(Qt::CTRL | Qt::Key_N)},     {"pause", QKeySequence(Qt::Key_Pause)},
                     {"loadGame", QKeySequence(Qt::CTRL | Qt::Key_O)}, {"saveGame", QKeySequence(Qt::CTRL | Qt::Key_S)},
                     {"exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},     {"rules", QKeySequence(Qt::Key_F1)}};
        for (const auto& item : items) QCOMPARE(ui.Action(item.item)->shortcut(), item.key);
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

    void theMenuKeysDoWhatTheirItemsDo() {
        UiFixture ui(ProfileKeys{{"Timer", "60"}});
        ui.StartUp();
        Activate(ui);

        Press(ui, Qt::Key_S, Qt::ControlModifier);  // nothing to save before a deal: disabled
        QVERIFY(ui.Idle());
        QVERIFY(ui.messages.empty());
        Press(ui, Qt::Key_Pause);  // no game: Pause is disabled
        QVERIFY(!ui.game->clock().Paused());

        Press(ui, Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(ui.game->GameInProgress() && !ui.game->Waiting());
        Press(ui, Qt::Key_Pause);
        QVERIFY(ui.game->clock().Paused());
        QCOMPARE(ui.window->windowTitle(), QStringLiteral("Zendrix - Paused"));
        Press(ui, Qt::Key_Pause);
        QVERIFY(!ui.game->clock().Paused());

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

    void aRefusedPlacementBeepsAndKeepsTheStickSelected() {
        UiFixture ui;
        StartWithTheRow(ui);
        Press(ui, Qt::Key_Tab, Qt::ShiftModifier);
        for (int step = 0; step < 3; ++step) Press(ui, Qt::Key_Down);  // far below the row: the figure would break
        Press(ui, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(ui.game->SelectedStick(), 4);
        QCOMPARE(ui.game->board().Sticks(), zendrix::testing::StraightRowAt(1000, 2000));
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
