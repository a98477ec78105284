// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's beeps and a played card as short sounds of the game's own. Nothing is loaded until a
// sound is to play with Sounds on; with Sounds off, no audio output or no sound module, nothing
// plays and nothing complains.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "game/flows/host.h"
#include "ui/sound_output.h"

namespace zendrix::ui {

Sound SoundFor(BeepFor reason);
QString SoundFile(Sound sound);  // in the program's resources

class SoundPlayer {
public:
    enum class Outcome { Played, Off, NoDevice };
    // `on` says whether Sounds is on now.
    explicit SoundPlayer(std::function<bool()> on);
    ~SoundPlayer();

    // A sound asked for again while it plays starts again: the five beeps of a win at one moment
    // sound as its five notes once.
    Outcome Play(Sound sound);
    // What the last request was and what became of it, and how many there were.
    struct Request {
        Sound sound;
        Outcome outcome;
    };
    const std::optional<Request>& Last() const { return last_; }
    int Requests() const { return requests_; }
    // The output once the first sound was to play; none before, and none without the module.
    const SoundOutput* Output() const { return output_.get(); }
    // Where the machine's audio outputs are not to be asked: tests.
    void SetOutputCheck(std::function<bool()> hasDevice) { hasDevice_ = std::move(hasDevice); }

private:
    Outcome Sounded(Sound sound);
    bool HasDevice();

    std::function<bool()> on_;
    std::function<bool()> hasDevice_;
    bool lookedForModule_ = false;
    bool filesLoaded_ = false;
    std::unique_ptr<SoundOutput> output_;
    std::optional<Request> last_;
    int requests_ = 0;
};

}  // namespace zendrix::ui
