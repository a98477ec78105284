// The game starts from any settings file, shapes and options included, and plays with what it
// found: the shape parade, a deal, the cards clicked, the figure turned, the computer's turn and
// a saved game loaded.

#include <string_view>

#include "game/game.h"
#include "headless/scripted_host.h"
#include "input_file.h"
#include "storage/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zendrix::Profile profile(zendrix::WriteInputFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    zendrix::ScriptedHost host;
    zendrix::Game game(host, profile);
    game.Timer3_Timer();
    if (!game.WindowShown) return 0;
    for (int tick = 0; tick < 3; ++tick) game.Timer2_Timer();
    game.Menu_Deal_Click();
    if (!game.GameInProgress) return 0;
    for (int slot = 0; slot < zendrix::CardRowSize && game.GameInProgress && game.Winner == 0; ++slot) {
        if (game.CARD[slot].enabled) game.CARD_Click(slot);
    }
    game.Button_Rotate_Click();
    game.Button_HFlip_Click();
    if (game.GameInProgress && game.Winner == 0) game.ComputerTurn();
    for (int tick = 0; tick < 3 && game.Timer4.enabled; ++tick) game.Timer4_Timer();
    if (game.Menu_Load.enabled) game.Menu_Load_Click();
    return 0;
}
