#pragma once
// The main window: shows the game's screen and passes the player's events in. Every command runs
// on the Game; afterwards (and after every reply of the host) SyncFromGame brings the widgets in
// line with the screen. Four QTimers deliver the game's ticks while its tickers run.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "game/game.h"
#include "ui/twips.h"

class QLabel;
class QMenu;
class QPushButton;

namespace zendrix::ui {

class BoardView;
class CardView;

// The client area the controls need: the card row ends at 5775 twips, the right column at 7545.
constexpr int kClientWidth = 7752;
constexpr int kClientHeight = 5940;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Game& game, const Twips& twips = Twips::Screen());

    void SyncFromGame();
    void RepaintNow();  // sync, then paint what changed at once without running other events

    BoardView* board() const { return board_; }
    enum class Tick { PlayClock, Parade, Startup, Banner };
    QTimer& timer(Tick tick) { return timers_[static_cast<std::size_t>(tick)]; }
    QPoint ToPixels(double x, double y) const;  // a point of the client area in twips, in board pixels

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct LabelBinding {
        const Label* state;
        QLabel* widget;
    };
    struct ButtonBinding {
        const Button* state;
        QPushButton* widget;
    };
    struct MenuBinding {
        const MenuItem* state;
        QAction* action;
    };

    void Run(const std::function<void()>& command);
    void Run(void (Game::*command)());
    QLabel* AddLabel(QWidget* parent, const char* name, QRect twipsRect, Qt::Alignment alignment, const Label* state);
    QWidget* AddPanel(const char* name, QRect twipsRect);
    void AddButton(const char* name, QRect twipsRect, const Button& state, void (Game::*click)());
    void BuildControls();
    void BuildMenus();
    QMenu* AddMenu(const char* name, const MenuItem& state, void (Game::*opening)());
    void AddMenuItem(QMenu* menu, const char* name, const MenuItem& state, void (Game::*click)());
    void BuildTimers();
    void SyncMenus();
    void SyncTimers();
    void SyncPointer();
    void CentreOnScreen();

    Game& game_;
    const Twips& twips_;
    BoardView* board_ = nullptr;
    std::array<CardView*, kCardRowSize> cards_{};
    std::vector<LabelBinding> labels_;
    std::vector<ButtonBinding> buttons_;
    std::vector<MenuBinding> menuItems_;
    std::array<QTimer, 4> timers_;
    Pointer shownPointer_ = Pointer::Normal;
    bool shown_ = false;
};

}  // namespace zendrix::ui
