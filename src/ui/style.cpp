// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/style.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <array>
#include <cmath>

namespace zendrix::ui {

namespace {

// Turns an sRGB channel from 0 to 1 into linear light: a straight line near black and a power
// curve above it. A channel of 0.5 gives about 0.214, so averaging or weighting the raw channels
// would be far off.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

// How a protanope and a deuteranope see a colour: Machado, Oliveira and Fernandes (2009), full
// severity, on linear RGB.
using Vision = std::array<std::array<double, 3>, 3>;
// Each row gives one seen channel from the linear red, green and blue. The rows add up to 1 within
// rounding, so greys stay as they are and only hues shift.
constexpr Vision kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Vision kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

// Like Luminance, but of the colour after the matrix. The matrices have negative terms and terms
// above 1, hence the clamp: pure green through kProtanopia gives a red of 1.052583 and a blue of
// -0.048116, which become 1 and 0.
double LuminanceSeen(const QColor& colour, const Vision& vision) {
    const std::array<double, 3> linear{Linear(colour.redF()), Linear(colour.greenF()), Linear(colour.blueF())};
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[i][0] * linear[0] + vision[i][1] * linear[1] + vision[i][2] * linear[2], 0.0, 1.0);
    return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

// The WCAG contrast ratio, the lighter over the darker, so the order of the arguments does not
// matter. The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, and
// equal luminances give 1.
double Ratio(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

constexpr double kTextContrast = 4.5;

// A share of 0 gives `from` and 1 gives `to`. It mixes the stored sRGB channels, not linear light.
QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

// One look for the whole program, changed through ShowLook.
BoardLook shownLook = BoardLook::Classic;

// The layouts' own colours.
const BoardColours kClassic{
    .surface = ToQColor(kLightGrey), .text = ToQColor(kBlack), .gridLine = ToQColor(kWhite),
    .edgeLight = ToQColor(kWhite), .edgeDark = ToQColor(kDarkGrey),
    .frameLight = ToQColor(kWhite), .frameDark = ToQColor(kDarkGrey), .outline = ToQColor(kBlack),
    .ink = ToQColor(kBlack), .pinHole = ToQColor(kWhite),
    .selected = ToQColor(kSelectedStickColour), .moved = ToQColor(kMovedStickColour), .hint = ToQColor(kHintStickColour),
    .playerCard = ToQColor(kPlayerCardColour), .computerCard = ToQColor(kComputerCardColour), .playedCard = ToQColor(kRed),
    .band = ToQColor(kWhite), .button = QColor(), .disabledText = QColor()};

// Flat and pale: near-black ink, and marks dark enough to stand 3:1 on the surface and on the cards.
const BoardColours kLight{
    .surface = QColor(0xED, 0xEF, 0xF2), .text = QColor(0x1A, 0x1D, 0x21), .gridLine = QColor(0xD0, 0xD5, 0xDC),
    .edgeLight = QColor(0x9A, 0xA3, 0xAE), .edgeDark = QColor(0x9A, 0xA3, 0xAE),
    .frameLight = QColor(0xED, 0xEF, 0xF2), .frameDark = QColor(0xED, 0xEF, 0xF2), .outline = QColor(0x8A, 0x93, 0x9E),
    .ink = QColor(0x1A, 0x1D, 0x21), .pinHole = QColor(0xFF, 0xFF, 0xFF),
    .selected = QColor(0xB3, 0x12, 0x2E), .moved = QColor(0x1F, 0x5F, 0xD1), .hint = QColor(0xA8, 0x4E, 0x00),
    .playerCard = QColor(0xCF, 0xEF, 0xD6), .computerCard = QColor(0xCD, 0xEB, 0xF7), .playedCard = QColor(0xF3, 0xB8, 0xB8),
    .band = QColor(0xFF, 0xFF, 0xFF), .button = QColor(0xF8, 0xF9, 0xFA), .disabledText = QColor(0x6E, 0x76, 0x80)};

// Flat and dark: light ink, and marks light enough to stand 3:1 on the surface; the cards dark too.
const BoardColours kDark{
    .surface = QColor(0x22, 0x26, 0x2C), .text = QColor(0xE8, 0xEA, 0xED), .gridLine = QColor(0x34, 0x3A, 0x42),
    .edgeLight = QColor(0x5B, 0x65, 0x71), .edgeDark = QColor(0x5B, 0x65, 0x71),
    .frameLight = QColor(0x22, 0x26, 0x2C), .frameDark = QColor(0x22, 0x26, 0x2C), .outline = QColor(0x5B, 0x65, 0x71),
    .ink = QColor(0xE8, 0xEA, 0xED), .pinHole = QColor(0x22, 0x26, 0x2C),
    .selected = QColor(0xFF, 0x6B, 0x7A), .moved = QColor(0x6F, 0xA8, 0xFF), .hint = QColor(0xFF, 0xB4, 0x54),
    .playerCard = QColor(0x1A, 0x42, 0x27), .computerCard = QColor(0x12, 0x35, 0x40), .playedCard = QColor(0x7E, 0x1F, 0x2A),
    .band = QColor(0x0E, 0x11, 0x14), .button = QColor(0x31, 0x36, 0x3D), .disabledText = QColor(0x96, 0x9D, 0xA6)};

}  // namespace

// Classic leaves the switch for the return below it, which also answers for a value outside the
// enum. The references are to constants of this file and stay valid while the program runs.
const BoardColours& ColoursOf(BoardLook look) {
    switch (look) {
        case BoardLook::Light: return kLight;
        case BoardLook::Dark: return kDark;
        case BoardLook::Classic: break;
    }
    return kClassic;
}

BoardLook ShownLook() { return shownLook; }
// Only stores the look. It repaints nothing and sets no palette, so windows already on screen need
// that done separately.
void ShowLook(BoardLook look) { shownLook = look; }

// Compares the background with its text and so needs no threshold: dark means a window less light
// than its text. Equal lightness counts as light.
bool DesktopIsDark(const QPalette& system) {
    return system.color(QPalette::Window).lightness() < system.color(QPalette::WindowText).lightness();
}

// A look the player chose is taken as it is. For Desktop the system's own colour scheme decides,
// and the palette is compared only where Qt is older than 6.5 or the scheme is unknown.
BoardLook LookFor(Appearance appearance, const QPalette& system) {
    switch (appearance) {
        case Appearance::Classic: return BoardLook::Classic;
        case Appearance::Light: return BoardLook::Light;
        case Appearance::Dark: return BoardLook::Dark;
        case Appearance::Desktop: break;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
        case Qt::ColorScheme::Dark: return BoardLook::Dark;
        case Qt::ColorScheme::Light: return BoardLook::Light;
        case Qt::ColorScheme::Unknown: break;
    }
#endif
    return DesktopIsDark(system) ? BoardLook::Dark : BoardLook::Light;
}

// The classic colour is the key to its part in the look, so parts that share a classic colour
// cannot be told apart here: kWhite gives the band, though the pin holes are white in Classic too.
// Such a part has to be read from ColoursOf. A colour without a case passes through unchanged.
QColor InLook(Colour colour, BoardLook look) {
    if (look == BoardLook::Classic) return ToQColor(colour);
    const BoardColours& c = ColoursOf(look);
    switch (colour) {
        case kBlack: return c.ink;
        case kWhite: return c.band;
        case kSelectedStickColour: return c.selected;
        case kMovedStickColour: return c.moved;
        case kHintStickColour: return c.hint;
        case kPlayerCardColour: return c.playerCard;
        case kComputerCardColour: return c.computerCard;
        case kRed: return c.playedCard;
        case kLightGrey: return c.surface;
        default: return ToQColor(colour);
    }
}

QPalette BoardPalette(QPalette palette, BoardLook look) {
    const BoardColours& c = ColoursOf(look);
    palette.setColor(QPalette::Window, c.surface);
    palette.setColor(QPalette::WindowText, c.text);
    palette.setColor(QPalette::Light, c.frameLight);
    palette.setColor(QPalette::Dark, c.frameDark);
    palette.setColor(QPalette::Shadow, c.outline);
    // Classic ends here and keeps the given palette's buttons and fields. Its button and
    // disabledText are invalid colours and must not reach the palette.
    if (look == BoardLook::Classic) return palette;
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base}) palette.setColor(role, c.button);
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text}) palette.setColor(role, c.text);
    palette.setColor(QPalette::Midlight, c.button);
    palette.setColor(QPalette::Mid, c.outline);
    // setColor without a group sets Active, Inactive and Disabled alike, so the disabled texts
    // must come after the calls above, which would overwrite them.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, c.disabledText);
    return palette;
}

