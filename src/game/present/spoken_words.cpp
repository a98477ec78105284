// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/spoken_words.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/rules/player_move.h"

namespace zendrix::text {

namespace {

// A grid point as the player counts it: from 1, one column or row per grid step, to the nearest
// for a card's rounded figure.
std::string Point(int coordinate, int origin, int step) {
    // Adding half a step before the division rounds to the nearest grid line, and the 1 starts the
    // count at 1: coordinate 249, origin 50 and step 100 give (199 + 50) / 100 = 2, so "3". The
    // step must not be 0.
    return std::to_string((coordinate - origin + step / 2) / step + 1);
}

// "lying from column 3, row 4 to column 4, row 4", on a grid of the given step and origin.
std::string Place(const FigureRow& stick, int originX, int originY, int step) {
    const bool upright = stick[X1] == stick[X2];
    const Message pattern = upright ? Tr("upright from column %1, row %2 to column %3, row %4")
                                    : Tr("lying from column %1, row %2 to column %3, row %4");
    return Format(pattern, {Point(stick[X1], originX, step), Point(stick[Y1], originY, step),
                            Point(stick[X2], originX, step), Point(stick[Y2], originY, step)});
}

std::string BoardPlace(const FigureRow& stick) { return Place(stick, 0, 0, kGridStep); }

// The values go in as X1, X2, Y1, Y2, the order of a FigureRow, whereas the view declares X1, Y1,
// X2, Y2. Filling the row in the view's order would swap an x with a y.
FigureRow Row(const StickView& stick) {
    return {ToCoordinate(stick.X1), ToCoordinate(stick.X2), ToCoordinate(stick.Y1), ToCoordinate(stick.Y2)};
}

FigureRow Row(const TargetView& target) {
    return {ToCoordinate(target.X1), ToCoordinate(target.X2), ToCoordinate(target.Y1), ToCoordinate(target.Y2)};
}

// Hidden sticks are copied too, so that an index into the figure stays the index into
// screen.sticks that selectedStick and ghost.stick use. The visible flags are lost here and have
// to be read from the screen.
Figure ShownFigure(const Screen& screen) {
    Figure figure{};
    for (std::size_t i = 0; i < kSticks; ++i) figure[i] = Row(screen.sticks[i]);
    return figure;
}

bool FigureShown(const Screen& screen) {
    return !screen.playHidden &&
           std::any_of(screen.sticks.begin(), screen.sticks.end(), [](const StickView& s) { return s.visible; });
}

// The stick's number in the board's order, from 1.
int Number(const Figure& figure, int stick) {
    const std::array<int, kSticks> order = InBoardOrder(figure);
    // The order lists stick indexes, so the place of an index in it gives the spoken number: in an
    // order that starts 2, 0, stick 0 is number 2.
    return static_cast<int>(std::find(order.begin(), order.end(), stick) - order.begin()) + 1;
}

std::string StickSentence(const Screen& screen, const Figure& figure, int stick, int selectedStick) {
    const std::string number = std::to_string(Number(figure, stick));
    const std::string place = BoardPlace(figure[static_cast<std::size_t>(stick)]);
    const Ghost& ghost = screen.ghost;
    // The selection is tested before the marks, so a selected stick that also carries a ghost is
    // spoken as selected and its mark is left out.
    if (stick == selectedStick) return Format(Tr("Stick %1, selected: %2."), {number, place});
    if (ghost.kind == GhostKind::ComputerMove && ghost.stick == stick)
        return Format(Tr("Stick %1, moved by the computer: %2; before, it was %3."), {number, place, BoardPlace(ghost.place)});
    if (ghost.kind == GhostKind::Hint && ghost.stick == stick)
        return Format(Tr("Stick %1, marked by the hint: %2; the hint would put it %3."), {number, place, BoardPlace(ghost.place)});
    return Format(Tr("Stick %1: %2."), {number, place});
}

std::string TargetSentence(const TargetView& target) {
    const std::string place = BoardPlace(Row(target));
    if (target.refused) return Format(Tr("Target: %1, where the stick cannot go."), {place});
    return Format(Tr("Target: %1."), {place});
}

// One sentence per shown stick, in the board's order, but for the selected one, which the
// selection's words have said already.
std::vector<std::string> StickSentences(const Screen& screen, int selectedStick) {
    const Figure figure = ShownFigure(screen);
    std::vector<std::string> sentences;
    for (int stick : InBoardOrder(figure)) {
        // A hidden stick gets no sentence but keeps its place in the order, so the numbers of the
        // sticks after it do not close up.
        if (stick != selectedStick && screen.sticks[static_cast<std::size_t>(stick)].visible)
            sentences.push_back(StickSentence(screen, figure, stick, selectedStick));
    }
    return sentences;
}

std::string Joined(const std::vector<std::string>& sentences) {
    std::string text;
    for (const std::string& sentence : sentences) {
        if (!text.empty()) text += ' ';
        text += sentence;
    }
    return text;
}

}  // namespace

std::string SelectionWords(const Screen& screen, int selectedStick) {
    if (!FigureShown(screen) || screen.paradeTicks.running || screen.bannerTicks.running) return {};
    // kNoStick has to be caught before selectedStick is used as an index below.
    if (selectedStick == kNoStick) return std::string(Tr("No stick is selected."));
    const Figure figure = ShownFigure(screen);
    std::vector<std::string> sentences{StickSentence(screen, figure, selectedStick, selectedStick)};
    // A target on the stick's own place says nothing new.
    const TargetView& target = screen.stickTarget;
    if (target.visible && Row(target) != figure[static_cast<std::size_t>(selectedStick)])
        sentences.push_back(TargetSentence(target));
    return Joined(sentences);
}

std::string BoardWords(const Screen& screen, int selectedStick) {
    // The pause is tested first because FigureShown is false then too, and the board would be
    // called empty.
    if (screen.playHidden) return std::string(Tr("The game is paused: the figure is hidden."));
    // Ten steps a second would drown every other announcement.
    if (screen.paradeTicks.running || screen.bannerTicks.running)
        return std::string(Tr("The shapes parade across the board until the next deal."));
    if (!FigureShown(screen)) return std::string(Tr("The board is empty."));
    // The returns above rule out the cases in which SelectionWords answers with nothing, so the
    // list begins with a real sentence.
    std::vector<std::string> sentences{SelectionWords(screen, selectedStick)};
    const std::vector<std::string> sticks = StickSentences(screen, selectedStick);
    sentences.insert(sentences.end(), sticks.begin(), sticks.end());
    return Joined(sentences);
}

std::string MarkWords(const Screen& screen, int selectedStick) {
    const Ghost& ghost = screen.ghost;
    // A mark on the selected stick stays silent: StickSentence would answer with the selected
    // wording, which SelectionWords already gives.
    if (ghost.kind == GhostKind::None || ghost.stick == selectedStick || !FigureShown(screen)) return {};
    return StickSentence(screen, ShownFigure(screen), ghost.stick, selectedStick);
}

std::string CardName(int slot, int shownCards, bool players) {
    const Message pattern = players ? Tr("Your card %1 of %2") : Tr("My card %1 of %2");
    return Format(pattern, {std::to_string(slot + 1), std::to_string(shownCards)});
}

std::string ReorientedWords(const Reoriented& reoriented) {
    switch (reoriented.kind) {
    case Reoriented::Kind::None: return {};
    case Reoriented::Kind::QuarterTurn: return std::string(Tr("Turned a quarter clockwise."));
    case Reoriented::Kind::MirrorLeftRight: return std::string(Tr("Mirrored left to right."));
    case Reoriented::Kind::MirrorTopBottom: return std::string(Tr("Mirrored top to bottom."));
    }
    return {};
}

std::string ComputerPlaysWords(const Screen& screen) {
    if (screen.computerPlays < 0) return {};
    // The slot counts from 0 along the whole row while this counts visible cards, so "2 of 4" is
    // consistent as long as the shown cards fill the row from slot 0.
    const auto shown = std::count_if(screen.cardRow.begin(), screen.cardRow.end(),
                                     [](const CardPicture& card) { return card.visible; });
    return Format(Tr("I play my card %1 of %2: %3"),
                  {std::to_string(screen.computerPlays + 1), std::to_string(shown),
                   CardWords(screen.cardRow[static_cast<std::size_t>(screen.computerPlays)])});
}

// The card's figure is scaled: its own grid step is the length of a stick, its top left the
// smallest of its ends.
std::string CardWords(const CardPicture& picture) {
    switch (picture.content) {
    case CardContent::Nothing: return {};
    case CardContent::CardBack: return std::string(Tr("Face down."));
    case CardContent::Letter: return picture.letter;
    case CardContent::Drawing: break;
    }
    const Figure& shape = picture.figure;
    const FigureRow& first = shape[0];
    // A stick runs along one axis, so one difference is 0 and the sum is its length: from (100,
    // 60) to (240, 60) it is 140 + 0 = 140. This needs the ends in rising order. The floor of 1
    // keeps Point from dividing by 0.
    const int step = std::max(1, (first[X2] - first[X1]) + (first[Y2] - first[Y1]));
    // Measuring from the smallest x and y puts the shape's top left at column 1, row 1; the
    // picture's drawing offsets play no part.
    const Bounds bounds = FigureBounds(shape);
    std::vector<std::string> sentences;
    for (int stick : InBoardOrder(shape)) {
        const FigureRow& row = shape[static_cast<std::size_t>(stick)];
        // The loop already runs in the board's order, so the size before the push gives the
        // number: the first stick finds 0 and becomes 1.
        sentences.push_back(Format(Tr("Stick %1: %2."), {std::to_string(sentences.size() + 1),
                                                         Place(row, bounds.minX1, bounds.minY1, step)}));
    }
    return Joined(sentences);
}

// The counts stand in their labels after a blank.
std::string CounterWords(const Message& pattern, std::string_view value) {
    const std::size_t first = value.find_first_not_of(' ');
    // A value of blanks alone gives npos, and substr would throw on that position, so an empty
    // view stands in. "  45" becomes "45".
    return Format(pattern, {first == std::string_view::npos ? std::string_view() : value.substr(first)});
}

}  // namespace zendrix::text
