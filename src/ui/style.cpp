// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/style.h"

#include <algorithm>
#include <cmath>

namespace zendrix::ui {

namespace {

// Measures how well one colour stands out from another and shifts colours that are too faint. Each
// channel is made linear and weighted into a luminance, and ContrastRatio compares two of these.
// LegibleInk moves an ink step by step toward a second colour until the ratio is high enough, and
// WithLegibleSelection applies it to the selection's colour.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

constexpr double kTextContrast = 4.5;

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

}  // namespace

// The order of the arguments does not matter. White and black give 1.05 / 0.05 = 21, equal colours
// give 1.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Tries shares of 0%, 5% and so on up to 95%. If none is enough, text is returned as it is, even
// when it misses the contrast itself.
QColor LegibleInk(const QColor& ink, const QColor& background, const QColor& text) {
    constexpr int kSteps = 20;
    for (int step = 0; step < kSteps; ++step) {
        const QColor mixed(Mixed(ink, text, step / static_cast<double>(kSteps)).rgb());  // as 8-bit pixels show it
        if (ContrastRatio(mixed, background) >= kTextContrast) return mixed;
    }
    return text;
}

QPalette WithLegibleSelection(QPalette palette) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor black(Qt::black), white(Qt::white);
        // Here the highlight plays the ink and the selected text the background. White text has
        // 21:1 against black and 1:1 against white, so its highlight is darkened.
        const QColor away = ContrastRatio(black, text) > ContrastRatio(white, text) ? black : white;
        palette.setColor(group, QPalette::Highlight, LegibleInk(palette.color(group, QPalette::Highlight), text, away));
    }
    return palette;
}

}  // namespace zendrix::ui
