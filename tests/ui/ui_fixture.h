#pragma once
// A whole program on the offscreen platform: a temporary copy of the shipped settings file, the
// Qt host with scripted answers to its message boxes, the game and the main window.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "storage/profile.h"
#include "ui/board_view.h"
#include "ui/card_view.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace zendrix::ui {

struct ShownMessage {
    std::string text;
    Icon icon;
    Buttons buttons;
    std::string title;
};

class UiFixture {
public:
    // Each {key, value} is written into [Zendrix] of the copy before the game reads it.
    explicit UiFixture(std::vector<std::pair<std::string, std::string>> options = {}, bool withShapes = true) {
        settings = std::filesystem::path(dir.path().toStdString()) / "zendrix.INI";
        if (withShapes) {
            std::filesystem::copy_file(ZENDRIX_SHIPPED_INI, settings);
        }
        profile = std::make_unique<Profile>(settings);
        for (const auto& [key, value] : options) profile->Write("Zendrix", key, value);
        host.SetMessageHandler([this](std::string_view text, Icon icon, Buttons buttons, std::string_view title) {
            messages.push_back({std::string(text), icon, buttons, std::string(title)});
            if (buttons == Buttons::Ok) return Answer::Ok;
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
    FormMain& LoadMainWindow() {
        game->StartupDeferred = true;
        window = std::make_unique<FormMain>(*game);
        host.SetWindow(window.get());
        return *window;
    }

    // The splash's hand-over without its 1.5 seconds: Timer3's first tick runs the start-up.
    void StartUp() {
        LoadMainWindow();
        game->Timer3 = {100, true};
        window->SyncFromGame();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() || host.Ended(), 5000);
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
    CardView* Card(int i) const { return Find<CardView>(QStringLiteral("CARD%1").arg(i).toLatin1().constData()); }

    // Opens a top-level menu by clicking its title in the menu bar.
    QMenu* OpenMenu(const char* name) {
        QMenu* menu = Menu(name);
        QMenuBar* bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) qFatal("menu %s did not open", name);
        return menu;
    }
    // Opens the menu and clicks one of its items.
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

    void Deal() {
        Choose("Menu_Game", "Menu_Deal");
        QTRY_VERIFY(game->GameInProgress);
    }

    // Moves the first stick that can move to the first free edge that keeps the figure connected,
    // by two board clicks; returns the stick's index, or -1 when no stick could be moved.
    int MoveAStick() {
        for (std::size_t i = 0; i < kSticks; ++i) {
            const StickLine stick = game->board.Stick[i];
            auto target = FreeConnectedPlace(i);
            if (!target) continue;
            ClickBoard((stick.X1 + stick.X2) / 2.0, (stick.Y1 + stick.Y2) / 2.0);
            if (game->SelectedStick != static_cast<int>(i) + 1) return -1;
            auto [x, y, upright] = *target;
            // Near the cell's left edge for an upright stick, near its top edge for a lying one.
            ClickBoard(upright ? x + 30 : x + 250, upright ? y + 250 : y + 30);
            const StickLine& moved = game->board.Stick[i];
            bool done = game->SelectedStick == 0 && moved.X1 == x && moved.Y1 == y;
            return done ? static_cast<int>(i) : -1;
        }
        return -1;
    }

    QTemporaryDir dir;
    std::filesystem::path settings;
    std::unique_ptr<Profile> profile;
    QtHost host;
    std::unique_ptr<Game> game;
    std::unique_ptr<FormMain> window;
    std::vector<ShownMessage> messages;
    std::deque<Answer> answers;
    int quits = 0;

private:
    struct Place {
        int x, y;
        bool upright;
    };
    std::optional<Place> FreeConnectedPlace(std::size_t moving) const {
        const StickLine stick = game->board.Stick[moving];
        for (int x = 0; x < game->board.BoardWidth; x += kGridStep) {
            for (int y = 0; y < game->board.BoardHeight; y += kGridStep) {
                for (bool upright : {true, false}) {
                    Board trial = game->board;
                    trial.Stick[moving] = StickLine{x, y, upright ? x : x + kGridStep, upright ? y + kGridStep : y};
                    if (!IsFreePlace(trial, moving) || SamePlace(trial.Stick[moving], stick)) continue;
                    trial.CheckFigureConnected();
                    if (trial.FigureConnected) return Place{x, y, upright};
                }
            }
        }
        return std::nullopt;
    }
    static bool SamePlace(const StickLine& a, const StickLine& b) {
        return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
    }
    static bool IsFreePlace(const Board& trial, std::size_t moving) {
        for (std::size_t i = 0; i < kSticks; ++i)
            if (i != moving && SamePlace(trial.Stick[i], trial.Stick[moving])) return false;
        return true;
    }
};

}  // namespace zendrix::ui
