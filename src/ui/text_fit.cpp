// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <tuple>

namespace zendrix::ui {

namespace {

// Measures texts with Qt's font metrics, then fits a box, a font or the text itself to the room.
// Growing a label and cutting a leader share one cache of measured sizes, while buttons and
// shrinking fonts are measured afresh. A grown label is tried against its parent and siblings
// before it moves, and a row of buttons is measured whole before one is placed. The cache has no
// lock, so label measuring belongs to one thread.
constexpr QChar kLeaderDot = u'.';

// What the label's frame and margin take of its box.
QSize Chrome(const QLabel& label) {
    // contentsRect leaves out the frame but not the label's own margin, which counts on both
    // sides: a frame of 1 and a margin of 2 give 6 each way.
    return label.size() - label.contentsRect().size() + QSize(2 * label.margin(), 2 * label.margin());
}

// Laying a text out costs more than the rest of a window's update together, and a label shows the
// same few texts again and again: each size is measured once for its font, room and text.
QSize TextSize(const QLabel& label, const QString& text, int roomWidth) {
    static QCache<QString, QSize> measured(512);
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    // The text goes in last, so that a percent sign and digit in it are not taken for a place by a
    // later arg.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(label.font().key())
                            .arg(label.logicalDpiY())
                            .arg(roomWidth)
                            .arg(label.height())
                            .arg(flags)
                            .arg(text);
    if (const QSize* size = measured.object(key)) return *size;
    const QSize size = label.fontMetrics().boundingRect(QRect(0, 0, roomWidth, label.height()), flags, text).size();
    // The cache owns the new size and may delete it at a later insert, so callers get a copy.
    measured.insert(key, new QSize(size));
    return size;
}

// The box the label's text needs, at the box's width where it wraps.
QSize TextNeeds(const QLabel& label, const QString& text, int boxWidth) {
    const QSize chrome = Chrome(label);
    return TextSize(label, text, boxWidth - chrome.width()) + chrome;
}

bool Fits(QSize needed, QSize room) { return needed.width() <= room.width() && needed.height() <= room.height(); }

// Whether the box would cover a sibling that the label's layout box leaves alone.
bool CoversASibling(const QLabel& label, const QRect& layoutBox, const QRect& grown) {
    const QWidget* parent = label.parentWidget();
    if (!parent) return false;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // A child window's geometry is in screen coordinates, so it cannot be compared with boxes
        // inside the parent.
        if (!sibling || sibling == &label || sibling->isWindow()) continue;
        if (!sibling->geometry().intersects(layoutBox) && sibling->geometry().intersects(grown)) return true;
    }
    return false;
}

QRect GrownBox(const QLabel& label, const QRect& box) {
    const QSize needed = TextNeeds(label, label.text(), box.width());
    if (label.text().isEmpty() || Fits(needed, box.size())) return box;
    // A wrapped text was measured at the box's own width, so its shortage shows as height and the
    // three boxes below come out the same.
    const int wider = label.wordWrap() ? 0 : std::max(0, needed.width() - box.width());
    const int taller = std::max(0, needed.height() - box.height());
    const QRect rightwards = box.adjusted(0, 0, wider, taller);
    const QRect leftwards = box.adjusted(-wider, 0, 0, taller);
    // An odd pixel goes to the right: 31 more pixels become 15 on the left and 16 on the right.
    const QRect bothWays = box.adjusted(-wider / 2, 0, wider - wider / 2, taller);
    const Qt::Alignment across = label.alignment() & Qt::AlignHorizontal_Mask;
    std::vector<QRect> tried{rightwards, leftwards, bothWays};
    if (across & Qt::AlignRight) tried = {leftwards, rightwards, bothWays};
    if (across & Qt::AlignHCenter) tried = {bothWays, rightwards, leftwards};
    const QWidget* parent = label.parentWidget();
    for (const QRect& grown : tried) {
        if ((!parent || parent->rect().contains(grown)) && !CoversASibling(label, box, grown)) return grown;
    }
    return box;
}

}  // namespace

QSize TextNeeds(const QLabel& label) { return TextNeeds(label, label.text(), label.width()); }

// The style puts its icon this far from the text.
constexpr int kIconSpacing = 4;

QSize TextNeeds(const QAbstractButton& button) {
    QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull()) {
        text.rwidth() += button.iconSize().width() + kIconSpacing;
        text.rheight() = std::max(text.height(), button.iconSize().height());
    }
    const QStyle* style = button.style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return text + QSize(margin + 2 * frame, 2 * frame);
}

// Growth starts from the box passed in, not from the label's present one, so repeated calls with
// the same layout box do not add up.
void GrowToText(QLabel& label, const QRect& layoutBox) { label.setGeometry(GrownBox(label, layoutBox)); }

void GrowLabelsToTexts(QWidget& window) {
    // Labels grow one after another, so a later one must keep clear of the boxes that earlier
    // siblings have already taken.
    for (QLabel* label : window.findChildren<QLabel*>()) GrowToText(*label, label->geometry());
}

