// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands at random, with the pauses, messages and dialogs it asks for held and
// answered at random and out of order: after every step the cards are conserved and the sticks
// connected, and once everything is answered no flow may still wait.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "game/flows/game.h"
#include "headless/game_invariants.h"
#include "headless/scripted_host.h"
#include "input_file.h"
#include "play.h"
#include "storage/profile.h"

namespace {

using namespace zendrix;

// The input, one byte at a time; zeros once it is used up.
class Bytes {
public:
    Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    int Below(int n) { return Next() % n; }
    float Twips() { return static_cast<float>((Next() << 8 | Next()) % 5600) - 300.0f; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The held request at `index` answered with `answer` (a question takes Yes or No, the result
// window Deal again (Yes) or Close, the rest Ok).
void AnswerHeld(ScriptedHost& host, std::size_t index, Answer answer) {
    if (index >= host.held.size()) return;
    ScriptedHost::Request request = std::move(host.held[index]);
    host.held.erase(host.held.begin() + static_cast<std::ptrdiff_t>(index));
    if (request.kind == ScriptedHost::RequestKind::Wait && host.clock < request.until) host.clock = request.until;
    const bool yesNo = request.kind == ScriptedHost::RequestKind::Message && request.box.buttons == Buttons::YesNo;
    const bool result = request.kind == ScriptedHost::RequestKind::Dialog && request.dialog == Dialog::Result;
    if (!yesNo) answer = result && answer == Answer::Yes ? Answer::Yes : Answer::Ok;
    if (request.reply) request.reply(answer);
}

void Command(Game& game, ScriptedHost& host, Bytes& in) {
    switch (in.Below(32)) {
    case 0: game.Deal(); break;
    case 1: case 2: case 3: {
        const float x = in.Twips();
        game.ClickBoard(in.Below(4) == 0 ? MouseButton::Right : MouseButton::Left, x, in.Twips());
        break;
    }
    case 4: game.Invoke(CommandId::Rotate); break;
    case 5: game.Invoke(CommandId::MirrorLeftRight); break;
    case 6: game.Invoke(CommandId::MirrorTopBottom); break;
    case 7: game.Invoke(CommandId::Undo); break;
    case 8: game.Invoke(CommandId::Pass); break;
    case 9: game.Invoke(CardCommand(in.Below(kCardRowSize))); break;
    case 10: game.Invoke(CommandId::NextStick); break;
    case 11: {
        constexpr CommandId kArrows[] = {CommandId::TargetLeft, CommandId::TargetRight, CommandId::TargetUp,
                                         CommandId::TargetDown};
        game.Invoke(kArrows[in.Below(4)]);
        break;
    }
    case 12: game.Invoke(CommandId::TurnTarget); break;
    case 13: game.Invoke(CommandId::PlaceStick); break;
    case 14: game.TogglePause(); break;
    case 15: game.Hint(); break;
    case 16: game.SaveGame(); break;
    case 17: game.LoadSavedGame(); break;
    case 18: game.ShowOtherHand(); break;
    case 19: game.OpenTimerDialog(); break;
    case 20: game.OpenLastMove(); break;
    case 21: game.OpenTopTen(); break;
    case 22: game.PlayClockTick(); break;
    case 23: game.BannerStep(); break;
    case 24: host.clock += in.Below(5); break;
    case 25: game.ToggleOption(option::Watch); break;
    case 26: zendrix::PassToComputer(game); break;
    case 27: zendrix::ClickCards(game); break;
    // Any command of the window's table, as a click or a key passes it in.
    case 28: game.Invoke(static_cast<CommandId>(in.Below(static_cast<int>(kCommandCount)))); break;
    default: {
        const std::size_t held = host.held.size();
        if (held > 0) AnswerHeld(host, in.Below(static_cast<int>(held)), in.Below(2) ? Answer::Yes : Answer::No);
        break;
    }
    }
}

void Check(const Game& game) {
    const std::string problem = GameInvariantProblem(game);
    if (!problem.empty()) Fail(problem.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string shipped = [] {
        std::ifstream in(ZENDRIX_SHIPPED_INI, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    Profile profile(WriteInputFile(shipped));
    ScriptedHost host;
    Game game(host, profile);
    game.FinishStartup();
    if (!game.screen().windowShown) Fail("the shipped settings did not start the game");
    host.hold = true;
    Bytes in(data, size);
    while (in.More() && !host.ended) {
        Command(game, host, in);
        Check(game);
    }
    // Every request answered, the first one each time, until none is left.
    host.hold = false;
    for (int round = 0; round < 1000 && !host.held.empty(); ++round) {
        host.ReplyNext();
        Check(game);
    }
    if (!host.ended) CheckSettled(game);
    return 0;
}
