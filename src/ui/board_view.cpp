// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/present/spoken_words.h"
#include "game/present/texts.h"
#include "ui/figure_drawing.h"
#include "ui/look3d.h"
#include "ui/qt_text.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

constexpr int kStickPixels = 6;
constexpr int kSelectedStickPixels = 10;  // the selection is told apart by its width, not its red alone
constexpr int kJointPixels = 12;          // a black pin where sticks meet or end, so a bar's sticks count
constexpr int kJointHolePixels = 4;       // its white centre marks it on the selection too, nearly as wide
constexpr int kEdgePixels = 3;
constexpr int kGridOffset = 10;  // the grid stands 10 twips right of and below the cell edges
constexpr int kCardRowGap = 75;  // the card row starts 75 twips below the board
constexpr int kCardHeight = 700;
constexpr int kFocusFrameInset = 75;  // twips inside the board's edges, clear of its 3D lines
constexpr int kFocusFramePixels = 2;

// A rectangle of device pixels, painted in logical coordinates.
void FillPixels(QPainter& painter, double ratio, QRect pixels, const QColor& colour) {
    painter.fillRect(QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio),
                     colour);
}

bool SameGhost(const Ghost& a, const Ghost& b) { return a.kind == b.kind && a.place == b.place && a.stick == b.stick; }

TargetView GhostPlace(const Ghost& ghost) {
    const FigureRow& place = ghost.place;
    return {place[X1], place[Y1], place[X2], place[Y2], ghost.kind != GhostKind::None, false};
}

bool SamePlace(const StickView& a, const StickView& b) {
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.visible == b.visible;
}

bool SameStick(const StickView& a, const StickView& b) { return SamePlace(a, b) && a.colour == b.colour; }

QPointF From(const StickView& stick) { return {static_cast<double>(stick.X1), static_cast<double>(stick.Y1)}; }
QPointF To(const StickView& stick) { return {static_cast<double>(stick.X2), static_cast<double>(stick.Y2)}; }

StickView Placed(StickView stick, QPointF from, QPointF to) {
    stick.X1 = static_cast<int>(std::lround(from.x()));
    stick.Y1 = static_cast<int>(std::lround(from.y()));
    stick.X2 = static_cast<int>(std::lround(to.x()));
    stick.Y2 = static_cast<int>(std::lround(to.y()));
    return stick;
}

// The point as the figure's turn has carried it by `t` (0 to 1) about `centre`: a quarter turn
// turns through its angle; a mirror image narrows the figure to a line and opens it the other
// way round, as a card turned over.
QPointF Turned(QPointF point, QPointF centre, Reoriented::Kind kind, double t) {
    const QPointF d = point - centre;
    switch (kind) {
    case Reoriented::Kind::QuarterTurn: {
        const double angle = t * std::numbers::pi / 2;
        return centre + QPointF(d.x() * std::cos(angle) - d.y() * std::sin(angle),
                                d.x() * std::sin(angle) + d.y() * std::cos(angle));
    }
    case Reoriented::Kind::MirrorLeftRight: return centre + QPointF(d.x() * (1 - 2 * t), d.y());
    case Reoriented::Kind::MirrorTopBottom: return centre + QPointF(d.x(), d.y() * (1 - 2 * t));
    case Reoriented::Kind::None: break;
    }
    return point;
}

bool Near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 2 && std::abs(a.y() - b.y()) < 2; }

// The same stick whichever end each names.
bool SameEnds(QPointF a1, QPointF a2, QPointF b1, QPointF b2) {
    return (Near(a1, b1) && Near(a2, b2)) || (Near(a1, b2) && Near(a2, b1));
}

}  // namespace

