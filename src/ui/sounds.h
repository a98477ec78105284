// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's beeps and a played card as short sounds of the game's own, through Qt's sound
// effects. Nothing is loaded until a sound is to play on a machine that has somewhere to play it;
// with Sounds off or no audio output, nothing plays and nothing complains.

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "game/flows/host.h"

class QSoundEffect;

namespace zendrix::ui {

enum class Sound { Refusal, TimeUp, CardPlayed, Win, Loss };
inline constexpr std::size_t kSoundCount = 5;

Sound SoundFor(BeepFor reason);
QString SoundFile(Sound sound);  // in the program's resources

class SoundPlayer {
public:
    enum class Outcome { Played, Off, NoDevice };
    // `on` says whether Sounds is on now; `hasOutput` whether the machine has an audio output
    // (Qt's list of them unless a test says otherwise).
    explicit SoundPlayer(std::function<bool()> on, std::function<bool()> hasOutput = {});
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
    // Where the machine's audio outputs are not to be asked: tests.
    void SetOutputCheck(std::function<bool()> hasOutput) { hasOutput_ = std::move(hasOutput); }
    // The sound's effect once it has been loaded; none before the first that plays.
    const QSoundEffect* Effect(Sound sound) const { return effects_[static_cast<std::size_t>(sound)].get(); }

private:
    void Load();
    Outcome Sounded(Sound sound);

    std::function<bool()> on_;
    std::function<bool()> hasOutput_;
    std::array<std::unique_ptr<QSoundEffect>, kSoundCount> effects_;
    std::optional<Request> last_;
    int requests_ = 0;
};

}  // namespace zendrix::ui
