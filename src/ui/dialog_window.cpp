/*
 * Gives a modal dialog its fixed size, font and light grey background, and centres it each time it
 * is shown. The constructor turns the layout's twips into pixels once, showEvent moves the window
 * by its outer frame, and paintEvent lays the 3D look over what QDialog painted.
 */
#include "ui/dialog_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include "game/screen.h"
#include "ui/style.h"
#include "ui/look3d.h"

namespace zendrix::ui {

GameDialog::GameDialog(QWidget* parent, const Twips& twips, const QString& caption, int width, int height)
    : QDialog(parent), twips_(twips) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(LayoutFont());
    setFixedSize(twips_.ToPixels(width), twips_.ToPixels(height));
    QPalette background = palette();
    background.setColor(QPalette::Window, ToQColor(kLightGrey));
    setPalette(background);
    setAutoFillBackground(true);
}

void GameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without any screen the dialog stays where it is.
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    // On a screen 1920 wide starting at 0, a frame 400 wide goes to (1920 - 400) / 2 = 760.
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void GameDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    Paint3DLook(painter, this);
}

QFont SansSerifFont(double pointSize, bool bold) {
    QFont font = LayoutFont();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace zendrix::ui
