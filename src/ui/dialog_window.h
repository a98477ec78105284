#pragma once
// What the game's modal dialogs have in common: a fixed size in twips, no minimise or maximise
// button, a light grey background, centred on the screen whenever shown, the 3D look painted
// once a dialog applies it, and the layouts' font.

#include <QDialog>
#include <QFont>
#include <QString>

#include "ui/twips.h"

namespace zendrix::ui {

class GameDialog : public QDialog {
    Q_OBJECT
public:
    // The layout's size becomes the client area, which holds every control of the layout.
    GameDialog(QWidget* parent, const Twips& twips, const QString& caption, int width, int height);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void Place(QWidget& control, int left, int top, int width, int height) const {
        control.setGeometry(twips_.ToPixels(left, top, width, height));
    }

    const Twips& twips_;
};

// The layouts' font at the size a control's layout gives it.
QFont SansSerifFont(double pointSize, bool bold = false);

}  // namespace zendrix::ui
