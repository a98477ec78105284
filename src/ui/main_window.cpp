#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "ui/board_view.h"
#include "ui/card_view.h"
#include "ui/qt_text.h"
#include "ui/style.h"
#include "ui/look3d.h"
#include "game/texts.h"

namespace zendrix::ui {

namespace {

void PaintGrey(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(kLightGrey));
    palette.setColor(QPalette::WindowText, ToQColor(kBlack));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

MainWindow::MainWindow(Game& game, const Twips& twips) : game_(game), twips_(twips) {
    setObjectName(QStringLiteral("MainWindow"));
    setFont(LayoutFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    board_ = new BoardView(twips_, this);
    board_->setFixedSize(twips_.ToPixels(kClientWidth), twips_.ToPixels(kClientHeight));
    board_->onMouseDown = [this](MouseButton button, float x, float y) {
        Run([this, button, x, y] { game_.ClickBoard(button, x, y); });
    };
    setCentralWidget(board_);
    BuildControls();
    BuildMenus();
    BuildTimers();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Draw3DLook(board_, 1, 2);
    game_.Open();  // returns at once while the splash defers the start-up
    SyncFromGame();
}

QPoint MainWindow::ToPixels(double x, double y) const { return {twips_.ToPixels(x), twips_.ToPixels(y)}; }

void MainWindow::Run(const std::function<void()>& command) {
    command();
    SyncFromGame();
}

void MainWindow::Run(void (Game::*command)()) {
    (game_.*command)();
    SyncFromGame();
}

QLabel* MainWindow::AddLabel(QWidget* parent, const char* name, QRect twipsRect, Qt::Alignment alignment,
                             const Label* state) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips_.ToPixels(twipsRect));
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_NoMousePropagation);
    PaintGrey(label);
    TagNo3D(label);
    if (state) labels_.push_back({state, label});
    return label;
}

QWidget* MainWindow::AddPanel(const char* name, QRect twipsRect) {
    auto* panel = new QWidget(board_);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(twips_.ToPixels(twipsRect));
    panel->setAttribute(Qt::WA_NoMousePropagation);
    PaintGrey(panel);
    return panel;
}

void MainWindow::AddButton(const char* name, QRect twipsRect, const Button& state, void (Game::*click)()) {
    auto* button = new QPushButton(board_);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips_.ToPixels(twipsRect));
    button->setAutoDefault(false);
    TagNo3D(button);
    connect(button, &QPushButton::clicked, this, [this, click] { Run(click); });
    buttons_.push_back({&state, button});
}