namespace {

constexpr int kLeastTwentieths = 14;        // of the font a shrunk text keeps
constexpr int kLeastSharedTwentieths = 8;   // of the font two texts in one box keep

QFont Shrunk(const QFont& font, int twentieths) {
    QFont shrunk = font;
    shrunk.setPointSizeF(font.pointSizeF() * twentieths / 20.0);
    return shrunk;
}

void SetFont(QLabel& label, const QFont& font) {
    if (label.font() != font) label.setFont(font);
}

// Whether the label's whole text, wrapped, fits its room at this font.
bool FitsAt(const QLabel& label, const QFont& font) {
    const QSize room = label.contentsRect().size();
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), room.height()), Qt::TextWordWrap, label.text());
    return needed.height() <= room.height() && needed.width() <= room.width();
}

// The room under the upper label's text, a gap below it, down to its box's bottom.
QRect UnderText(const QLabel& upper, int gap) {
    const QRect box = upper.geometry();
    const int top = std::min(box.bottom() + 1, box.top() + TextNeeds(upper, upper.text(), box.width()).height() + gap);
    return QRect(box.left(), top, box.width(), box.bottom() + 1 - top);
}

}  // namespace

void ShrinkToFit(QLabel& label, const QFont& font) {
    int twentieths = 20;
    while (twentieths > kLeastTwentieths && !FitsAt(label, Shrunk(font, twentieths))) --twentieths;
    SetFont(label, Shrunk(font, twentieths));
}

// The upper text gives up its font, down to the lower one's smallest, before both shrink together:
// the lower text is the one asked for.
void PlaceUnderText(QLabel& lower, QLabel& upper, const QFont& font, int gap) {
    if (lower.isHidden()) return SetFont(upper, font);
    for (int twentieths = 20; twentieths >= kLeastSharedTwentieths; --twentieths) {
        SetFont(upper, Shrunk(font, twentieths));
        lower.setGeometry(UnderText(upper, gap));
        if (twentieths >= kLeastTwentieths) {
            ShrinkToFit(lower, font);
        } else {
            SetFont(lower, Shrunk(font, twentieths));
        }
        if (FitsAt(lower, lower.font())) return;
    }
}

void ShowLeader(QLabel& label, const QString& caption, int boxWidth) {
    QString words = caption;
    while (words.endsWith(kLeaderDot)) words.chop(1);
    const int room = boxWidth - Chrome(label).width();
    QString shown = words;
    for (qsizetype dots = caption.size() - words.size(); dots > 0; --dots) {
        shown = words + QString(dots, kLeaderDot);
        if (TextSize(label, shown, room).width() <= room) break;
        // Back to the bare words after each failure, so that a box without room for even one dot
        // shows none.
        shown = words;
    }
    label.setText(shown);
}

namespace {

// What the buttons need side by side, and whether each fits its own layout box.
std::pair<int, bool> RowNeeds(const std::vector<QAbstractButton*>& row, const std::vector<QRect>& layoutBoxes) {
    int needed = 0;
    bool allFit = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int width = ui::TextNeeds(static_cast<const QAbstractButton&>(*row[i])).width();
        needed += width;
        allFit = allFit && width <= layoutBoxes[i].width();
    }
    return {needed, allFit};
}

}  // namespace

void ShareRow(const std::vector<QAbstractButton*>& row, const std::vector<QRect>& layoutBoxes) {
    const int span = layoutBoxes.empty() ? 0 : layoutBoxes.back().right() + 1 - layoutBoxes.front().left();
    int gaps = 0;
    for (std::size_t i = 1; i < layoutBoxes.size(); ++i) gaps += layoutBoxes[i].left() - (layoutBoxes[i - 1].right() + 1);
    // The row's own font, from its window's down to seven tenths in steps of a twentieth, until
    // the texts fit side by side: some languages' words, with an arrow, are longer than the row.
    for (QAbstractButton* button : row) button->setFont(QFont());
    auto [needed, allFit] = RowNeeds(row, layoutBoxes);
    if (!row.empty() && span - gaps < needed) {
        const QFont font = row.front()->parentWidget() ? row.front()->parentWidget()->font() : row.front()->font();
        for (int twentieths = 19; twentieths >= 14 && span - gaps < needed; --twentieths) {
            QFont smaller = font;
            smaller.setPointSizeF(font.pointSizeF() * twentieths / 20.0);
            for (QAbstractButton* button : row) button->setFont(smaller);
            std::tie(needed, allFit) = RowNeeds(row, layoutBoxes);
        }
    }
    const int spare = span - gaps - needed;
    if (allFit || spare < 0) {
        for (std::size_t i = 0; i < row.size(); ++i) row[i]->setGeometry(layoutBoxes[i]);
        return;
    }
    const int count = static_cast<int>(row.size());
    int x = layoutBoxes.front().left();
    for (std::size_t i = 0; i < row.size(); ++i) {
        const bool last = i + 1 == row.size();
        const int width = TextNeeds(*row[i]).width() + spare / count + (last ? spare % count : 0);
        row[i]->setGeometry(x, layoutBoxes[i].top(), width, layoutBoxes[i].height());
        if (!last) x += width + layoutBoxes[i + 1].left() - (layoutBoxes[i].right() + 1);
    }
}

}  // namespace zendrix::ui
