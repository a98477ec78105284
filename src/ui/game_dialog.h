// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's modal dialogs have in common: a fixed size in twips at the main window's scale
// (smaller where the screen has no room for it), no minimise or maximise button, a light grey
// background, centred on the main window whenever shown, the 3D look painted once a dialog
// applies it, and the layouts' font.

#include <QDialog>
#include <QFont>
#include <QLayout>
#include <QString>

#include "ui/twips.h"

namespace zendrix::ui {

// The layouts' font at the size a control's layout gives it, at the conversion's scale.
QFont SansSerifFont(const Twips& twips, double pointSize, bool bold = false);

// The code a dialog closes with when its choice goes on to something (the result's Deal again).
inline constexpr int kDialogGoesOn = QDialog::Accepted + 1;

class GameDialog : public QDialog {
    Q_OBJECT
public:
    // The layout's size becomes the client area, which holds every control of the layout.
    GameDialog(QWidget* parent, const Twips& twips, const QString& caption, int width, int height);

    const Twips& twips() const { return twips_; }  // the scale the dialog opened at

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void Place(QWidget& control, int left, int top, int width, int height) const {
        control.setGeometry(twips_.ToPixels(left, top, width, height));
    }
    // A dialog laid out by a layout of its own: its size grows to what the layout needs (longer
    // texts of a language), its margins and spacing at the dialog's scale.
    void UseLayout(QLayout& layout);
    // The layouts' font at the size a control's layout gives it, scaled with the dialog.
    QFont Font(double pointSize, bool bold = false) const { return SansSerifFont(twips_, pointSize, bold); }

    const Twips twips_;
};


// The scale lowered, the layouts' own size at least, until a window of this many twips fits the
// available area of the screen it opens on.
Twips FittingOnScreen(const Twips& wanted, int width, int height, const QWidget* parent);
// Centred on its parent window where it has one, else on the screen, and inside the screen's
// available area.
void CentreOverParent(QWidget* dialog);

}  // namespace zendrix::ui
