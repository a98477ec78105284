// What the board marks for the player's turn: the computer's last stick move, gone with the
// player's first action. It is no part of the game: a save, a comparison and the search never
// see it.

#include "game/game.h"

namespace zendrix {

void Game::ClearMarks() {
    const Ghost& ghost = screen_.ghost;
    if (ghost.kind != GhostKind::None) screen_.sticks[static_cast<std::size_t>(ghost.stick)].colour = kBlack;
    screen_.ghost = {};
}

void Game::ShowGhost(GhostKind kind, int stick, const FigureRow& place) {
    screen_.ghost = {kind, place, stick};
    screen_.sticks[static_cast<std::size_t>(stick)].colour = kMovedStickColour;
}

}  // namespace zendrix
