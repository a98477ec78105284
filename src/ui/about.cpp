// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "storage/settings.h"
#include "game/texts.h"
#include "ui/artwork.h"
#include "ui/qt_text.h"
#include "ui/style.h"
#include "ui/dialog_window.h"
#include "ui/look3d.h"
#include "ui/system_facts.h"
#include "ui/version.h"

namespace zendrix::ui {

namespace {

// Builds and paints a frameless modal dialog of fixed size that shows the program's name, icon and
// logo above four rows of system facts. The constructor creates the controls at positions given in
// twips and converts them to pixels through twips_. Showing the dialog centres it over its parent,
// and painting fills the background before the 3D look goes on top. The facts are read once, at
// construction, and do not change while the dialog is open.
constexpr int kWidth = 6852;
constexpr int kHeight = 5496;

}  // namespace

// Positions must go through twips_, the scale fitted to the screen, and not through the parameter
// twips; otherwise controls could miss the window's size, which comes from twips_.
FormAbout::FormAbout(QWidget* parent, const Twips& twips)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), twips_(FittingOnScreen(twips, kWidth, kHeight, parent)) {
    setObjectName(QStringLiteral("FormAbout"));
    setFont(twips_.Font(LayoutFont(), kLayoutPoints));
    setModal(true);
    setFixedSize(twips_.ToPixels(kWidth), twips_.ToPixels(kHeight));

    // The two frames are created before the controls that lie inside them, because Qt stacks later
    // siblings on top.
    AddShape("Shape1", {156, 180, 6552, 2064});
    AddShape("Shape2", {156, 3984, 6552, 1392});
    // The dialog is the parent of this and the other controls and deletes them with itself, so the
    // raw pointers need no cleanup.
    auto* icon = new ArtworkView(Artwork::ProgramIcon(), this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(twips_.ToPixels(456, 372, 456, 420));

    // The upper frame has room for the logo under the name.
    auto* logo = new ArtworkView(Artwork::Logo(), this);
    logo->setObjectName(QStringLiteral("Logo"));
    // The logo ends at 960 + 1200 = 2160, above the lower edge of Shape1 at 180 + 2064 = 2244.
    logo->setGeometry(twips_.ToPixels(456, 960, 3504, 1200));
    TagNo3D(logo);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    AddLabel("Abt_Name", {3696, 348, 2832, 252}, left,
             ToQString(text::AboutName(ProgramVersion)));
    // Captions are right-aligned and end at 312 + 1908 = 2220; the values start at 2304, which
    // leaves a gap of 84 twips. A caption and its value share the same top, so move both together.
    AddLabel("Label11", {312, 4176, 1908, 252}, right, ToQString(text::kWindowsVersionRow));
    AddLabel("Label10", {312, 4428, 1908, 252}, right, ToQString(text::kModeRow));
    AddLabel("Label8", {312, 4692, 1908, 252}, right, ToQString(text::kFreeMemoryRow));
    AddLabel("Label9", {312, 4944, 1908, 252}, right, ToQString(text::kCoprocessorRow));

    uint32_t flags = GetWinFlags();
    AddLabel("Abt_Version", {2304, 4176, 2004, 252}, left, QString::fromStdString(FormatVersion(WindowsVersionNumber())));
    AddLabel("Abt_Mode", {2304, 4428, 2004, 252}, left,
             (flags & WF_ENHANCED) ? ToQString(text::kEnhancedMode) : ToQString(text::kStandardMode));
    AddLabel("Abt_Mem", {2304, 4692, 2004, 252}, left, QString::fromStdString(FormatFreeMemory(FreeMemoryBytes())));
    AddLabel("Abt_Proc", {2304, 4944, 2004, 252}, left,
             (flags & WF_80x87) ? ToQString(text::kCoprocessorPresent) : ToQString(text::kNoCoprocessor));

    auto* ok = new QPushButton(ToQString(text::kOk), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips_.ToPixels(5436, 1596, 855, 435));
    // The default button also answers the Enter key.
    ok->setDefault(true);
    TagNo3D(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    Draw3DLook(this, 1, 2);
}

// The widget is plain and draws nothing of its own; it gives a frame its name and place.
QWidget* FormAbout::AddShape(const char* name, QRect twipsRect) {
    auto* shape = new QWidget(this);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(twips_.ToPixels(twipsRect));
    return shape;
}

QLabel* FormAbout::AddLabel(const char* name, QRect twipsRect, Qt::Alignment alignment, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips_.ToPixels(twipsRect));
    label->setAlignment(alignment);
    TagNo3D(label);
    return label;
}

void FormAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on each show rather than in the constructor, so a parent moved in between is
    // followed.
    CentreOverParent(this);
}

void FormAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Uses the same scale as the controls' geometry, so that what is drawn here lines up with
    // them.
    Paint3DLook(painter, this, twips_.Scale());
}

}  // namespace zendrix::ui
