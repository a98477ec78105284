// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures: the icon and the logo. Each is drawn from a PNG the build renders from
// its SVG, in every size the windows draw it at: drawing the SVGs fills their gradients on a pool
// of threads Qt starts on first use, which made the start-up dearer than all its other drawing.
// The SVG is rendered only for a size beyond every PNG, when a window asks for one.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

namespace zendrix::ui {

class Artwork {
public:
    // :/zendrix/NAME.svg, rendered by the build as :/zendrix/NAME/WIDTHxHEIGHT.png.
    explicit Artwork(QString name);

    QIcon Icon() const;                      // every rendering, for the windows' icon
    QPixmap Pixmap(QSize deviceSize) const;  // the picture stretched to that size in device pixels

    static const Artwork& ProgramIcon();
    static const Artwork& Logo();

private:
    QString Rendering(QSize size) const;
    QPixmap RenderSource(QSize deviceSize) const;

    QString name_;
    std::vector<QSize> sizes_;  // of the renderings, smallest first
};

// A picture that fills the widget, sharp at any pixel ratio.
class ArtworkView : public QWidget {
    Q_OBJECT
public:
    ArtworkView(const Artwork& artwork, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const Artwork& artwork_;
    QPixmap pixmap_;  // the picture at the size last drawn, until the view is hidden
};

}  // namespace zendrix::ui