void MainWindow::BuildControls() {
    const Screen& screen = game_.screen();
    // Labels print their text from the top of their box.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    AddLabel(board_, "timeLimit", {5355, 120, 2175, 225}, centred, &screen.timeLimit)->setProperty(kTagProperty, QString());
    QWidget* clock = AddPanel("clockPanel", {5355, 540, 2175, 255});
    AddLabel(clock, "playClock", {720, 15, 765, 225}, centred, &screen.playClock);

    QWidget* counters = AddPanel("countersPanel", {5370, 975, 2175, 1335});
    AddLabel(counters, "cardsHeading", {30, 15, 630, 180}, left, nullptr)->setText(ToQString(text::kCardsHeading));
    AddLabel(counters, "deckCaption", {315, 255, 1350, 300}, left, nullptr)->setText(ToQString(text::kInDeck));
    AddLabel(counters, "deckCount", {1635, 285, 300, 285}, right, &screen.deckCount);
    AddLabel(counters, "playerHandCaption", {315, 525, 1305, 270}, left, nullptr)->setText(ToQString(text::kYourHand));
    AddLabel(counters, "playerCardCount", {1635, 540, 300, 270}, right, &screen.playerCardCount);
    AddLabel(counters, "computerHandCaption", {315, 780, 1305, 315}, left, nullptr)->setText(ToQString(text::kMyHand));
    AddLabel(counters, "computerCardCount", {1635, 765, 300, 270}, right, &screen.computerCardCount);
    AddLabel(counters, "discardCaption", {315, 1050, 1305, 240}, left, nullptr)->setText(ToQString(text::kDiscards));
    AddLabel(counters, "discardCount", {1635, 1050, 300, 270}, right, &screen.discardCount);

    QLabel* comment = AddLabel(board_, "commentLine", {5355, 2580, 2175, 1245}, left, &screen.commentLine);
    comment->setWordWrap(true);
    comment->setProperty(kTagProperty, QString());

    AddButton("rotate", {5355, 4050, 705, 435}, screen.rotate, &Game::Rotate);
    AddButton("mirrorLeftRight", {6090, 4050, 705, 435}, screen.mirrorLeftRight, &Game::MirrorLeftRight);
    AddButton("mirrorTopBottom", {6825, 4050, 705, 435}, screen.mirrorTopBottom, &Game::MirrorTopBottom);
    AddButton("pass", {5355, 4530, 1440, 435}, screen.pass, &Game::Pass);
    AddButton("undo", {6825, 4530, 705, 435}, screen.undo, &Game::Undo);

    for (int i = 0; i < kCardRowSize; ++i) {
        auto* card = new CardView(i, twips_, board_);
        card->onClick = [this](int index) { Run([this, index] { game_.PlayCard(index); }); };
        cards_[static_cast<std::size_t>(i)] = card;
    }

    const WatchLabels& watch = screen.watch;
    AddLabel(board_, "flipsCaption", {1500, 165, 465, 240}, left, &watch.flipsCaption);
    AddLabel(board_, "rotationsCaption", {2130, 165, 810, 240}, left, &watch.rotationsCaption);
    AddLabel(board_, "placementsCaption", {3075, 165, 795, 240}, left, &watch.placementsCaption);
    for (auto [name, x, state] : {std::tuple{"flipsCounter", 1455, &watch.flips},
                                  std::tuple{"rotationsCounter", 2265, &watch.rotations},
                                  std::tuple{"placementsCounter", 3105, &watch.placements}}) {
        QLabel* counter = AddLabel(board_, name, {x, 465, 525, 240}, centred, state);
        counter->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

QMenu* MainWindow::AddMenu(const char* name, const MenuItem& state, void (Game::*opening)()) {
    QMenu* menu = menuBar()->addMenu(ToQString(state.caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (opening) connect(menu, &QMenu::aboutToShow, this, [this, opening] { Run(opening); });
    menuItems_.push_back({&state, menu->menuAction()});
    return menu;
}

void MainWindow::AddMenuItem(QMenu* menu, const char* name, const MenuItem& state, void (Game::*click)()) {
    QAction* action = menu->addAction(ToQString(state.caption));
    action->setObjectName(QString::fromLatin1(name));
    if (click) connect(action, &QAction::triggered, this, [this, click] { Run(click); });
    menuItems_.push_back({&state, action});
}

void MainWindow::BuildMenus() {
    const Screen& screen = game_.screen();
    QMenu* gameMenu = AddMenu("gameMenu", screen.gameMenu, &Game::GameMenuOpening);
    AddMenuItem(gameMenu, "deal", screen.deal, &Game::Deal);
    AddMenuItem(gameMenu, "pause", screen.pause, &Game::TogglePause);
    AddMenuItem(gameMenu, "loadGame", screen.loadGame, &Game::LoadSavedGame);
    AddMenuItem(gameMenu, "saveGame", screen.saveGame, &Game::SaveGame);
    AddMenuItem(gameMenu, "exit", screen.exit, &Game::Exit);

    QMenu* options = AddMenu("optionsMenu", screen.optionsMenu, &Game::OptionsMenuOpening);
    AddMenuItem(options, "confirmEnd", screen.confirmEnd, &Game::ToggleConfirmEnd);
    AddMenuItem(options, "setTimer", screen.setTimer, &Game::OpenTimerDialog);
    AddMenuItem(options, "otherHand", screen.otherHand, &Game::ShowOtherHand);
    AddMenuItem(options, "lastMove", screen.lastMove, &Game::OpenLastMove);
    AddMenuItem(options, "watchComputer", screen.watchComputer, &Game::ToggleWatch);
    AddMenuItem(options, "topTen", screen.topTen, &Game::OpenTopTen);

    QMenu* help = AddMenu("helpMenu", screen.helpMenu, &Game::HelpMenuOpening);
    AddMenuItem(help, "rules", screen.rules, &Game::ShowRules);
    AddMenuItem(help, "about", screen.about, &Game::OpenAbout);

    // The Debug menu's items do nothing.
    QMenu* debug = AddMenu("debugMenu", screen.debugMenu, nullptr);
    AddMenuItem(debug, "analyze", screen.analyze, nullptr);
    AddMenuItem(debug, "record", screen.record, nullptr);
    AddMenuItem(debug, "restart", screen.restart, nullptr);
}

void MainWindow::BuildTimers() {
    const Screen& screen = game_.screen();
    const std::array<const Ticker*, 4> states{&screen.playClockTicks, &screen.paradeTicks, &screen.startupTick,
                                              &screen.bannerTicks};
    const std::array<void (Game::*)(), 4> ticks{&Game::PlayClockTick, &Game::ParadeStep, &Game::FinishStartup,
                                                &Game::BannerStep};
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        connect(&timers_[i], &QTimer::timeout, this, [this, state = states[i], tick = ticks[i]] {
            // A tick that Qt delivers after the game stopped its ticker is not the game's tick.
            if (!state->running || state->interval <= 0) return SyncFromGame();
            Run(tick);
        });
    }
}

void MainWindow::SyncFromGame() {
    const Screen& screen = game_.screen();
    setWindowTitle(ToQString(screen.caption));
    SyncPointer();
    board_->SetBoard(screen);
    for (const LabelBinding& binding : labels_) {
        binding.widget->setText(ToQString(binding.state->text));
        binding.widget->setVisible(binding.state->visible);
    }
    for (const ButtonBinding& binding : buttons_) {
        binding.widget->setText(ToQString(binding.state->caption));
        binding.widget->setEnabled(binding.state->enabled);
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i]->SetPicture(screen.cardRow[i]);
    SyncMenus();
    SyncTimers();
    if (screen.windowShown && !shown_) {
        shown_ = true;
        CentreOnScreen();
        show();
    }
}

void MainWindow::SyncMenus() {
    for (const MenuBinding& binding : menuItems_) {
        const MenuItem& item = *binding.state;
        QAction* action = binding.action;
        action->setText(ToQString(item.caption));
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
}

void MainWindow::SyncTimers() {
    const Screen& screen = game_.screen();
    const std::array<const Ticker*, 4> states{&screen.playClockTicks, &screen.paradeTicks, &screen.startupTick,
                                              &screen.bannerTicks};
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Ticker& state = *states[i];
        QTimer& timer = timers_[i];
        if (!state.running || state.interval <= 0) {
            timer.stop();
            continue;
        }
        if (timer.interval() != state.interval) timer.setInterval(state.interval);
        if (!timer.isActive()) timer.start();
    }
}

void MainWindow::SyncPointer() {
    if (game_.screen().pointer == shownPointer_) return;
    if (game_.screen().pointer == Pointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    shownPointer_ = game_.screen().pointer;
}

void MainWindow::RepaintNow() {
    SyncFromGame();
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainWindow::CentreOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    QRect area = screen->geometry();
    // Before the first show the frame is not known and the geometry is Qt's default size; the
    // fixed size is the size hint, and the frame adds what it adds once the window is decorated.
    QSize outer = sizeHint() + (frameGeometry().size() - geometry().size());
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window closes only through Exit, which ends the program.
    event->ignore();
    Run(&Game::CloseRequested);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    bool minimized = isMinimized();
    bool normal = (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    Run([this, minimized, normal] { game_.WindowStateChanged(minimized, normal); });
    if (normal) CentreOnScreen();
}

}  // namespace zendrix::ui
