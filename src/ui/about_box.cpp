// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "game/present/texts.h"
#include "ui/artwork.h"
#include "ui/game_dialog.h"
#include "ui/look3d.h"
#include "ui/qt_text.h"
#include "ui/system_facts.h"
#include "ui/version.h"

namespace zendrix::ui {

namespace {

// The system's facts stand right under the program's frame: the layout's empty middle is gone.
constexpr int kWidth = 6852;
constexpr int kHeight = 3996;
// The upper frame ends at 180 + 2064 = 2244, so this leaves a gap of 180 twips. With its height of
// 1392 the lower frame ends at 3816, again 180 short of kHeight.
constexpr int kSystemTop = 2424;
// The constructor indexes this array by row, so a further row needs a further top here. The last
// one, 3384, ends at 3636 with the label height of 252, still inside the frame that ends at 3816.
constexpr int kRowTops[] = {kSystemTop + 192, kSystemTop + 444, kSystemTop + 708, kSystemTop + 960};

}  // namespace

AboutBox::AboutBox(QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kAboutTitle), kWidth, kHeight) {
    setObjectName(QStringLiteral("aboutBox"));

    // The frames are made before what stands on them: Qt stacks a later sibling above an earlier
    // one, so frames made afterwards would lie over the pictures and labels.
    AddFrame("programFrame", {156, 180, 6552, 2064});
    AddFrame("systemFrame", {156, kSystemTop, 6552, 1392});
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
    AddLabel("programNameLabel", {3696, 348, 2832, 252}, left, ToQString(text::AboutName(ProgramVersion)));
    // Each fact beside a caption that names it, its value from this system; the captions take more
    // of the row than the layout's, which some languages' words need.
    const QString windowSystem = ToQString(text::Format(
        text::kWindowSystemWithQt, {WindowSystemName(QGuiApplication::platformName().toStdString()), qVersion()}));
    // Captions are catalogue messages that the loop turns into text, while the values are finished
    // text already. The flag ends up as a property on the value's label.
    const struct {
        const char* caption;
        const char* value;
        text::Message captionText;
        QString valueText;
        bool systemsOwnWords;
    } rows[] = {
        {"systemCaption", "systemLabel", text::kSystemRow, QString::fromStdString(OperatingSystemName()), true},
        {"windowSystemCaption", "windowSystemLabel", text::kWindowSystemRow, windowSystem, false},
        {"memoryCaption", "memoryLabel", text::kFreeMemoryRow, QString::fromStdString(FormatFreeMemory(FreeMemoryBytes())),
         false},
        {"processorCaption", "processorLabel", text::kProcessorRow, QString::fromStdString(ProcessorName()), true},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Captions are right-aligned and end at 312 + 2400 = 2712; values are left-aligned from
        // 2796, so the two meet across a gap of 84 twips.
        AddLabel(rows[i].caption, {312, kRowTops[i], 2400, 252}, right, ToQString(rows[i].captionText));
        QLabel* value = AddLabel(rows[i].value, {2796, kRowTops[i], 3760, 252}, left, rows[i].valueText);
        value->setProperty(kSystemsOwnWords, rows[i].systemsOwnWords);
    }

    auto* ok = new QPushButton(ToQString(text::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(twips_.ToPixels(5436, 1596, 855, 435));
    // In a dialog, Enter presses the default button, which accepts and closes the box.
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

// Takes its rectangle in twips, as AddFrame does, and converts it here. The dialog owns the label
// as its parent; the pointer is returned so that the caller can set more on it.
QLabel* AboutBox::AddLabel(const char* name, QRect twipsRect, Qt::Alignment alignment, const QString& text) {
    auto* label = NewLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips_.ToPixels(twipsRect));
    label->setAlignment(alignment);
    TagNo3D(label);
    return label;
}

}  // namespace zendrix::ui
