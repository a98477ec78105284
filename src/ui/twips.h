#pragma once
// The one conversion between twips (1/1440 inch), the unit of every layout and of the board,
// and Qt's logical pixels. With Qt's high-DPI scaling the logical DPI stays near 96 on any
// screen; painting snaps to device pixels so that lines stay crisp at a pixel ratio of 2.

#include <QPointF>
#include <QRect>
#include <cmath>

namespace zendrix::ui {

constexpr double kTwipsPerInch = 1440.0;

class Twips {
public:
    explicit Twips(double logicalDpi) : pixelsPerTwip_(logicalDpi / kTwipsPerInch) {}

    // The conversion for the primary screen, fixed at its first use: every window is fixed-size.
    static const Twips& Screen();

    int ToPixels(double twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
    double ToTwips(double pixels) const { return pixels / pixelsPerTwip_; }

    // Edges are converted, not sizes, so that neighbouring controls neither gap nor overlap.
    QRect ToPixels(int left, int top, int width, int height) const {
        int x = ToPixels(left), y = ToPixels(top);
        return {x, y, ToPixels(left + width) - x, ToPixels(top + height) - y};
    }
    QRect ToPixels(QRect twips) const { return ToPixels(twips.x(), twips.y(), twips.width(), twips.height()); }

    // A painting coordinate on the device pixel grid.
    double ToDevicePixels(double twips, double devicePixelRatio) const {
        return std::round(twips * pixelsPerTwip_ * devicePixelRatio) / devicePixelRatio;
    }
    QPointF ToDevicePixels(double x, double y, double devicePixelRatio) const {
        return {ToDevicePixels(x, devicePixelRatio), ToDevicePixels(y, devicePixelRatio)};
    }

private:
    double pixelsPerTwip_;
};

}  // namespace zendrix::ui
