#pragma once
// FormMain: shows the game's state and passes the player's events in. Every handler runs on the
// Game; afterwards (and whenever the game lets events run) SyncFromGame brings the widgets in
// line with the state. The four QTimers mirror Timer1 to Timer4.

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

class FormMain : public QMainWindow {
    Q_OBJECT
public:
    FormMain(Game& game, const Twips& twips = Twips::Screen());

    void SyncFromGame();
    void RepaintNow();  // sync, then paint what changed at once without running other events

    BoardView* board() const { return board_; }
    QTimer& timer(int number) { return timers_[static_cast<std::size_t>(number - 1)]; }
    QPoint ToPixels(double x, double y) const;  // a point of the client area in twips, in board pixels

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct LabelBinding {
        Label Game::*state;
        QLabel* widget;
    };
    struct ButtonBinding {
        Button Game::*state;
        QPushButton* widget;
    };
    struct MenuBinding {
        MenuItem Game::*state;
        QAction* action;
    };
    struct TopMenuBinding {
        MenuItem Game::*state;
        QMenu* menu;
    };

    void Run(const std::function<void()>& handler);
    void Run(void (Game::*handler)());
    QLabel* AddLabel(QWidget* parent, const char* name, QRect twipsRect, Qt::Alignment alignment, Label Game::*state);
    QWidget* AddPanel(const char* name, QRect twipsRect);
    void AddButton(const char* name, QRect twipsRect, Button Game::*state, void (Game::*click)());
    void BuildControls();
    void BuildMenus();
    QMenu* AddMenu(const char* name, MenuItem Game::*state, void (Game::*opening)());
    void AddMenuItem(QMenu* menu, const char* name, MenuItem Game::*state, void (Game::*click)());
    void BuildTimers();
    void SyncMenus();
    void SyncTimers();
    void SyncPointer();
    void CentreOnScreen();

    Game& game_;
    const Twips& twips_;
    BoardView* board_ = nullptr;
    std::array<CardView*, CardRowSize> cards_{};
    std::vector<LabelBinding> labels_;
    std::vector<ButtonBinding> buttons_;
    std::vector<MenuBinding> menuItems_;
    std::vector<TopMenuBinding> menus_;
    std::array<QTimer, 4> timers_;
    Pointer shownPointer_ = Pointer::Normal;
    bool shown_ = false;
};

}  // namespace zendrix::ui
