// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole program on the offscreen platform: a temporary copy of the shipped settings file, the
// Qt host with scripted answers to its message boxes, the game and the main window. The host
// never blocks, so a test that starts a flow lets the event loop run until the flow is over.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/figure_builders.h"
#include "game/flows/game.h"
#include "game/rules/board.h"
#include "storage/profile.h"
#include "storage/saved_game.h"
#include "ui/board_view.h"
#include "ui/card_view.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/result_dialog.h"

// Names each text a check found, and fails when there is any.
#define EXPECT_NONE(texts)                                                    \
    do {                                                                      \
        const QStringList found = (texts);                                    \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n')))); \
    } while (false)

namespace zendrix::ui {

class UiFixture {
public:
    // Each {key, value} is written into [Zendrix] of the copy before the game reads it.
    explicit UiFixture(std::vector<std::pair<std::string, std::string>> options = {}, bool withShapes = true) {
        settings = std::filesystem::path(dir.path().toStdString()) / "zendrix.INI";
        if (withShapes) {
            std::filesystem::copy_file(ZENDRIX_SHIPPED_INI, settings);
        }
        profile = std::make_unique<Profile>(settings);
        // The layouts' own look, whatever the shipped file says, unless a test chooses another.
        profile->Write("Zendrix", "Appearance", "Classic");
        for (const auto& [key, value] : options) profile->Write("Zendrix", key, value);
        host.SetMessageHandler([this](const MessageBox& box) {
            messages.push_back(box);
            if (box.buttons == Buttons::Ok) return Answer::Ok;
            Answer answer = answers.empty() ? Answer::Yes : answers.front();
            if (!answers.empty()) answers.pop_front();
            return answer;
        });
        host.SetQuit([this] { ++quits; });
        host.SetHelpFile(ZENDRIX_HELP_FILE);
        game = std::make_unique<Game>(host, *profile);
        RegisterDialogs(host, *game);
    }

    ~UiFixture() {
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }

    // The main window created hidden while the start-up waits, as the splash creates it.
    MainWindow& LoadMainWindow() {
        game->DeferStartup();
        window = std::make_unique<MainWindow>(*game);
        host.SetWindow(window.get());
        return *window;
    }

    // The splash's hand-over without its 1.5 seconds: the start-up tick runs the start-up.
    void StartUp() {
        LoadMainWindow();
        game->ArmStartup(100);
        window->SyncFromGame();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() || host.Ended(), 5000);
    }

    // Lets the event loop run until no flow of the game waits any more and the window's motions
    // have come to their end.
    bool Idle(int milliseconds = 10000) const {
        return QTest::qWaitFor([this] { return !game->Waiting() && !(window && window->Moving()); }, milliseconds);
    }

    // The dialog of type T once it is the modal window, or null when none came in time.
    template <class T>
    static T* WaitForModal(int milliseconds = 5000) {
        T* found = nullptr;
        const bool came = QTest::qWaitFor(
            [&found] { return (found = qobject_cast<T*>(QApplication::activeModalWidget())) != nullptr; }, milliseconds);
        return came ? found : nullptr;
    }

    // The result window that follows a won game, closed by its Close button; then nothing waits.
    bool CloseResult() const {
        auto* result = WaitForModal<ResultDialog>();
        if (!result) return false;
        QTest::mouseClick(result->findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
        return Idle();
    }

    template <class T>
    T* Find(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    QMenu* Menu(const char* name) const { return Find<QMenu>(name); }
    // A menu item's caption without the keys shown beside it.
    QString Caption(const char* item) const { return Action(item)->text().section(QLatin1Char('\t'), 0, 0); }
    // The keys a menu item shows beside its caption, as the menu's column of keys prints them.
    QString ShownKeys(const char* item) const { return Action(item)->text().section(QLatin1Char('\t'), 1); }
    CardView* Card(int i) const { return Find<CardView>(QStringLiteral("card%1").arg(i).toLatin1().constData()); }
    QTimer& Timer(MainWindow::Tick tick) const { return window->timer(tick); }

    // Opens a top-level menu by clicking its title in the menu bar.
    QMenu* OpenMenu(const char* name) {
        QMenu* menu = Menu(name);
        QMenuBar* bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) qFatal("menu %s did not open", name);
        return menu;
    }
    // Opens the menu and clicks one of its items. A command that waits returns at its first pause.
    void Choose(const char* menuName, const char* itemName) {
        QMenu* menu = OpenMenu(menuName);
        QAction* item = Action(itemName);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (menu->isVisible()) menu->close();
    }
    void CloseMenu(QMenu* menu) {
        menu->close();
        QTRY_VERIFY(!menu->isVisible());
    }

    void ClickBoard(double x, double y) {
        QTest::mouseClick(window->board(), Qt::LeftButton, {}, window->ToPixels(x, y));
    }
    void ClickButton(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    void ClickCard(int i) { QTest::mouseClick(Card(i), Qt::LeftButton); }
    // A click in the middle of a stick as the board draws it.
    void ClickStick(int i) {
        const StickView& stick = game->screen().sticks[static_cast<std::size_t>(i)];
        ClickBoard((stick.X1 + stick.X2) / 2.0, (stick.Y1 + stick.Y2) / 2.0);
    }

    void Deal() {
        Choose("gameMenu", "deal");
        QTRY_VERIFY(game->GameInProgress() && !game->Waiting());
    }

    void Restore(const SavedGame& position) {
        game->RestorePosition(position);
        window->SyncFromGame();
    }

    // The player holds a straight row and an L; the board shows the row, the computer holds no
    // card and the deck gives none: playing the first card leads to a computer's turn in which no
    // card of its own fits, so that it moves a stick anyway.
    SavedGame TurnWhereNoComputerCardFits() const {
        SavedGame position = game->Position();
        position.PlayerHand = {};
        position.PlayerHand[0] = testing::StraightRowAt(1000, 2000);
        position.PlayerHand[1] = testing::LShape();
        position.PlayerCardCount = 2;
        position.BoardFigure = testing::StraightRowAt(1000, 2000);
        position.ComputerHand = {};
        position.ComputerCardCount = 0;
        position.DeckCount = 1;
        return position;
    }

    // Plays the first card of a hand {first, second} (only {first} when last) on a board showing
    // first. The computer holds no card and the deck gives none, so its turn shows nothing for a
    // while and hands back at once. False when the turn did not end in time.
    bool PlayMatchingCard(const Figure& first, const Figure& second, bool last = false) {
        SavedGame position = game->Position();
        position.PlayerHand = {};
        position.PlayerHand[0] = first;
        position.PlayerHand[1] = second;
        position.PlayerCardCount = last ? 1 : 2;
        position.ComputerHand = {};
        position.ComputerCardCount = 0;
        position.DeckCount = 1;
        position.BoardFigure = first;
        Restore(position);
        ClickCard(0);
        return last || Idle();
    }
    // Plays `matches` matching cards, the last of them the player's last card: the player wins
    // with that many shapes matched. Returns at the win, with the top-ten window about to open.
    bool WinWithMatches(int matches) {
        const ShapeTable& shapes = game->shapes();
        for (int k = 0; k < matches; ++k) {
            const bool last = k == matches - 1;
            if (!PlayMatchingCard(shapes.Shapes[static_cast<std::size_t>(k)],
                                  shapes.Shapes[static_cast<std::size_t>(k + 1)], last))
                return false;
        }
        return true;
    }

    // The player plays a card of the board's shape, and the computer's one card is that shape
    // too: its turn matches it at once and wins. Returns that card.
    Figure LoseAfterACard() {
        SavedGame position = game->Position();
        const Figure card = position.PlayerHand[0];
        position.BoardFigure = card;
        position.ComputerHand = {};
        position.ComputerHand[0] = card;
        position.ComputerCardCount = 1;
        Restore(position);
        ClickCard(0);
        return card;
    }

    // Moves the first stick that can move to the first free edge that keeps the figure connected,
    // by two board clicks; returns the stick's index, or -1 when no stick could be moved.
    int MoveAStick() {
        for (int i = 0; i < kSticks; ++i) {
            auto target = FreeConnectedPlace(i);
            if (!target) continue;
            ClickStick(i);
            if (game->SelectedStick() != i) return -1;
            auto [x, y, upright] = *target;
            // Near the cell's left edge for an upright stick, near its top edge for a lying one.
            ClickBoard(upright ? x + 30 : x + 250, upright ? y + 250 : y + 30);
            const FigureRow& moved = game->board().Sticks()[static_cast<std::size_t>(i)];
            bool done = game->SelectedStick() == kNoStick && moved[X1] == x && moved[Y1] == y;
            return done ? i : -1;
        }
        return -1;
    }

    QTemporaryDir dir;
    std::filesystem::path settings;
    std::unique_ptr<Profile> profile;
    QtHost host;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> window;
    std::vector<MessageBox> messages;
    std::deque<Answer> answers;
    int quits = 0;

    // A free place on the grid for the stick, from (x, y) right or down, that keeps the figure
    // connected; none when the stick cannot move.
    struct Place {
        int x, y;
        bool upright;
    };
    std::optional<Place> FreeConnectedPlace(int moving) const {
        const Figure& figure = game->board().Sticks();
        const FigureRow stick = figure[static_cast<std::size_t>(moving)];
        for (int x = 0; x < kBoardWidth; x += kGridStep) {
            for (int y = 0; y < kBoardHeight; y += kGridStep) {
                for (bool upright : {true, false}) {
                    const FigureRow place{ToCoordinate(x), ToCoordinate(upright ? x : x + kGridStep), ToCoordinate(y),
                                          ToCoordinate(upright ? y + kGridStep : y)};
                    if (place == stick || !IsFreePlace(figure, place)) continue;
                    Board trial(figure);
                    trial.MoveStick(moving, place);
                    if (trial.Connected()) return Place{x, y, upright};
                }
            }
        }
        return std::nullopt;
    }

private:
    static bool IsFreePlace(const Figure& figure, const FigureRow& place) {
        for (const FigureRow& row : figure)
            if (row == place) return false;
        return true;
    }
};

// Waits for the dialog of type T to come up and runs act on it; a dialog that act leaves open
// is closed afterwards, so that a failed check leaves no window behind. False when none came.
template <class T>
bool WhenOpen(const std::function<void(T*)>& act) {
    T* dialog = UiFixture::WaitForModal<T>();
    if (!dialog) return false;
    QPointer<T> open(dialog);
    act(dialog);
    if (open && open->isVisible()) open->done(QDialog::Rejected);
    return true;
}

// Every dialog the menus open, after a deal, a stick move and a pass so that each has something
// to show: `look` reads each while it is open, then it is closed. False when one did not open.
inline bool LookAtEveryMenuDialog(UiFixture& ui, const std::function<void(QDialog&)>& look) {
    ui.Deal();
    if (ui.MoveAStick() < 0) return false;
    ui.ClickButton("pass");
    if (!ui.Idle()) return false;
    for (const auto& [menu, item] : {std::pair{"optionsMenu", "setTimer"}, std::pair{"optionsMenu", "lastMove"},
                                     std::pair{"optionsMenu", "topTen"}, std::pair{"gameMenu", "statistics"},
                                     std::pair{"gameMenu", "playDealNumber"},
                                     std::pair{"helpMenu", "about"}}) {
        ui.Choose(menu, item);
        if (!WhenOpen<QDialog>([&look](QDialog* dialog) { look(*dialog); }) || !ui.Idle()) return false;
    }
    return true;
}

}  // namespace zendrix::ui
