// The main window's own commands: the menus opening, the dialogs, Exit, Rules, minimising and
// restoring, and the two option toggles.

#include "game/game.h"
#include "storage/settings.h"

namespace zendrix {

void Game::Menu_Game_Click() {
    Timer2.enabled = false;
    if (!GameInProgress) {
        Menu_Pause.enabled = false;
    } else if (TimeLimit != 0) {
        Menu_Pause.enabled = true;
    }
}

void Game::Menu_Options_Click() {
    Timer2.enabled = false;
    Menu_SeeCards.enabled = GameInProgress;
    Menu_SeeLastPlay.enabled = LastMoveFigures[0][0][X1] != 0;
}

void Game::Menu_Help_Click() { Timer2.enabled = false; }

void Game::Menu_Confirm_Click() {
    Menu_Confirm.checked = !Menu_Confirm.checked;
    WriteConfirm(profile, Menu_Confirm.checked);
}

void Game::Menu_Watch_Click() {
    Menu_Watch.checked = !Menu_Watch.checked;
    WatchComputer = Menu_Watch.checked;
    WriteWatch(profile, Menu_Watch.checked);
}

void Game::ConfirmGuardedDialog(Dialog dialog) {
    AutoPaused = false;
    if (GameInProgress && Timer1.enabled) {
        AutoPaused = true;
        TogglePause();
    }
    host.ShowDialog(dialog);
    if (AutoPaused) TogglePause();
    // An untimed game has no pause, so a game just switched to untimed must not be left with
    // its clock, and with it the board, stopped.
    if (dialog == Dialog::Timer && GameInProgress && TimeLimit == 0 && !Timer1.enabled) {
        Timer1.enabled = true;
        Caption = std::string(AppTitle);
        Menu_Pause.caption = "&Pause";
    }
}

void Game::Menu_Rules_Click() {
    if (GameInProgress) TogglePause();
    ShowHelp(HELP_CONTENTS, 1);
}

void Game::Menu_Exit_Click() {
    if (!ConfirmEndGame()) return;
    ProgramExiting = true;
    ShowHelp(HELP_QUIT, 0);
    host.EndProgram();
}

// The window centres itself, draws the 3D frames and the grid when it repaints in its normal state.
void Game::Form_Resize(bool minimized, bool normal) {
    if (minimized) {
        if (GameInProgress) Caption = std::string(AppTitle) + " - Paused";
        AutoPaused = GameInProgress && Timer1.enabled;
        if (AutoPaused) TogglePause();
    }
    if (!normal) return;
    if (AutoPaused) TogglePause();
    Caption = std::string(AppTitle) + (Menu_Pause.caption == "&Pause" ? "" : " - Paused");
    host.Repaint();
}

void Game::ShowHelp(int command, long data) {
    if (!host.ShowHelp(command, data) && !ProgramExiting) Message("Error executing WINHELP!", Icon::Exclamation);
}

}  // namespace zendrix