BoardView::BoardView(const Twips& twips, QWidget* parent) : QWidget(parent), twips_(twips) {
    motion_.setStartValue(0.0);
    motion_.setEndValue(1.0);
    connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        StepMotion();
    });
    connect(&motion_, &QVariantAnimation::finished, this, &BoardView::FinishMotion);
    setObjectName(QStringLiteral("board"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the placement preview follows the pointer
    setFocusPolicy(Qt::StrongFocus);  // the stick keys' place, for a screen reader and the eye
    setAccessibleName(ToQString(text::kBoardName));
    refusalTimer_.setSingleShot(true);
    refusalTimer_.setInterval(kRefusalMilliseconds);
    connect(&refusalTimer_, &QTimer::timeout, this, [this] {
        update(TargetRect(refusal_));
        refusal_.visible = false;
    });
}

void BoardView::SetBoard(const Screen& screen) {
    const bool promptShown = screen.dealPromptShown;
    if (screen.boardWidth != boardWidth_ || screen.boardHeight != boardHeight_) {
        boardWidth_ = screen.boardWidth;
        boardHeight_ = screen.boardHeight;
        update();
    }
    const Sticks before = sticks_;
    const bool moved = !std::equal(before.begin(), before.end(), screen.sticks.begin(), SamePlace);
    if (moved || screen.playHidden != playHidden_) FinishMotion();
    const bool turned = screen.reoriented.count != reorientations_;
    reorientations_ = screen.reoriented.count;
    const bool newComputerMove = screen.ghost.kind == GhostKind::ComputerMove && !SameGhost(screen.ghost, ghost_);
    for (int i = 0; i < kSticks; ++i) {
        const StickView& now = screen.sticks[static_cast<std::size_t>(i)];
        StickView& shown = sticks_[static_cast<std::size_t>(i)];
        if (SameStick(now, shown)) continue;
        update(StickRect(shown));
        shown = now;
        update(StickRect(shown));
    }
    // A place that shows nothing needs no repaint: an empty one lies at the board's corner.
    const auto repaint = [this](const TargetView& place) {
        if (place.visible) update(TargetRect(place));
    };
    if (screen.stickTarget != target_) {
        repaint(target_);
        target_ = screen.stickTarget;
        repaint(target_);
    }
    if (screen.refusal.count != refusals_) ShowRefusal(screen.refusal);
    if (!SameGhost(screen.ghost, ghost_)) {
        repaint(GhostPlace(ghost_));
        ghost_ = screen.ghost;
        repaint(GhostPlace(ghost_));
    }
    if (screen.playHidden != playHidden_) {
        playHidden_ = screen.playHidden;
        update();
    }
    if (promptShown != promptShown_) {
        promptShown_ = promptShown;
        update(PromptRect());
    }
    if (moved) StartMotion(screen, before, turned, newComputerMove);
}

// A watched search shows its own figures, one after another: none of them moves.
void BoardView::StartMotion(const Screen& screen, const Sticks& before, bool turned, bool newComputerMove) {
    if (!motionOn_ || playHidden_ || screen.watch.placements.visible) return;
    if (turned ? StartTurn(before, screen.reoriented.kind) : newComputerMove && StartSlide(before, screen.ghost)) {
        movingArea_ = MovingArea();
    }
}

// The computer's stick from the place its ghost marks to its new one. The figure as a whole shows
// at once as the computer left it, turned or mirrored as its card matched: the ghost marks the
// stick's old place in that figure.
bool BoardView::StartSlide(const Sticks& before, const Ghost& ghost) {
    if (ghost.stick < 0 || ghost.stick >= kSticks) return false;
    const FigureRow& place = ghost.place;
    motionFrom_ = before;
    StickView& from = motionFrom_[static_cast<std::size_t>(ghost.stick)];
    from = {place[X1], place[Y1], place[X2], place[Y2]};
    slidingStick_ = ghost.stick;
    motionKind_ = MotionKind::Slide;
    RunMotion(kSlideMilliseconds, QEasingCurve::OutCubic);
    return true;
}

// The figure turns about its middle and moves to where the game put it after the turn, each
// stick to its own new place; a change that is not such a turn shows at once.
bool BoardView::StartTurn(const Sticks& before, Reoriented::Kind kind) {
    if (kind == Reoriented::Kind::None) return false;
    QRectF bounds;
    for (const StickView& stick : before) bounds |= QRectF(From(stick), To(stick)).normalized();
    const QPointF centre = bounds.center();
    const QPointF middle = (From(before[0]) + To(before[0])) / 2;
    const QPointF shift = (From(sticks_[0]) + To(sticks_[0])) / 2 - Turned(middle, centre, kind, 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!SameEnds(Turned(From(before[i]), centre, kind, 1) + shift, Turned(To(before[i]), centre, kind, 1) + shift,
                      From(sticks_[i]), To(sticks_[i])))
            return false;
    }
    motionFrom_ = before;
    turn_ = kind;
    turnCentre_ = centre;
    turnShift_ = shift;
    motionKind_ = MotionKind::Turn;
    RunMotion(kTurnMilliseconds, QEasingCurve::InOutQuad);
    return true;
}

