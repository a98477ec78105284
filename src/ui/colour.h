#pragma once
// The game's colours are 0x00BBGGRR, as the layouts write them.

#include <QColor>

#include "game/figure.h"

namespace zendrix::ui {

inline QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace zendrix::ui
