// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "storage/settings.h"
#include "game/texts.h"
#include "ui/artwork.h"
#include "ui/qt_text.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/game_dialog.h"
#include "ui/look3d.h"
#include "ui/system_facts.h"
#include "ui/version.h"

namespace zendrix::ui {

namespace {

constexpr int kWidth = 6852;
constexpr int kHeight = 5496;

}  // namespace

AboutBox::AboutBox(QWidget* parent, const Twips& twips)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), twips_(FittingOnScreen(twips, kWidth, kHeight, parent)) {
    setObjectName(QStringLiteral("aboutBox"));
    setFont(twips_.Font(LayoutFont(), kLayoutPoints));
    setModal(true);
    setFixedSize(twips_.ToPixels(kWidth), twips_.ToPixels(kHeight));

    AddFrame("programFrame", {156, 180, 6552, 2064});
    AddFrame("systemFrame", {156, 3984, 6552, 1392});
    auto* icon = new ArtworkView(Artwork::ProgramIcon(), this);
    icon->setObjectName(QStringLiteral("iconPicture"));
    icon->setGeometry(twips_.ToPixels(456, 372, 456, 420));

    // The upper frame has room for the logo under the name.
    auto* logo = new ArtworkView(Artwork::Logo(), this);
    logo->setObjectName(QStringLiteral("logoPicture"));
    logo->setGeometry(twips_.ToPixels(456, 960, 3504, 1200));
    TagNo3D(logo);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    AddLabel("programNameLabel", {3696, 348, 2832, 252}, left,
             ToQString(text::AboutName(ProgramVersion)));
    AddLabel("windowsVersionCaption", {312, 4176, 1908, 252}, right, ToQString(text::kWindowsVersionRow));
    AddLabel("modeCaption", {312, 4428, 1908, 252}, right, ToQString(text::kModeRow));
    AddLabel("memoryCaption", {312, 4692, 1908, 252}, right, ToQString(text::kFreeMemoryRow));
    AddLabel("coprocessorCaption", {312, 4944, 1908, 252}, right, ToQString(text::kCoprocessorRow));

    uint32_t flags = GetWinFlags();
    AddLabel("windowsVersionLabel", {2304, 4176, 2004, 252}, left, QString::fromStdString(FormatVersion(WindowsVersionNumber())));
    AddLabel("modeLabel", {2304, 4428, 2004, 252}, left,
             (flags & WF_ENHANCED) ? ToQString(text::kEnhancedMode) : ToQString(text::kStandardMode));
    AddLabel("memoryLabel", {2304, 4692, 2004, 252}, left, QString::fromStdString(FormatFreeMemory(FreeMemoryBytes())));
    AddLabel("coprocessorLabel", {2304, 4944, 2004, 252}, left,
             (flags & WF_80x87) ? ToQString(text::kCoprocessorPresent) : ToQString(text::kNoCoprocessor));

    auto* ok = new QPushButton(ToQString(text::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(twips_.ToPixels(5436, 1596, 855, 435));
    ok->setDefault(true);
    TagNo3D(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    Draw3DLook(this, 1, 2);
}

QWidget* AboutBox::AddFrame(const char* name, QRect twipsRect) {
    auto* frame = new QWidget(this);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(twips_.ToPixels(twipsRect));
    return frame;
}

QLabel* AboutBox::AddLabel(const char* name, QRect twipsRect, Qt::Alignment alignment, const QString& text) {
    auto* label = NewLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips_.ToPixels(twipsRect));
    label->setAlignment(alignment);
    TagNo3D(label);
    return label;
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    GrowLabelsToTexts(*this);
    CentreOverParent(this);
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    Paint3DLook(painter, this, event->region(), twips_.Scale());
}

}  // namespace zendrix::ui
