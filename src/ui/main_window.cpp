// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <set>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "game/present/spoken_words.h"
#include "game/present/texts.h"
#include "storage/settings.h"
#include "ui/accessibility.h"
#include "ui/board_view.h"
#include "ui/card_flight.h"
#include "ui/card_view.h"
#include "ui/desktop_motion.h"
#include "ui/help_window.h"
#include "ui/look3d.h"
#include "ui/qt_text.h"
#include "ui/screen_area.h"
#include "ui/style.h"
#include "ui/text_fit.h"

namespace zendrix::ui {

namespace {

constexpr int kHintGap = 75;  // twips between the comment's text and the hint's


// As the menus and the tooltips show them: "Ctrl+Z, Backspace".
QString KeyNames(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

// The menus' look, with room for the check column as it is painted: the system's look widens that
// column with the row's height when it paints an item but not when it measures one, so that at
// a large font every caption would lose its middle to an ellipsis.
class MenuStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize measured = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem && option) measured.rwidth() += measured.height();
        return measured;
    }
};

// A double-headed arrow across the icon: the way a mirror button turns the figure over.
QIcon MirrorArrow(Qt::Orientation way, int side, double ratio, const QColor& colour) {
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (way == Qt::Vertical) {
        painter.translate(side, 0);
        painter.rotate(90);
    }
    const double s = side, middle = s / 2, head = s * 0.32;
    painter.setPen(QPen(colour, std::max(1.5, s / 5), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(head, middle), QPointF(s - head, middle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({QPointF(0, middle), QPointF(head, middle - head), QPointF(head, middle + head)}));
    painter.drawPolygon(QPolygonF({QPointF(s, middle), QPointF(s - head, middle - head), QPointF(s - head, middle + head)}));
    return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(Game& game, const Twips& twips)
    : game_(game), twips_(twips), sounds_([this] { return game_.OptionOn(option::Sounds); }) {
    setObjectName(QStringLiteral("mainWindow"));
    setFont(LayoutFont());
    InstallAccessibleViews();
    ListShownChildrenOnly(this);  // the hidden menu bar that measures heights is no reader's business
    surround_ = new QWidget(this);
    surround_->setObjectName(QStringLiteral("surround"));
    PaintInLook(surround_);
    surround_->installEventFilter(this);
    board_ = new BoardView(twips_, surround_);
    announcer_ = new Announcer(board_);
    board_->onMouseDown = [this](MouseButton button, float x, float y) {
        Run([this, button, x, y] { game_.ClickBoard(button, x, y); });
    };
    board_->onPointerMoved = [this](float x, float y) { Run([this, x, y] { game_.PointAt(x, y); }); };
    board_->onPointerLeft = [this] { Run(&Game::PointerLeft); };
    setCentralWidget(surround_);
    BuildControls();
    BuildMenus();
    BuildMenuProbe();
    // The window's least size, not its board's: the menu bar that is shown might be a larger
    // scale's, and would otherwise hold the window above the layout's own size.
    setMinimumSize(WindowSizeAt(kSmallestScale));
    BuildTimers();
    BuildZoomKeys();
    BuildKeys();
    ApplyScale(twips_.Scale());
    Draw3DLook(board_, 1, 2);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::RememberSize);
    qApp->installEventFilter(this);  // a key or a click anywhere finishes a motion first
    game_.Open();  // returns at once while the splash defers the start-up
    SyncFromGame();
}

// The board's own palette on the window's grey parts, in the look shown.
void MainWindow::PaintInLook(QWidget* widget) {
    widget->setPalette(BoardPalette(QApplication::palette(), ShownLook()));
    widget->setAutoFillBackground(true);
    inLook_.push_back(widget);
}

// The look the Appearance option asks for, on the system's palette as it is now; everything the
// look paints is painted again when it changes, or when the system's palette did (`again`).
void MainWindow::ShowChosenLook(bool again) {
    const auto appearance = static_cast<Appearance>(game_.OptionValue(option::Appearance));
    const BoardLook look = LookFor(appearance, QApplication::palette());
    if (look == ShownLook() && !again) return;
    ShowLook(look);
    for (QWidget* widget : inLook_) widget->setPalette(BoardPalette(QApplication::palette(), look));
    ShowMirrorArrows();
    for (CardView* card : cards_) card->update();
    board_->update();
    for (HelpWindow* help : findChildren<HelpWindow*>()) help->ShowPicturesInShownLook();
}

void MainWindow::Place(QWidget* widget, QRect twipsRect) {
    placed_.push_back({widget, twipsRect});
    widget->setGeometry(twips_.ToPixels(twipsRect));
}

// ---- The scale ----------------------------------------------------------------------------------

QSize MainWindow::BoardSizeAt(double scale) const {
    const Twips scaled = twips_.Scaled(scale);
    return {scaled.ToPixels(kClientWidth), scaled.ToPixels(kClientHeight)};
}

QFont MainWindow::MenuFontAt(double scale) const { return twips_.Scaled(scale).Font(LayoutFont(), kLayoutPoints); }

// Measured on a bar that is never shown, with the same titles, so that the answer depends on the
// scale alone; the shown bar is then held at that height, so that the window's scale depends on
// the window's size alone. A measure sets a font and lays the titles out: the heights measured
// are kept, and as the height never shrinks while the scale grows, two neighbours of equal
// height answer for every scale between them.
int MainWindow::MenuHeightAt(double scale) const {
    const auto above = menuHeights_.lower_bound(scale);
    if (above != menuHeights_.end()) {
        if (above->first == scale) return above->second;
        if (above != menuHeights_.begin() && std::prev(above)->second == above->second) return above->second;
    }
    menuProbe_->setFont(MenuFontAt(scale));
    const int height = menuProbe_->sizeHint().height();
    menuHeights_.emplace_hint(above, scale, height);
    return height;
}

QSize MainWindow::WindowSizeAt(double scale) const {
    return BoardSizeAt(scale) + QSize(0, MenuHeightAt(scale));
}

// The largest scale at which the layout and the menu bar, its font at that same scale, fit the
// whole client area; the layout's own size at least. The answer depends on the client area
// alone, never on the menu bar's present height, so that applying it cannot change it again.
double MainWindow::FittingScale(QSize client) const {
    const auto fits = [this, client](double scale) {
        const QSize needed = WindowSizeAt(scale);
        return needed.width() <= client.width() && needed.height() <= client.height();
    };
    double low = kSmallestScale;
    double high = std::max(low, client.width() / static_cast<double>(BoardSizeAt(1.0).width()));
    if (fits(high)) return high;
    if (!fits(low)) return low;
    // The sizes grow with the scale in whole pixels: halving the interval finds the last that fits.
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

// The scale is fitted once per size of the window: the menu bar that a new scale resizes
// resizes the area under it again, which only centres the board anew.
void MainWindow::FitToWindow() {
    if (size() != fittedSize_) {
        fittedSize_ = size();
        const double scale = FittingScale(fittedSize_);
        if (scale != twips_.Scale()) ApplyScale(scale);
    }
    board_->move(std::max(0, (surround_->width() - board_->width()) / 2),
                 std::max(0, (surround_->height() - board_->height()) / 2));
}

// Every control goes to its layout place at the new scale; the views paint through the same
// conversion, so they only need a repaint.
void MainWindow::ApplyScale(double scale) {
    twips_.SetScale(scale);
    board_->setFont(twips_.Font(LayoutFont(), kLayoutPoints));
    // Menus are windows of their own: the bar's font does not reach them by itself.
    menuBar()->setFont(MenuFontAt(scale));
    menuBar()->setFixedHeight(MenuHeightAt(scale));
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(MenuFontAt(scale));
    QToolTip::setFont(MenuFontAt(scale));  // the buttons' tips, the only ones the game shows
    board_->setFixedSize(BoardSizeAt(scale));
    ShowMirrorArrows();
    FitTexts(Refit::Scale);
    for (CardView* card : cards_) {
        card->SetPicture(card->Picture());
        card->update();
    }
    board_->update();
}

// The arrows grow with the buttons' font, as high as its capitals.
void MainWindow::ShowMirrorArrows() {
    const int side = QFontMetrics(board_->font()).capHeight() + 2;
    for (auto [button, way] : mirrorArrows_) {
        button->setIconSize(QSize(side, side));
        // In the enabled text's colour, whatever the button's state now: the style greys a disabled icon.
        const QColor ink = button->palette().color(QPalette::Active, QPalette::ButtonText);
        button->setIcon(MirrorArrow(way, side, button->devicePixelRatioF(), ink));
    }
}

// The dot leaders depend on the scale alone, and the button rows on their captions too: a sync
// that changed a label's text fits the labels alone.
void MainWindow::FitTexts(Refit refit) {
    std::set<const QWidget*> inRows;
    for (const auto& row : buttonRows_) inRows.insert(row.begin(), row.end());
    if (refit == Refit::Scale) {
        for (const Leader& leader : leaders_) ShowLeader(*leader.label, ToQString(leader.caption), LayoutBox(leader.label).width());
    }
    // Each widget is set once, at its final place, so that a sync that changes nothing repaints nothing.
    for (const Placed& placed : placed_) {
        auto* label = qobject_cast<QLabel*>(placed.widget);
        if (label == hintLine_) continue;  // placed under the comment below
        if (label) {
            GrowToText(*label, twips_.ToPixels(placed.twips));
        } else if (!inRows.count(placed.widget)) {
            placed.widget->setGeometry(twips_.ToPixels(placed.twips));
        }
    }
    PlaceHintLine();
    if (refit == Refit::Labels) return;
    for (const auto& row : buttonRows_) {
        std::vector<QRect> rowBoxes;
        for (const QAbstractButton* button : row) rowBoxes.push_back(LayoutBox(button));
        ShareRow(row, rowBoxes);
    }
}

QRect MainWindow::LayoutBox(const QWidget* widget) const {
    const auto placed = std::find_if(placed_.begin(), placed_.end(), [widget](const Placed& p) { return p.widget == widget; });
    return placed == placed_.end() ? widget->geometry() : twips_.ToPixels(placed->twips);
}

// The hint takes the room the comment's text leaves in the comment's box, a gap under that text,
// so that it never covers the comment, the box's frame or the buttons; the comment is fitted to
// its box first, at the font of every label. A hidden hint's line is placed when it shows.
void MainWindow::PlaceHintLine() {
    hintLinePlaced_ = hintLine_->isVisibleTo(board_);
    if (commentLine_->font() != board_->font()) {
        commentLine_->setFont(board_->font());
        GrowToText(*commentLine_, LayoutBox(commentLine_));
    }
    PlaceUnderText(*hintLine_, *commentLine_, board_->font(), twips_.ToPixels(kHintGap));
}

// A label whose text changed is fitted alone while it keeps its box; one that grows or shrinks
// may give room to its neighbours or take it, and then every label is fitted again.
void MainWindow::RefitLabels(const std::vector<QLabel*>& changed) {
    bool moved = false;
    bool hintMoves = false;
    for (QLabel* label : changed) {
        hintMoves = hintMoves || label == commentLine_ || label == hintLine_;
        if (label == hintLine_) continue;
        const QRect before = label->geometry();
        GrowToText(*label, LayoutBox(label));
        moved = moved || label->geometry() != before;
    }
    if (moved) return FitTexts(Refit::Labels);
    if (hintMoves) PlaceHintLine();
}

void MainWindow::BuildZoomKeys() {
    AddKey(QStringLiteral("zoomIn"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           [this] { ZoomIn(); });
    AddKey(QStringLiteral("zoomOut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { ZoomOut(); });
    AddKey(QStringLiteral("zoomReset"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { ZoomToFirstSize(); });
}

void MainWindow::ZoomIn() {
    for (double step : kZoomSteps) {
        if (step > twips_.Scale() + 0.01) return ZoomTo(step);
    }
}

void MainWindow::ZoomOut() {
    double smaller = kSmallestScale;
    for (double step : kZoomSteps) {
        if (step < twips_.Scale() - 0.01) smaller = step;
    }
    ZoomTo(smaller);
}

void MainWindow::ZoomToFirstSize() { ZoomTo(FirstStartScale()); }

// The window takes the size of the scale, as far as the screen has room, and stays on it.
void MainWindow::ZoomTo(double scale) {
    if (isMaximized() || isFullScreen()) showNormal();
    const QScreen* screen = this->screen();
    const QSize frame = frameGeometry().size() - geometry().size();
    QSize size = WindowSizeAt(scale);
    if (screen) size = size.boundedTo(screen->availableGeometry().size() - frame);
    resize(size);
    if (!screen) return;
    move(KeptInside(frameGeometry(), screen->availableGeometry()));
}

// The layout scaled so that the window takes about half the screen's height, whatever the
// screen's resolution: on a 4K screen as on a small one, the same share of it.
double MainWindow::FirstStartScale() const {
    const QScreen* screen = this->screen();
    if (!screen) return kSmallestScale;
    const QSize available = screen->availableGeometry().size();
    return FittingScale(QSize(available.width(), static_cast<int>(available.height() * kFirstStartHeight)));
}

// The size the player left the window at, where it fits the screen; else the first start's.
void MainWindow::TakeFirstSize() {
    const QScreen* screen = this->screen();
    const QSize available = screen ? screen->availableGeometry().size() : WindowSizeAt(kSmallestScale);
    if (const std::optional<WindowSize> stored = LoadWindowSize(game_.settings().Snapshot())) {
        resize(QSize(stored->width, stored->height).boundedTo(available));
        if (stored->maximized) setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    resize(WindowSizeAt(FirstStartScale()));
}

void MainWindow::RememberSize() {
    if (!shown_) return;
    const bool maximized = isMaximized();
    const QSize size = maximized ? normalGeometry().size() : this->size();
    const WindowSize remembered{size.width(), size.height(), maximized};
    if (LoadWindowSize(game_.settings().Snapshot()) == remembered) return;
    // The program is ending: there is no one left to tell of a failure.
    WriteWindowSize(game_.settings(), remembered);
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

void MainWindow::Run(CommandId command) {
    game_.Invoke(command);
    SyncFromGame();
}

QLabel* MainWindow::AddLabel(QWidget* parent, const char* name, QRect twipsRect, Qt::Alignment alignment,
                             const Label* state) {
    auto* label = NewLabel(QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    Place(label, twipsRect);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_NoMousePropagation);
    PaintInLook(label);
    TagNo3D(label);
    if (state) labels_.push_back({state, label});
    return label;
}

void MainWindow::AddCounter(QWidget* panel, const char* name, QRect twipsRect, const Label& state,
                            text::Message pattern) {
    QLabel* count = AddLabel(panel, name, twipsRect, Qt::AlignRight | Qt::AlignTop, &state);
    counters_.push_back({&state, count, pattern});
}

QWidget* MainWindow::AddPanel(const char* name, QRect twipsRect) {
    auto* panel = new QWidget(board_);
    panel->setObjectName(QString::fromLatin1(name));
    Place(panel, twipsRect);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    PaintInLook(panel);
    ListShownChildrenOnly(panel);
    return panel;
}

namespace {

QList<QKeySequence> KeysOf(const CommandRow& row) {
    QList<QKeySequence> keys;
    for (const char* key : row.keys) {
        if (key) keys << QKeySequence::fromString(QString::fromLatin1(key), QKeySequence::PortableText);
    }
    return keys;
}

}  // namespace

// Buttons take no focus, so that Space, Enter and the arrows always reach the board's keys.
QPushButton* MainWindow::AddButton(const CommandRow& row, QRect twipsRect) {
    auto* button = new QPushButton(board_);
    button->setObjectName(QString::fromLatin1(row.name));
    Place(button, twipsRect);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(ToQString(text::Format(text::kTipWithKeys, {row.tip, KeyNames(KeysOf(row)).toStdString()})));
    TagNo3D(button);
    connect(button, &QPushButton::clicked, this, [this, id = row.id] { Run(id); });
    commands_.push_back({row.id, nullptr, button});
    return button;
}

// A key of the whole window: it works whichever control has the focus, and not while a box or a
// dialog is up.
void MainWindow::AddKey(const QString& name, const QList<QKeySequence>& keys, std::function<void()> command) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, std::move(command));
    addAction(action);
}

// A key has one owner, the window's own action, whether or not a menu has been shown: were a
// menu item to hold it too, both would match once the menu bar had the focus and Qt would run
// neither. The key does what a click on its control does; the game decides whether it may.
void MainWindow::AddCommandKey(const CommandRow& row) {
    const QList<QKeySequence> keys = KeysOf(row);
    if (keys.isEmpty()) return;
    AddKey(QString::fromLatin1(row.name) + QStringLiteral("Key"), keys, [this, id = row.id] { Run(id); });
}

void MainWindow::BuildKeys() {
    for (const CommandRow& row : Commands()) AddCommandKey(row);
}

void MainWindow::BuildControls() {
    const Screen& screen = game_.screen();
    // Labels print their text from the top of their box.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    AddLabel(board_, "timeLimit", {5355, 120, 2175, 225}, centred, &screen.timeLimit)->setProperty(kTagProperty, QString());
    QWidget* clock = AddPanel("clockPanel", {5355, 540, 2175, 255});
    AddLabel(clock, "playClock", {720, 15, 765, 225}, centred, &screen.playClock);

    QWidget* counters = AddPanel("countersPanel", {5370, 975, 2175, 1335});
    AddLabel(counters, "cardsHeading", {30, 15, 630, 180}, left, nullptr)->setText(ToQString(text::kCardsHeading));
    // Each caption's dots lead up to its count, as many as there is room for; the count shares
    // the caption's top, so that both print on one baseline.
    for (auto [name, countName, top, height, caption, count, pattern] :
         {std::tuple{"deckCaption", "deckCount", 255, 300, text::kInDeck, &screen.deckCount, text::kInDeckCount},
          std::tuple{"playerHandCaption", "playerCardCount", 525, 270, text::kYourHand, &screen.playerCardCount,
                     text::kYourHandCount},
          std::tuple{"computerHandCaption", "computerCardCount", 780, 315, text::kMyHand, &screen.computerCardCount,
                     text::kMyHandCount},
          std::tuple{"discardCaption", "discardCount", 1050, 270, text::kDiscards, &screen.discardCount,
                     text::kDiscardsCount}}) {
        QLabel* label = AddLabel(counters, name, {315, top, 1320, height}, left, nullptr);
        leaders_.push_back({label, caption});
        SaidElsewhere(label);  // the caption is said with its count
        AddCounter(counters, countName, {1635, top, 300, height}, *count, pattern);
    }

    // The deal's number, between the counters and the comment line.
    AddLabel(board_, "dealNumber", {5355, 2340, 2175, 225}, centred, &screen.dealNumber);

    commentLine_ = AddLabel(board_, "commentLine", {5355, 2580, 2175, 1245}, left, &screen.commentLine);
    commentLine_->setWordWrap(true);
    commentLine_->setProperty(kTagProperty, QString());
    // A reader hears each line's new text as its name, and what the line is as its description.
    commentLine_->setAccessibleDescription(ToQString(text::kCommentLineRole));
    // The hint's own line, in the comment line's box under the comment (see PlaceHintLine).
    hintLine_ = AddLabel(board_, "hintLine", {5355, 2580, 2175, 1245}, left, &screen.hintLine);
    hintLine_->setWordWrap(true);
    hintLine_->setAccessibleDescription(ToQString(text::kHintLineRole));

    // The buttons' places, row by row.
    const std::array<std::vector<std::pair<CommandId, QRect>>, 2> buttonPlaces{
        {{{CommandId::Rotate, {5355, 4050, 705, 435}},
          {CommandId::MirrorLeftRight, {6090, 4050, 705, 435}},
          {CommandId::MirrorTopBottom, {6825, 4050, 705, 435}}},
         {{CommandId::Pass, {5355, 4530, 1440, 435}}, {CommandId::Undo, {6825, 4530, 705, 435}}}}};
    for (const auto& places : buttonPlaces) {
        std::vector<QAbstractButton*>& row = buttonRows_.emplace_back();
        for (const auto& [id, place] : places) row.push_back(AddButton(Row(id), place));
    }
    // The mirror buttons show which way they turn the figure over, whatever their words say.
    mirrorArrows_ = {{buttonRows_[0][1], Qt::Horizontal}, {buttonRows_[0][2], Qt::Vertical}};

    for (int i = 0; i < kCardRowSize; ++i) {
        auto* card = new CardView(i, twips_, board_);
        card->onClick = [this](int index) { Run(CardCommand(index)); };
        cards_[static_cast<std::size_t>(i)] = card;
    }
    flight_ = new CardFlight(board_);

    // A watched search counts in the lower part of the comment line's box, under "Hmmm... I'm
    // thinking.", where the hint's line stands on the player's turn; the board stays clear. One
    // row each: the caption, then its counter in a box, on one baseline.
    const WatchLabels& watch = screen.watch;
    for (auto [captionName, caption, counterName, counter, top] :
         {std::tuple{"flipsCaption", &watch.flipsCaption, "flipsCounter", &watch.flips, 3000},
          std::tuple{"rotationsCaption", &watch.rotationsCaption, "rotationsCounter", &watch.rotations, 3255},
          std::tuple{"placementsCaption", &watch.placementsCaption, "placementsCounter", &watch.placements, 3510}}) {
        AddLabel(board_, captionName, {5445, top, 1380, 240}, Qt::AlignLeft | Qt::AlignVCenter, caption);
        QLabel* count = AddLabel(board_, counterName, {6915, top, 525, 240}, Qt::AlignHCenter | Qt::AlignVCenter, counter);
        count->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

// A menu of the menu bar, or a submenu of its menu. Opening it does what opening it does by the
// rules.
void MainWindow::AddMenu(const CommandRow& row) {
    const QString caption = ToQString(std::string_view(row.caption));
    QMenu* parent = row.menu == CommandId::None ? nullptr : menuOf_[static_cast<std::size_t>(row.menu)];
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(row.name));
    menu->setStyle(MenusStyle());
    menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
    if (row.act) connect(menu, &QMenu::aboutToShow, this, [this, id = row.id] { Run(id); });
    commands_.push_back({row.id, menu->menuAction()});
    menuOf_[static_cast<std::size_t>(row.id)] = menu;
    if (!parent) menus_.push_back(menu);
}

// The item only shows its keys beside its caption: the window's own action takes them.
void MainWindow::AddMenuItem(const CommandRow& row) {
    QMenu* menu = menuOf_[static_cast<std::size_t>(row.menu)];
    QAction* action = menu->addAction(ToQString(std::string_view(row.caption)));
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.radio) {
        auto* group = menu->findChild<QActionGroup*>();
        action->setActionGroup(group ? group : new QActionGroup(menu));
    }
    connect(action, &QAction::triggered, this, [this, id = row.id] { Run(id); });
    commands_.push_back({row.id, action, nullptr, KeyNames(KeysOf(row))});
}

void MainWindow::BuildMenus() {
    for (const CommandRow& row : Commands()) {
        if (row.place == CommandPlace::Menu) AddMenu(row);
        if (row.place == CommandPlace::MenuItem) AddMenuItem(row);
    }
}

QStyle* MainWindow::MenusStyle() {
    if (!menuStyle_) {
        menuStyle_ = new MenuStyle;
        menuStyle_->setParent(this);
    }
    return menuStyle_;
}

void MainWindow::BuildMenuProbe() {
    menuProbe_ = new QMenuBar(this);
    menuProbe_->setObjectName(QStringLiteral("menuProbe"));
    menuProbe_->hide();
    for (const QAction* title : menuBar()->actions()) menuProbe_->addAction(title->text());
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
    if (shownCaption_ != screen.caption) {
        setWindowTitle(ToQString(screen.caption));
        shownCaption_ = screen.caption;
    }
    SyncPointer();
    ShowChosenLook(false);
    board_->SetMotion(MotionAllowed());
    board_->SetBoard(screen);
    ShowPlayedCard();
    const std::vector<QLabel*> labelsChanged = SyncLabels();
    if (SyncCommands()) {
        FitTexts(Refit::Captions);
    } else if (!labelsChanged.empty()) {
        RefitLabels(labelsChanged);
    }
    if (!hintLinePlaced_) PlaceHintLine();
    SyncCards();
    SyncWords();
    SyncTimers();
    if (screen.windowShown && !shown_) {
        shown_ = true;
        TakeFirstSize();
        CentreOnScreen();
        show();
        board_->setFocus();
    }
}

// What a screen reader says of the board, the cards and the counters; each change is announced.
// Words are made anew only from what changed since they were last made.
void MainWindow::SyncWords() {
    const Screen& screen = game_.screen();
    const BoardWordsOf board{screen.sticks,    screen.stickTarget, screen.ghost,          screen.playHidden,
                             screen.paradeTicks, screen.bannerTicks, game_.SelectedStick()};
    if (board != boardWordsOf_) {
        boardWordsOf_ = board;
        boardWords_ = {ToQString(text::SelectionWords(screen, board.selected)),
                       ToQString(text::BoardWords(screen, board.selected)),
                       ToQString(text::MarkWords(screen, board.selected))};
        board_->SetWords(boardWords_.selection, boardWords_.board);
    }
    const auto shown = static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const CardView* card) {
        return !card->isHidden();
    }));
    // A hidden card is out of the tree: its words wait until it shows, so that no change of it
    // is announced before.
    const bool players = game_.ShownHand() == HandView::Player;
    const bool namesChanged = shown != wordsOfCardCount_ || players != wordsOfPlayersCards_;
    wordsOfCardCount_ = shown;
    wordsOfPlayersCards_ = players;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        CardView* card = cards_[i];
        if (card->isHidden()) {
            wordsOfCards_[i].reset();
            continue;
        }
        if (!namesChanged && wordsOfCards_[i] == card->Picture()) continue;
        wordsOfCards_[i] = card->Picture();
        Say(card, ToQString(text::CardName(static_cast<int>(i), shown, players)),
            ToQString(text::CardWords(card->Picture())));
    }
    for (CounterBinding& counter : counters_) {
        if (counter.said == counter.state->text) continue;
        counter.said = counter.state->text;
        Say(counter.widget, ToQString(text::CounterWords(counter.pattern, counter.state->text)), QString());
    }
    AnnounceChanges();
}

namespace {

bool SameFigure(const std::array<StickView, kSticks>& a, const std::array<StickView, kSticks>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const StickView& x, const StickView& y) {
        return x.X1 == y.X1 && x.Y1 == y.Y1 && x.X2 == y.X2 && x.Y2 == y.Y2 && x.visible == y.visible;
    });
}

}  // namespace

// The new comment, the computer's move or the hint's mark, the card the computer plays, the
// hint's words, what a turn or a mirror image did, and the selection and its target, in one
// announcement; in place of the selection the whole board when the figure moved otherwise (a
// deal, a placed stick, an undo) and no mark says how.
void MainWindow::AnnounceChanges() {
    const Screen& screen = game_.screen();
    const std::array<QString, kAnnounced> now{ToQString(screen.commentLine.text), boardWords_.marks,
                                              ToQString(text::ComputerPlaysWords(screen)),
                                              ToQString(screen.hintLine.visible ? screen.hintLine.text : std::string()),
                                              boardWords_.selection, boardWords_.board};
    const auto changed = [&](Announced part) {
        const auto i = static_cast<std::size_t>(part);
        return now[i] != announced_[i] && !now[i].isEmpty();
    };
    // While the computer thinks, a watched search shows figure after figure; its move is said at the end.
    const bool thinking = screen.pointer == Pointer::Hourglass;
    const bool turned = screen.reoriented.count != announcedTurn_;
    const bool wholeBoard = !SameFigure(screen.sticks, announcedFigure_) && changed(Announced::Board) && !thinking &&
                            !changed(Announced::Mark) && !turned;
    QStringList changes;
    for (Announced part : {Announced::Comment, Announced::Mark, Announced::ComputerPlays, Announced::Hint}) {
        if (changed(part)) changes << now[static_cast<std::size_t>(part)];
    }
    if (turned) changes << ToQString(text::ReorientedWords(screen.reoriented));
    if (wholeBoard) {
        changes << now[static_cast<std::size_t>(Announced::Board)];
    } else if (changed(Announced::Selection)) {
        changes << now[static_cast<std::size_t>(Announced::Selection)];
    }
    announced_ = now;
    announcedFigure_ = screen.sticks;
    announcedTurn_ = screen.reoriented.count;
    announcer_->Announce(changes.join(QLatin1Char(' ')));
}

std::vector<QLabel*> MainWindow::SyncLabels() {
    std::vector<QLabel*> changed;
    for (LabelBinding& binding : labels_) {
        const Label& now = *binding.state;
        if (binding.shown == now) continue;
        if (!binding.shown || binding.shown->text != now.text) {
            binding.widget->setText(ToQString(now.text));
            changed.push_back(binding.widget);
        }
        if (!binding.shown || binding.shown->visible != now.visible) binding.widget->setVisible(now.visible);
        binding.shown = now;
    }
    return changed;
}

// A triggered checkable item checks or unchecks itself, whether or not the game took the
// command: its check mark is compared with the action's own.
bool MainWindow::SyncCommands() {
    const Screen& screen = game_.screen();
    bool captionChanged = false;
    for (CommandBinding& binding : commands_) {
        const CommandView& now = screen[binding.id];
        const std::optional<CommandView>& shown = binding.shown;
        if (QPushButton* button = binding.button) {
            if (shown == now) continue;
            if (!shown || shown->caption != now.caption) {
                button->setText(ToQString(now.caption));
                captionChanged = true;
            }
            if (!shown || shown->enabled != now.enabled) button->setEnabled(now.enabled);
            binding.shown = now;
            continue;
        }
        QAction* action = binding.action;
        // A tab puts the keys in the menu's column of keys.
        if (!shown || shown->caption != now.caption) {
            action->setText(binding.keys.isEmpty() ? ToQString(now.caption)
                                                   : ToQString(now.caption) + QLatin1Char('\t') + binding.keys);
        }
        if (!shown || shown->enabled != now.enabled) action->setEnabled(now.enabled);
        if (!shown || shown->visible != now.visible) action->setVisible(now.visible);
        if (!shown || shown->radio != now.radio || shown->checked != now.checked) action->setCheckable(now.radio || now.checked);
        if (action->isChecked() != now.checked) action->setChecked(now.checked);
        binding.shown = now;
    }
    for (QMenu* menu : menus_) ShowInMenuBar(menu->menuAction());
    return captionChanged;
}

// A card shown on red that went to the discards since the last sync was played: it sounds, and
// moves from its place in the row to the discards' count.
void MainWindow::ShowPlayedCard() {
    const std::string& discards = game_.screen().discardCount.text;
    if (shownDiscards_ == discards) return;
    const bool more = shownDiscards_ && QString::fromStdString(discards).toInt() > QString::fromStdString(*shownDiscards_).toInt();
    shownDiscards_ = discards;
    const auto played = std::find_if(shownCards_.begin(), shownCards_.end(), [](const std::optional<CardPicture>& card) {
        return card && card->visible && card->background == kRed;
    });
    if (!more || played == shownCards_.end()) return;
    sounds_.Play(Sound::CardPlayed);
    if (!MotionAllowed()) return;
    CardView* card = cards_[static_cast<std::size_t>(played - shownCards_.begin())];
    const auto discardsCounter = std::find_if(counters_.begin(), counters_.end(), [this](const CounterBinding& counter) {
        return counter.state == &game_.screen().discardCount;
    });
    const QLabel* count = discardsCounter->widget;
    const int side = count->height();
    const QPoint middle = count->mapTo(board_, count->rect().center());
    flight_->Start(card->grab(), card->geometry(), QRect(middle - QPoint(side / 2, side / 2), QSize(side, side)));
}

bool MainWindow::MotionAllowed() const {
    return game_.OptionOn(option::Motion) && !(desktopMotion_ && desktopMotion_->Reduced());
}

bool MainWindow::Moving() const { return board_->Moving() || flight_->Flying(); }

void MainWindow::FinishMotions() {
    board_->FinishMotion();
    flight_->Finish();
}

void MainWindow::FollowDesktopMotion() {
    if (!desktopMotion_) desktopMotion_ = new DesktopMotion(this);
}

// A paused turn hides the card row.
void MainWindow::SyncCards() {
    const Screen& screen = game_.screen();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        CardPicture picture = screen.cardRow[i];
        picture.visible = picture.visible && !screen.playHidden;
        if (shownCards_[i] == picture) continue;
        cards_[i]->SetPicture(picture);
        shownCards_[i] = picture;
    }
}

