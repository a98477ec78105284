// The saved game kept in the "Saved Game" section of the settings file.

#include "game/game.h"

namespace zendrix {

namespace {
constexpr std::string_view kSavedGameSection = "Saved Game";
constexpr std::size_t kSavedGameProbeCapacity = 120;
}  // namespace

void Game::CheckSavedGame() {
    Menu_Save.enabled = false;
    Menu_Load.enabled = false;
    if (!profile.Read(kSavedGameSection, "CSHP", kSavedGameProbeCapacity).empty()) Menu_Load.enabled = true;
}

}  // namespace zendrix