double ContrastRatio(const QColor& a, const QColor& b) { return Ratio(Luminance(a), Luminance(b)); }

// The worst of three cases: normal sight, protanopia and deuteranopia. A pair that reaches a limit
// here reaches it in each of them.
double ContrastAsSeen(const QColor& a, const QColor& b) {
    double least = ContrastRatio(a, b);
    for (const Vision* vision : {&kProtanopia, &kDeuteranopia})
        least = std::min(least, Ratio(LuminanceSeen(a, *vision), LuminanceSeen(b, *vision)));
    return least;
}

// Tries the ink itself and then shares of the text colour from 0.05 to 0.95, and returns the first
// mix that reaches kTextContrast, so the ink keeps as much of its hue as it can. If none does, the
// plain text colour is returned without a check, so it should itself be legible on the background.
QColor LegibleInk(const QColor& ink, const QColor& background, const QColor& text) {
    constexpr int kSteps = 20;
    for (int step = 0; step < kSteps; ++step) {
        // Rounded before the test, as the rounding could otherwise take a mix that just passed
        // below the limit.
        const QColor mixed(Mixed(ink, text, step / static_cast<double>(kSteps)).rgb());  // as 8-bit pixels show it
        if (ContrastAsSeen(mixed, background) >= kTextContrast) return mixed;
    }
    return text;
}

// Keeps the selected text's colour and moves the highlight behind it. Contrast works both ways, so
// LegibleInk gets the highlight as its ink and the text as its background. The Disabled group is
// left alone.
QPalette WithLegibleSelection(QPalette palette) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor black(Qt::black), white(Qt::white);
        // The end that stands out more from the text: white text gives 21 against black and 1
        // against white, so its highlight is darkened.
        const QColor away = ContrastRatio(black, text) > ContrastRatio(white, text) ? black : white;
        palette.setColor(group, QPalette::Highlight, LegibleInk(palette.color(group, QPalette::Highlight), text, away));
    }
    return palette;
}

}  // namespace zendrix::ui
