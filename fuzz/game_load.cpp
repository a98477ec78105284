// The game loads a saved game from any settings file, with the shapes it ships, and plays on:
// the cards are clicked, the computer takes its turn, the game is saved and loaded again.

#include <string_view>

#include "game/game.h"
#include "headless/scripted_host.h"
#include "input_file.h"
#include "storage/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const zendrix::Profile shipped(ZENDRIX_SHIPPED_INI);
    zendrix::Profile profile(zendrix::WriteInputFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    zendrix::ScriptedHost host;
    zendrix::Game game(host, profile, shipped);
    game.Timer3_Timer();
    if (!game.WindowShown) zendrix::Fail("the shipped shapes did not load");
    game.Menu_Load_Click();
    for (int slot = 0; slot < zendrix::CardRowSize && game.GameInProgress && game.Winner == 0; ++slot) {
        if (game.CARD[slot].enabled) game.CARD_Click(slot);
    }
    if (game.GameInProgress && game.Winner == 0) game.ComputerTurn();
    game.Menu_Save_Click();
    game.Menu_Load_Click();
    return 0;
}
