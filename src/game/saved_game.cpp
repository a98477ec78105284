// The saved game kept in the "Saved Game" section of the settings file.

#include "storage/saved_game.h"

#include "game/game.h"

namespace zendrix {

// Carries a game between the Game's fields and one saved record in the profile. Saving copies the
// hands, counts, figure and ShapeUsed into a SavedGame with the date and time; loading puts them
// back and hands over to Menu_Deal_Click. That call also ends the failure path, and RestoringGame
// tells the two apart.
void Game::CheckSavedGame() {
    Menu_Save.enabled = false;
    Menu_Load.enabled = false;
    if (HasSavedGame(profile)) Menu_Load.enabled = true;
}

void Game::Menu_Save_Click() {
    // An empty player's hand means there is no game to save; returning here leaves an earlier
    // saved game untouched.
    if (PlayerCardCount == 0) {
        Message("Nothing to save!", Icon::Exclamation);
        return;
    }
    SavedGame saved;
    saved.PlayerHand = PlayerHand;
    saved.ComputerHand = ComputerHand;
    saved.PlayerCardCount = PlayerCardCount;
    saved.ComputerCardCount = ComputerCardCount;
    saved.BoardFigure = board.ToFigure();
    saved.ShapeUsed = ShapeUsed;
    saved.DiscardCount = DiscardCount;
    saved.DeckCount = DeckCount;
    const LocalTime now = host.Today();
    saved.DateText = SaveDateText(now);
    saved.TimeText = SaveTimeText(now);
    // The old saved game goes only when the new one is in place, so a failed write keeps it.
    if (!WriteSavedGame(profile, saved)) {
        Message("The game could not be saved.", Icon::Stop);
        return;
    }
    Message("The current game has been saved.", Icon::Information);
    Menu_Load.enabled = true;
}

void Game::Menu_Load_Click() {
    // Declining leaves the current game as it is. After this point there is no way back to it,
    // since the deal is cleared before the saved game is read.
    if (!ConfirmEndGame()) return;
    Winner = 0;
    Timer4.enabled = false;
    host.LetEventsRun();
    HideCards();
    // Off until the read has succeeded, so that the deal after a failed read does not run as a
    // restore.
    RestoringGame = false;
    ClearDeal();

    SavedGame saved;
    if (!ReadSavedGame(profile, saved)) {
        host.Beep();
        Message("Error in attempting to load the saved game.\r\n\r\nClick OK to start a new game.", Icon::Stop);
        GameInProgress = false;
        Menu_Deal_Click();
        return;
    }
    ShapeUsed = saved.ShapeUsed;
    DiscardCount = saved.DiscardCount;
    DeckCount = saved.DeckCount;
    PlayerCardCount = saved.PlayerCardCount;
    ComputerCardCount = saved.ComputerCardCount;
    PlayerHand = saved.PlayerHand;
    ComputerHand = saved.ComputerHand;
    for (StickLine& stick : board.Stick) stick.visible = false;  // the deal shows them again
    board.SetFigure(saved.BoardFigure);

    RestoringGame = true;
    RestoreMessage = RestoreMessageText(saved.DateText, saved.TimeText);
    Menu_Deal_Click();
}

}  // namespace zendrix
