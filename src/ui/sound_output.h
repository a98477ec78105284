// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's sounds play through. Qt's sound effects live in a module of their own that the
// game loads when the first sound is to play, so that a game that sounds nothing never loads Qt's
// multimedia and the audio libraries under it.

#include <QStringList>
#include <cstddef>

namespace zendrix::ui {

enum class Sound { Refusal, TimeUp, CardPlayed, Win, Loss };
inline constexpr std::size_t kSoundCount = 5;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual bool HasDevice() const = 0;  // the machine lists an audio output
    virtual void Load(const QStringList& files) = 0;  // one for each sound, in their order
    virtual void Play(Sound sound) = 0;  // again from its beginning when it plays
    virtual bool Loaded(Sound sound) const = 0;  // its file decoded, ready to play
};

}  // namespace zendrix::ui

// The module's one entry: a new output, which the caller owns.
extern "C" {
using ZendrixSoundOutputFactory = zendrix::ui::SoundOutput* (*)();
}
#define ZENDRIX_SOUND_OUTPUT_FACTORY "zendrix_sound_output"
