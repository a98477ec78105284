// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: shows the game's screen and passes the player's events in. Every command runs
// on the Game; afterwards (and after every reply of the host) SyncFromGame brings the widgets in
// line with the screen. Four QTimers deliver the game's ticks while its tickers run.

#include <QAbstractButton>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <QKeySequence>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "game/flows/game.h"
#include "ui/sounds.h"
#include "ui/twips.h"

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStyle;

namespace zendrix::ui {

class Announcer;
class BoardView;
class CardFlight;
class CardView;
class DesktopMotion;

// The client area the controls need: the card row ends at 5775 twips, the right column at 7545.
constexpr int kClientWidth = 7752;
constexpr int kClientHeight = 5940;

// The window's scales: never below the layout's own size, and the steps of the zoom keys.
constexpr double kSmallestScale = 1.0;
constexpr double kZoomSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0};
// The first start's window takes about this much of the screen's available height.
constexpr double kFirstStartHeight = 0.5;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The size comes from the settings file, or fits the screen on a first start.
    MainWindow(Game& game, const Twips& twips = Twips::Screen());

    void SyncFromGame();
    void RepaintNow();  // sync, then paint what changed at once without running other events

    BoardView* board() const { return board_; }
    enum class Tick { PlayClock, Parade, Startup, Banner };
    QTimer& timer(Tick tick) { return timers_[static_cast<std::size_t>(tick)]; }
    QPoint ToPixels(double x, double y) const;  // a point of the client area in twips, in board pixels
    const Twips& twips() const { return twips_; }  // the window's scale: dialogs open at it

    // The window's client area, its menu bar included, at this scale: the menu's font grows with it.
    QSize WindowSizeAt(double scale) const;

    void ZoomIn();
    void ZoomOut();
    void ZoomToFirstSize();  // the size a first start opens at on this screen
    // The size as the player leaves it, into the settings file (done when the program quits).
    void RememberSize();

    SoundPlayer& Sounds() { return sounds_; }
    // Motion is on when Options / Motion is and the desktop does not ask for less; a key or a
    // click finishes every motion at once before it acts.
    bool MotionAllowed() const;
    bool Moving() const;
    void FinishMotions();
    void FollowDesktopMotion();  // the desktop's word on motion, from now on
    CardFlight* Flight() const { return flight_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each binding keeps what its widget was last given, so that a sync sets only what changed.
    struct LabelBinding {
        const Label* state;
        QLabel* widget;
        std::optional<Label> shown = std::nullopt;
    };
    // A counter said as one label with its value: "In deck: 45".
    struct CounterBinding {
        const Label* state;
        QLabel* widget;
        text::Message pattern;
        std::optional<std::string> said = std::nullopt;  // the value its words were made of
    };
    // What the board's words are made of, and the words.
    struct BoardWordsOf {
        std::array<StickView, kSticks> sticks;
        TargetView target;
        Ghost ghost;
        bool playHidden;
        Ticker parade, banner;
        int selected;
        bool operator==(const BoardWordsOf&) const = default;
    };
    struct BoardWords {
        QString selection, board, marks;
    };
    // A command's control: a menu's title or an item (action), or a button.
    struct CommandBinding {
        CommandId id;
        QAction* action = nullptr;
        QPushButton* button = nullptr;
        QString keys = QString();  // shown beside an item's caption; the window's own action takes them
        std::optional<CommandView> shown = std::nullopt;
    };

    struct Placed {
        QWidget* widget;
        QRect twips;
    };
    struct Leader {
        QLabel* label;
        text::Message caption;  // with its dots
    };

    void Run(const std::function<void()>& command);
    void Run(void (Game::*command)());
    void Run(CommandId command);
    QLabel* AddLabel(QWidget* parent, const char* name, QRect twipsRect, Qt::Alignment alignment, const Label* state);
    QWidget* AddPanel(const char* name, QRect twipsRect);
    QPushButton* AddButton(const CommandRow& row, QRect twipsRect);
    void AddKey(const QString& name, const QList<QKeySequence>& keys, std::function<void()> command);
    void AddCommandKey(const CommandRow& row);
    void BuildKeys();
    void BuildControls();
    void BuildMenus();
    void BuildMenuProbe();
    QStyle* MenusStyle();
    void AddMenu(const CommandRow& row);
    void AddMenuItem(const CommandRow& row);
    void BuildTimers();
    void BuildZoomKeys();
    void AddCounter(QWidget* panel, const char* name, QRect twipsRect, const Label& state, text::Message pattern);
    void SyncWords();
    void AnnounceChanges();
    std::vector<QLabel*> SyncLabels();  // those whose text changed
    bool SyncCommands();  // whether a button's caption changed
    void SyncCards();
    void ShowPlayedCard();
    void ShowInMenuBar(QAction* title);
    void SyncTimers();
    void SyncPointer();
    void CentreOnScreen();
    void Place(QWidget* widget, QRect twipsRect);
    void PaintInLook(QWidget* widget);
    void ShowChosenLook(bool again);
    void FitToWindow();
    void ApplyScale(double scale);
    // The controls at their layout places, grown where a text needs more room: after a change of
    // scale everything, after a caption the labels and the buttons, after a label the labels.
    enum class Refit { Scale, Captions, Labels };
    void FitTexts(Refit refit);
    void RefitLabels(const std::vector<QLabel*>& changed);
    void PlaceHintLine();
    void ShowMirrorArrows();
    QRect LayoutBox(const QWidget* widget) const;  // at this scale
    QSize BoardSizeAt(double scale) const;   // the client area under the menu bar
    QFont MenuFontAt(double scale) const;
    int MenuHeightAt(double scale) const;
    double FittingScale(QSize client) const;
    void ZoomTo(double scale);
    void TakeFirstSize();
    double FirstStartScale() const;

    Game& game_;
    Twips twips_;
    QWidget* surround_ = nullptr;  // the window's grey around the scaled board, which it centres
    BoardView* board_ = nullptr;
    Announcer* announcer_ = nullptr;
    // What was announced last of the comment line, the marks, the card the computer plays, the
    // hint's line, the selection and the whole board, the figure it was said of and the last turn.
    enum class Announced { Comment, Mark, ComputerPlays, Hint, Selection, Board };
    static constexpr std::size_t kAnnounced = 6;
    std::array<QString, kAnnounced> announced_;
    std::array<StickView, kSticks> announcedFigure_{};
    uint32_t announcedTurn_ = 0;  // the count of the figure's turns and mirror images
    std::optional<BoardWordsOf> boardWordsOf_;
    BoardWords boardWords_;
    std::array<std::optional<CardPicture>, kCardRowSize> wordsOfCards_;
    int wordsOfCardCount_ = -1;
    bool wordsOfPlayersCards_ = true;
    std::vector<Placed> placed_;
    std::vector<QWidget*> inLook_;  // the grey parts: the surround, the panels and the labels
    std::vector<Leader> leaders_;
    QLabel* commentLine_ = nullptr;
    QLabel* hintLine_ = nullptr;
    bool hintLinePlaced_ = false;  // since the comment line or the hint changed
    std::vector<std::vector<QAbstractButton*>> buttonRows_;
    std::vector<std::pair<QAbstractButton*, Qt::Orientation>> mirrorArrows_;
    std::array<CardView*, kCardRowSize> cards_{};
    std::vector<LabelBinding> labels_;
    std::vector<CounterBinding> counters_;
    std::vector<CommandBinding> commands_;
    std::array<QMenu*, kCommandCount> menuOf_{};  // by the CommandId of each menu
    std::vector<QMenu*> menus_;  // the menu bar's, in its order
    std::array<QTimer, 4> timers_;
    QStyle* menuStyle_ = nullptr;    // the menus' look, made with the first menu
    QMenuBar* menuProbe_ = nullptr;  // measures the menu bar's height at a scale
    mutable std::map<double, int> menuHeights_;  // by scale, as the probe measured them
    QSize fittedSize_;  // the window's size when its scale was last fitted
    Pointer shownPointer_ = Pointer::Normal;
    bool shown_ = false;
    std::optional<std::string> shownCaption_;
    std::array<std::optional<CardPicture>, kCardRowSize> shownCards_;
    std::optional<std::string> shownDiscards_;
    SoundPlayer sounds_;
    CardFlight* flight_ = nullptr;
    DesktopMotion* desktopMotion_ = nullptr;
};

}  // namespace zendrix::ui
