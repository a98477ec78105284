#pragma once
// The state of the main window's controls as the game logic reads and writes it. The window
// only shows this state; some rules read it back (a caption, an enabled timer, a comment text).

#include <array>
#include <string>

#include "core/figure.h"

namespace zendrix {

struct Label {
    std::string text;
    bool visible = true;
};

struct Button {
    std::string caption;
    bool enabled = true;
};

struct MenuItem {
    std::string caption;  // "&" marks the access letter
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

struct Timer {
    int interval = 0;  // milliseconds; a timer with interval 0 never fires
    bool enabled = false;
};

enum class Pointer { Normal, Hourglass };

// What a card picture shows after its last clear.
enum class CardContent { Nothing, Drawing, CardBack, Letter };  // Drawing: the scaled figure

struct CardPicture {
    int left = 0, top = 0, width = 700, height = 700;  // twips
    bool visible = false;
    bool enabled = false;
    Colour background = kComputerCardColour;
    CardContent content = CardContent::Nothing;
    Figure figure{};     // the scaled figure, drawn offset by (offsetX, offsetY) in black, width 3
    int offsetX = 0;
    int offsetY = 0;
    char letter = ' ';   // the banner letter, printed at (letterX, 0) in letterColour
    Colour letterColour = kBlack;
    int fontSize = 0;
};

constexpr int CardRowSize = 10;

// The standard 16-colour palette (12 light red, 15 bright white), as 0x00BBGGRR.
constexpr std::array<Colour, 16> kPalette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                          0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

}  // namespace zendrix
