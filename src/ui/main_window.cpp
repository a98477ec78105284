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

FormMain::FormMain(Game& game, const Twips& twips) : game_(game), twips_(twips) {
    setObjectName(QStringLiteral("FormMain"));
    setFont(LayoutFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    board_ = new BoardView(twips_, this);
    board_->setFixedSize(twips_.ToPixels(kClientWidth), twips_.ToPixels(kClientHeight));
    board_->onMouseDown = [this](MouseButton button, float x, float y) {
        Run([this, button, x, y] { game_.Form_MouseDown(button, x, y); });
    };
    setCentralWidget(board_);
    BuildControls();
    BuildMenus();
    BuildTimers();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Draw3DLook(board_, 1, 2);
    game_.Form_Load();  // returns at once while the splash defers the start-up
    SyncFromGame();
}

QPoint FormMain::ToPixels(double x, double y) const { return {twips_.ToPixels(x), twips_.ToPixels(y)}; }

void FormMain::Run(const std::function<void()>& handler) {
    handler();
    SyncFromGame();
}

void FormMain::Run(void (Game::*handler)()) {
    (game_.*handler)();
    SyncFromGame();
}

QLabel* FormMain::AddLabel(QWidget* parent, const char* name, QRect twipsRect, Qt::Alignment alignment, Label Game::*state) {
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

QWidget* FormMain::AddPanel(const char* name, QRect twipsRect) {
    auto* panel = new QWidget(board_);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(twips_.ToPixels(twipsRect));
    panel->setAttribute(Qt::WA_NoMousePropagation);
    PaintGrey(panel);
    return panel;
}

void FormMain::AddButton(const char* name, QRect twipsRect, Button Game::*state, void (Game::*click)()) {
    auto* button = new QPushButton(board_);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips_.ToPixels(twipsRect));
    button->setAutoDefault(false);
    TagNo3D(button);
    connect(button, &QPushButton::clicked, this, [this, click] { Run(click); });
    buttons_.push_back({state, button});
}

void FormMain::BuildControls() {
    // Labels print their text from the top of their box.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    AddLabel(board_, "TimeOutLabel", {5355, 120, 2175, 225}, centred, &Game::TimeOutLabel)->setProperty(kTagProperty, QString());
    QWidget* clock = AddPanel("Picture1", {5355, 540, 2175, 255});
    AddLabel(clock, "TimeBox", {720, 15, 765, 225}, centred, &Game::TimeBox);

    QWidget* counters = AddPanel("Picture2", {5370, 975, 2175, 1335});
    AddLabel(counters, "Label2", {30, 15, 630, 180}, left, nullptr)->setText(QStringLiteral("Cards:"));
    AddLabel(counters, "LabelInDeck", {315, 255, 1350, 300}, left, nullptr)->setText(QStringLiteral("In deck..........."));
    AddLabel(counters, "CardsRemaining", {1635, 285, 300, 285}, right, &Game::CardsRemaining);
    AddLabel(counters, "LabelYourHand", {315, 525, 1305, 270}, left, nullptr)->setText(QStringLiteral("Your hand......."));
    AddLabel(counters, "YourHandRemaining", {1635, 540, 300, 270}, right, &Game::YourHandRemaining);
    AddLabel(counters, "LabelMyHand", {315, 780, 1305, 315}, left, nullptr)->setText(QStringLiteral("My hand........."));
    AddLabel(counters, "MyHandRemaining", {1635, 765, 300, 270}, right, &Game::MyHandRemaining);
    AddLabel(counters, "Label1", {315, 1050, 1305, 240}, left, nullptr)->setText(QStringLiteral("Discards............."));
    AddLabel(counters, "Discards", {1635, 1050, 300, 270}, right, &Game::Discards);

    QLabel* comment = AddLabel(board_, "Comment1", {5355, 2580, 2175, 1245}, left, &Game::Comment1);
    comment->setWordWrap(true);
    comment->setProperty(kTagProperty, QString());

    AddButton("Button_Rotate", {5355, 4050, 705, 435}, &Game::Button_Rotate, &Game::Button_Rotate_Click);
    AddButton("Button_HFlip", {6090, 4050, 705, 435}, &Game::Button_HFlip, &Game::Button_HFlip_Click);
    AddButton("Button_VFlip", {6825, 4050, 705, 435}, &Game::Button_VFlip, &Game::Button_VFlip_Click);
    AddButton("Button_Pass", {5355, 4530, 1440, 435}, &Game::Button_Pass, &Game::Button_Pass_Click);
    AddButton("Button_Undo", {6825, 4530, 705, 435}, &Game::Button_Undo, &Game::Button_Undo_Click);

    for (int i = 0; i < CardRowSize; ++i) {
        auto* card = new CardView(i, twips_, board_);
        card->onClick = [this](int index) { Run([this, index] { game_.CARD_Click(index); }); };
        cards_[static_cast<std::size_t>(i)] = card;
    }

    AddLabel(board_, "Label5", {1500, 165, 465, 240}, left, &Game::Label5);
    AddLabel(board_, "Label4", {2130, 165, 810, 240}, left, &Game::Label4);
    AddLabel(board_, "Label3", {3075, 165, 795, 240}, left, &Game::Label3);
    for (auto [name, x, state] : {std::tuple{"LabelFlips", 1455, &Game::LabelFlips},
                                  std::tuple{"LabelRots", 2265, &Game::LabelRots},
                                  std::tuple{"LabelRecording", 3105, &Game::LabelRecording}}) {
        QLabel* counter = AddLabel(board_, name, {x, 465, 525, 240}, centred, state);
        counter->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

QMenu* FormMain::AddMenu(const char* name, MenuItem Game::*state, void (Game::*opening)()) {
    QMenu* menu = menuBar()->addMenu(ToQString((game_.*state).caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (opening) connect(menu, &QMenu::aboutToShow, this, [this, opening] { Run(opening); });
    menus_.push_back({state, menu});
    return menu;
}

void FormMain::AddMenuItem(QMenu* menu, const char* name, MenuItem Game::*state, void (Game::*click)()) {
    QAction* action = menu->addAction(ToQString((game_.*state).caption));
    action->setObjectName(QString::fromLatin1(name));
    if (click) connect(action, &QAction::triggered, this, [this, click] { Run(click); });
    menuItems_.push_back({state, action});
}

void FormMain::BuildMenus() {
    QMenu* gameMenu = AddMenu("Menu_Game", &Game::Menu_Game, &Game::Menu_Game_Click);
    AddMenuItem(gameMenu, "Menu_Deal", &Game::Menu_Deal, &Game::Menu_Deal_Click);
    AddMenuItem(gameMenu, "Menu_Pause", &Game::Menu_Pause, &Game::Menu_Pause_Click);
    AddMenuItem(gameMenu, "Menu_Load", &Game::Menu_Load, &Game::Menu_Load_Click);
    AddMenuItem(gameMenu, "Menu_Save", &Game::Menu_Save, &Game::Menu_Save_Click);
    AddMenuItem(gameMenu, "Menu_Exit", &Game::Menu_Exit, &Game::Menu_Exit_Click);

    QMenu* options = AddMenu("Menu_Options", &Game::Menu_Options, &Game::Menu_Options_Click);
    AddMenuItem(options, "Menu_Confirm", &Game::Menu_Confirm, &Game::Menu_Confirm_Click);
    AddMenuItem(options, "Menu_SetTimer", &Game::Menu_SetTimer, &Game::Menu_SetTimer_Click);
    AddMenuItem(options, "Menu_SeeCards", &Game::Menu_SeeCards, &Game::Menu_SeeCards_Click);
    AddMenuItem(options, "Menu_SeeLastPlay", &Game::Menu_SeeLastPlay, &Game::Menu_SeeLastPlay_Click);
    AddMenuItem(options, "Menu_Watch", &Game::Menu_Watch, &Game::Menu_Watch_Click);
    AddMenuItem(options, "Menu_SeeScores", &Game::Menu_SeeScores, &Game::Menu_SeeScores_Click);

    QMenu* help = AddMenu("Menu_Help", &Game::Menu_Help, &Game::Menu_Help_Click);
    AddMenuItem(help, "Menu_Rules", &Game::Menu_Rules, &Game::Menu_Rules_Click);
    AddMenuItem(help, "Menu_About", &Game::Menu_About, &Game::Menu_About_Click);

    // The Debug menu's items do nothing.
    QMenu* debug = AddMenu("Menu_Debug", &Game::Menu_Debug, nullptr);
    AddMenuItem(debug, "Menu_Analyze", &Game::Menu_Analyze, nullptr);
    AddMenuItem(debug, "Menu_Record", &Game::Menu_Record, nullptr);
    AddMenuItem(debug, "Menu_Restart", &Game::Menu_Restart, nullptr);
}

void FormMain::BuildTimers() {
    const std::array<Timer Game::*, 4> states{&Game::Timer1, &Game::Timer2, &Game::Timer3, &Game::Timer4};
    const std::array<void (Game::*)(), 4> ticks{&Game::Timer1_Timer, &Game::Timer2_Timer, &Game::Timer3_Timer,
                                                &Game::Timer4_Timer};
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        connect(&timers_[i], &QTimer::timeout, this, [this, state = states[i], tick = ticks[i]] {
            // A tick that Qt delivers after the game disabled the timer is not the game's tick.
            const Timer& timer = game_.*state;
            if (!timer.enabled || timer.interval <= 0) return SyncFromGame();
            Run(tick);
        });
    }
}

void FormMain::SyncFromGame() {
    setWindowTitle(ToQString(game_.Caption));
    SyncPointer();
    board_->SetBoard(game_.board, game_.PromptShown);
    for (const LabelBinding& binding : labels_) {
        const Label& label = game_.*binding.state;
        binding.widget->setText(ToQString(label.text));
        binding.widget->setVisible(label.visible);
    }
    for (const ButtonBinding& binding : buttons_) {
        const Button& button = game_.*binding.state;
        binding.widget->setText(ToQString(button.caption));
        binding.widget->setEnabled(button.enabled);
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i]->SetPicture(game_.CARD[i]);
    SyncMenus();
    SyncTimers();
    if (game_.WindowShown && !shown_) {
        shown_ = true;
        CentreOnScreen();
        show();
    }
}

void FormMain::SyncMenus() {
    auto apply = [](QAction* action, const MenuItem& item) {
        action->setText(ToQString(item.caption));
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    };
    for (const TopMenuBinding& binding : menus_) apply(binding.menu->menuAction(), game_.*binding.state);
    for (const MenuBinding& binding : menuItems_) apply(binding.action, game_.*binding.state);
}

void FormMain::SyncTimers() {
    const std::array<const Timer*, 4> states{&game_.Timer1, &game_.Timer2, &game_.Timer3, &game_.Timer4};
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& state = *states[i];
        QTimer& timer = timers_[i];
        if (!state.enabled || state.interval <= 0) {
            timer.stop();
            continue;
        }
        if (timer.interval() != state.interval) timer.setInterval(state.interval);
        if (!timer.isActive()) timer.start();
    }
}

void FormMain::SyncPointer() {
    if (game_.MousePointer == shownPointer_) return;
    if (game_.MousePointer == Pointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    shownPointer_ = game_.MousePointer;
}

void FormMain::RepaintNow() {
    SyncFromGame();
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void FormMain::CentreOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    QRect area = screen->geometry();
    // Before the first show the frame is not known and the geometry is Qt's default size; the
    // fixed size is the size hint, and the frame adds what it adds once the window is decorated.
    QSize outer = sizeHint() + (frameGeometry().size() - geometry().size());
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void FormMain::closeEvent(QCloseEvent* event) {
    // The window closes only through Exit, which ends the program.
    event->ignore();
    Run(&Game::Form_QueryUnload);
}

void FormMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    bool minimized = isMinimized();
    bool normal = (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    Run([this, minimized, normal] { game_.Form_Resize(minimized, normal); });
    if (normal) CentreOnScreen();
}

}  // namespace zendrix::ui
