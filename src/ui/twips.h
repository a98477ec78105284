// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one conversion between twips (1/1440 inch), the unit of every layout and of the board,
// and Qt's logical pixels. With Qt's high-DPI scaling the logical DPI stays near 96 on any
// screen; painting snaps to device pixels so that lines stay crisp at a pixel ratio of 2.
//
// A scale enlarges a whole window: positions, sizes, pen widths and fonts all go through the
// same factor, and clicks come back through it.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <cmath>

namespace zendrix::ui {

constexpr double kTwipsPerInch = 1440.0;

class Twips {
public:
    explicit Twips(double logicalDpi, double scale = 1.0) : logicalDpi_(logicalDpi) { SetScale(scale); }

    // The conversion for the primary screen at the layouts' own size, fixed at its first use.
    static const Twips& Screen();

    double Scale() const { return scale_; }
    void SetScale(double scale) {
        scale_ = scale;
        pixelsPerTwip_ = logicalDpi_ / kTwipsPerInch * scale;
    }
    Twips Scaled(double scale) const { return Twips(logicalDpi_, scale); }

    int ToPixels(double twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
    double ToTwips(double pixels) const { return pixels / pixelsPerTwip_; }

    // Edges are converted, not sizes, so that neighbouring controls neither gap nor overlap.
    QRect ToPixels(int left, int top, int width, int height) const {
        int x = ToPixels(left), y = ToPixels(top);
        return {x, y, ToPixels(left + width) - x, ToPixels(top + height) - y};
    }
    QRect ToPixels(QRect twips) const { return ToPixels(twips.x(), twips.y(), twips.width(), twips.height()); }

    // A pen width or a frame given in pixels of the layout at its own size.
    double Pen(double layoutPixels) const { return layoutPixels * scale_; }
    // The font at the given size of the layout, scaled.
    QFont Font(QFont font, double layoutPoints) const {
        font.setPointSizeF(layoutPoints * scale_);
        return font;
    }

    // A painting coordinate on the device pixel grid.
    double ToDevicePixels(double twips, double devicePixelRatio) const {
        return std::round(twips * pixelsPerTwip_ * devicePixelRatio) / devicePixelRatio;
    }
    QPointF ToDevicePixels(double x, double y, double devicePixelRatio) const {
        return {ToDevicePixels(x, devicePixelRatio), ToDevicePixels(y, devicePixelRatio)};
    }

private:
    double logicalDpi_;
    double scale_ = 1.0;
    double pixelsPerTwip_ = 0;
};

}  // namespace zendrix::ui
