#pragma once
// The modal windows of the main window's commands, registered with the host by kind.

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class QtHost;

void RegisterDialogs(QtHost& host, Game& game);

}  // namespace zendrix::ui
