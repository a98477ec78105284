// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <utility>

namespace zendrix::ui {

namespace {

QString Resource(const QString& name) { return QStringLiteral(":/zendrix/") + name; }

// The build names each rendering after its size.
QSize SizeOfRendering(const QString& fileName) {
    const QStringList sides = QFileInfo(fileName).completeBaseName().split(u'x');
    return {sides.value(0).toInt(), sides.value(1).toInt()};
}

bool Covers(QSize rendering, QSize wanted) {
    return rendering.width() >= wanted.width() && rendering.height() >= wanted.height();
}

}  // namespace

Artwork::Artwork(QString name) : name_(std::move(name)) {
    const QStringList files = QDir(Resource(name_)).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& file : files) sizes_.push_back(SizeOfRendering(file));
    std::sort(sizes_.begin(), sizes_.end(),
              [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
}

const Artwork& Artwork::ProgramIcon() {
    static const Artwork icon(QStringLiteral("zendrix"));
    return icon;
}

const Artwork& Artwork::Logo() {
    static const Artwork logo(QStringLiteral("logo"));
    return logo;
}

QIcon Artwork::Icon() const {
    QIcon icon;
    for (QSize size : sizes_) icon.addFile(Rendering(size), size);
    return icon;
}

// The smallest rendering that covers the size, scaled down unless it fits exactly.
QPixmap Artwork::Pixmap(QSize deviceSize) const {
    const auto covering =
        std::find_if(sizes_.begin(), sizes_.end(), [deviceSize](QSize size) { return Covers(size, deviceSize); });
    if (covering == sizes_.end()) return RenderSource(deviceSize);
    // Read as an image: QPixmap's own loading would keep a second copy in the pixmap cache.
    QImage image(Rendering(*covering));
    if (*covering != deviceSize) image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
}

QString Artwork::Rendering(QSize size) const {
    return Resource(QStringLiteral("%1/%2x%3.png").arg(name_).arg(size.width()).arg(size.height()));
}

QPixmap Artwork::RenderSource(QSize deviceSize) const {
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(Resource(name_ + QStringLiteral(".svg"))).render(&painter);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

ArtworkView::ArtworkView(const Artwork& artwork, QWidget* parent) : QWidget(parent), artwork_(artwork) {}

void ArtworkView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (pixmap_.size() != deviceSize) pixmap_ = artwork_.Pixmap(deviceSize);
    pixmap_.setDevicePixelRatio(ratio);
    QPainter(this).drawPixmap(0, 0, pixmap_);
}

// A closed splash keeps its widgets for the whole run; its picture need not stay in memory.
void ArtworkView::hideEvent(QHideEvent* event) {
    pixmap_ = QPixmap();
    QWidget::hideEvent(event);
}

}  // namespace zendrix::ui