void BoardView::RunMotion(int milliseconds, QEasingCurve::Type easing) {
    progress_ = 0;
    motion_.setDuration(milliseconds);
    motion_.setEasingCurve(easing);
    motion_.start();
}

// Each frame repaints where the moving sticks were and where they are now, and nothing else.
void BoardView::StepMotion() {
    if (!Moving()) return;
    const QRect area = MovingArea();
    update(area.united(movingArea_));
    movingArea_ = area;
}

void BoardView::FinishMotion() {
    if (!Moving()) return;
    motionKind_ = MotionKind::None;
    motion_.stop();
    progress_ = 1;
    update(movingArea_.united(MovingArea()));
    movingArea_ = QRect();
    slidingStick_ = -1;
}

StickView BoardView::ShownStick(std::size_t i) const {
    const StickView& stick = sticks_[i];
    const StickView& from = motionFrom_[i];
    switch (motionKind_) {
    case MotionKind::None: break;
    case MotionKind::Slide:
        if (static_cast<int>(i) != slidingStick_) break;
        return Placed(stick, From(from) + (From(stick) - From(from)) * progress_,
                      To(from) + (To(stick) - To(from)) * progress_);
    case MotionKind::Turn:
        return Placed(stick, Turned(From(from), turnCentre_, turn_, progress_) + turnShift_ * progress_,
                      Turned(To(from), turnCentre_, turn_, progress_) + turnShift_ * progress_);
    }
    return stick;
}

QRect BoardView::MovingArea() const {
    QRect area;
    for (std::size_t i = 0; i < sticks_.size(); ++i) {
        if (motionKind_ == MotionKind::Turn || static_cast<int>(i) == slidingStick_) area |= StickRect(ShownStick(i));
    }
    return area;
}

// A new description is announced; the same one again is not.
void BoardView::SetWords(const QString& selection, const QString& board) {
    selectionWords_ = selection;
    if (accessibleDescription() != board) setAccessibleDescription(board);
}

QPointF BoardView::ToPaint(double x, double y) const { return twips_.ToDevicePixels(x, y, devicePixelRatioF()); }

QRect BoardView::StickRect(const StickView& stick) const {
    QRect ends = QRectF(ToPaint(stick.X1, stick.Y1), ToPaint(stick.X2, stick.Y2)).normalized().toAlignedRect();
    const int margin = static_cast<int>(std::ceil(twips_.Pen(kJointPixels) / 2)) + 2;
    return ends.adjusted(-margin, -margin, margin, margin);
}

QRect BoardView::TargetRect(const TargetView& target) const {
    return StickRect(StickView{target.X1, target.Y1, target.X2, target.Y2});
}

QFont BoardView::PromptFont() const {
    QFont prompt = twips_.Font(font(), 12);
    prompt.setBold(true);
    return prompt;
}

// The line is wider than the strip beside the board, and halfway down that strip it would lie
// under the comment line; it is centred in the card row instead, which is empty until the deal.
QRect BoardView::PromptRect() const {
    QFontMetrics metrics(PromptFont());
    QString prompt = ToQString(text::kDealPrompt);
    double scaleWidth = twips_.ToTwips(width());
    double textWidth = twips_.ToTwips(metrics.horizontalAdvance(prompt));
    double textHeight = twips_.ToTwips(metrics.height());
    double x = (scaleWidth - textWidth) / 2;
    double y = boardHeight_ + kCardRowGap + (kCardHeight - textHeight) / 2;
    return QRect(twips_.ToPixels(x), twips_.ToPixels(y), metrics.horizontalAdvance(prompt), metrics.height());
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Shown().surface);
    Paint3DLook(painter, this, event->region(), twips_.Scale());
    const Grid grid = GridAt();
    PaintGrid(painter, grid);
    PaintEdges(painter, grid);
    if (!playHidden_) {
        PaintTarget(painter);
        PaintSticks(painter, event->region());
    }
    PaintPrompt(painter, event->region());
    PaintFocusFrame(painter, event->region());
}