// A hidden menu leaves the menu bar, which would otherwise still list it to a screen reader; it
// comes back at its place among the menus.
void MainWindow::ShowInMenuBar(QAction* title) {
    QMenuBar* bar = menuBar();
    const bool there = bar->actions().contains(title);
    if (title->isVisible() == there) return;
    if (there) return bar->removeAction(title);
    QAction* before = nullptr;
    bool after = false;
    for (QMenu* menu : menus_) {
        QAction* other = menu->menuAction();
        if (after && !before && bar->actions().contains(other)) before = other;
        after = after || other == title;
    }
    bar->insertAction(before, title);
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
    // Before the first show the frame is not known; it adds what it adds once the window is decorated.
    QSize outer = size() + (frameGeometry().size() - geometry().size());
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window closes only through Exit, which ends the program.
    event->ignore();
    Run(&Game::CloseRequested);
}

// The window's layout placed the menu bar and the area under it before that area's new size gave
// the bar another height: it places them again at once, so that the window is painted once, not
// first with the bar's old height.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layout()->activate();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surround_ && event->type() == QEvent::Resize) FitToWindow();
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (Moving()) FinishMotions();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The desktop's palette changed while the game runs: Follow the desktop follows it, and every
    // look takes the system's colours for what it leaves to them.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        ShowChosenLook(true);
        return;
    }
    if (event->type() != QEvent::WindowStateChange) return;
    bool minimized = isMinimized();
    bool normal = (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    Run([this, minimized, normal] { game_.WindowStateChanged(minimized, normal); });
    if (normal) CentreOnScreen();
}

}  // namespace zendrix::ui