QRect BoardView::FocusFrameRect() const {
    return QRect(twips_.ToPixels(kFocusFrameInset), twips_.ToPixels(kFocusFrameInset),
                 twips_.ToPixels(boardWidth_ - 2 * kFocusFrameInset), twips_.ToPixels(boardHeight_ - 2 * kFocusFrameInset));
}

// A dashed frame in the sticks' ink inside the board's edges while the board has the keyboard focus.
void BoardView::PaintFocusFrame(QPainter& painter, const QRegion& area) const {
    if (!hasFocus()) return;
    // A dashed line costs its whole length even where it is clipped: only a repaint that reaches
    // the frame draws it.
    const QRect frame = FocusFrameRect();
    const int pen = static_cast<int>(std::ceil(twips_.Pen(kFocusFramePixels))) + 1;
    if (!area.subtracted(QRegion(frame.adjusted(pen, pen, -pen, -pen))).intersects(frame.adjusted(-pen, -pen, pen, pen))) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Shown().ink, twips_.Pen(kFocusFramePixels), Qt::DashLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(FocusFrameRect());
    painter.restore();
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

BoardView::Grid BoardView::GridAt() const {
    const double ratio = devicePixelRatioF();
    const auto pixels = [ratio](double logical) { return std::max(1, static_cast<int>(std::lround(logical * ratio))); };
    Grid grid{{}, {}, pixels(twips_.Pen(1)), pixels(twips_.Pen(kEdgePixels)), pixels(1), ratio};
    const auto places = [this, &grid](int extent) {
        std::vector<int> starts;
        for (int t = kGridOffset; t <= extent + kGridOffset; t += kGridStep)
            starts.push_back(static_cast<int>(std::lround(twips_.ToDevicePixels(t, grid.ratio) * grid.ratio)) - grid.line / 2);
        return starts;
    };
    grid.across = places(boardWidth_);
    grid.down = places(boardHeight_);
    return grid;
}

// The squares go over the window's frame inside the outline; the first lines are part of the
// white edges along the top and the left.
void BoardView::PaintGrid(QPainter& painter, const Grid& grid) const {
    const int right = grid.across.back(), bottom = grid.down.back();
    const int top = grid.down.front() + grid.line, left = grid.across.front() + grid.line;
    const BoardColours& colours = Shown();
    FillPixels(painter, grid.ratio, QRect(QPoint(grid.frame, grid.frame), QPoint(right - 1, bottom - 1)), colours.surface);
    for (std::size_t i = 1; i + 1 < grid.across.size(); ++i)
        FillPixels(painter, grid.ratio, QRect(grid.across[i], top, grid.line, bottom - top), colours.gridLine);
    for (std::size_t i = 1; i + 1 < grid.down.size(); ++i)
        FillPixels(painter, grid.ratio, QRect(left, grid.down[i], right - left, grid.line), colours.gridLine);
}

// The layout's Line1 (top) and Line4 (left) in white, Line2 (right) and Line3 (bottom) in grey,
// each beside the outer squares so that these are as large as the others.
void BoardView::PaintEdges(QPainter& painter, const Grid& grid) const {
    const int right = grid.across.back(), bottom = grid.down.back();
    const int top = grid.down.front() + grid.line, left = grid.across.front() + grid.line;
    const BoardColours& colours = Shown();
    FillPixels(painter, grid.ratio, QRect(QPoint(grid.frame, grid.frame), QPoint(right - 1, top - 1)), colours.edgeLight);
    FillPixels(painter, grid.ratio, QRect(QPoint(grid.frame, grid.frame), QPoint(left - 1, bottom - 1)), colours.edgeLight);
    FillPixels(painter, grid.ratio, QRect(right, top, grid.edge, bottom + grid.edge - top), colours.edgeDark);
    FillPixels(painter, grid.ratio, QRect(left, bottom, right + grid.edge - left, grid.edge), colours.edgeDark);
}

double BoardView::StickPen(Colour colour) const {
    return twips_.Pen(colour == kSelectedStickColour ? kSelectedStickPixels : kStickPixels);
}

// Only the sticks the repainted area reaches, with their joints: a joint of a stick left out lies
// outside the area, or is another stick's too.
void BoardView::PaintSticks(QPainter& painter, const QRegion& area) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    QList<QLineF> shown;
    for (std::size_t i = 0; i < sticks_.size(); ++i) {
        const StickView stick = ShownStick(i);
        if (!stick.visible || !area.intersects(StickRect(stick))) continue;
        const QLineF line(ToPaint(stick.X1, stick.Y1), ToPaint(stick.X2, stick.Y2));
        painter.setPen(QPen(InLook(stick.colour), StickPen(stick.colour), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
        shown.append(line);
    }
    PaintJoints(painter, shown, twips_.Pen(kJointPixels), twips_.Pen(kJointHolePixels), Shown().ink, Shown().pinHole);
}

void BoardView::ShowRefusal(const RefusalView& refusal) {
    refusals_ = refusal.count;
    update(TargetRect(refusal_));
    refusal_ = {refusal.X1, refusal.Y1, refusal.X2, refusal.Y2, true, true};
    update(TargetRect(refusal_));
    refusalTimer_.start();
}

// Where the selected stick would go: a dashed stick as wide as the selection and of its red, under
// the sticks so that the one it would replace still shows; a place that would be refused is a
// dotted stick in the ink crossed out, told apart by its shape as well as its colour. The computer's last
// move leaves a dashed ghost where its stick came from, and the hint one where its stick would go,
// each in the colour and width of its stick.
void BoardView::PaintTarget(QPainter& painter) const {
    if (ghost_.kind != GhostKind::None) {
        PaintGhost(painter, GhostPlace(ghost_), ghost_.kind == GhostKind::Hint ? kHintStickColour : kMovedStickColour);
    }
    if (refusal_.visible) PaintRefusedPlace(painter, refusal_, 1.0);
    if (!target_.visible) return;
    if (target_.refused) return PaintRefusedPlace(painter, target_, 0.6);
    PaintGhost(painter, target_, kSelectedStickColour);
}

void BoardView::PaintGhost(QPainter& painter, const TargetView& place, Colour colour) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(InLook(colour), StickPen(colour), Qt::DashLine, Qt::FlatCap);
    pen.setDashPattern({1.5, 1.0});
    painter.setPen(pen);
    painter.drawLine(ToPaint(place.X1, place.Y1), ToPaint(place.X2, place.Y2));
}

void BoardView::PaintRefusedPlace(QPainter& painter, const TargetView& place, double opacity) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(opacity);
    QPen dots(Shown().ink, twips_.Pen(kStickPixels) / 2, Qt::DotLine, Qt::RoundCap);
    painter.setPen(dots);
    const QPointF from = ToPaint(place.X1, place.Y1), to = ToPaint(place.X2, place.Y2);
    painter.drawLine(from, to);
    const QPointF middle = (from + to) / 2;
    const double arm = twips_.ToPixels(kGridStep) / 5.0;
    painter.setPen(QPen(Shown().ink, twips_.Pen(2), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(middle + QPointF(-arm, -arm), middle + QPointF(arm, arm));
    painter.drawLine(middle + QPointF(-arm, arm), middle + QPointF(arm, -arm));
    painter.restore();
}

// Measuring the prompt takes longer than a parade step's repaint of the board: a repaint that
// stays off the card row's strip leaves it alone.
void BoardView::PaintPrompt(QPainter& painter, const QRegion& area) const {
    const QRect strip(0, twips_.ToPixels(boardHeight_ + kCardRowGap), width(), twips_.ToPixels(kCardHeight) + 1);
    if (!promptShown_ || !area.intersects(strip)) return;
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(PromptFont());
    painter.setPen(Shown().text);
    painter.drawText(PromptRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(text::kDealPrompt));
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (onPointerMoved)
        onPointerMoved(static_cast<float>(twips_.ToTwips(at.x())), static_cast<float>(twips_.ToTwips(at.y())));
}

void BoardView::leaveEvent(QEvent*) {
    if (onPointerLeft) onPointerLeft();
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    MouseButton button;
    switch (event->button()) {
    case Qt::LeftButton: button = MouseButton::Left; break;
    case Qt::RightButton: button = MouseButton::Right; break;
    case Qt::MiddleButton: button = MouseButton::Middle; break;
    default: return;
    }
    QPointF at = event->position();
    if (onMouseDown)
        onMouseDown(button, static_cast<float>(twips_.ToTwips(at.x())), static_cast<float>(twips_.ToTwips(at.y())));
}

}  // namespace zendrix::ui
