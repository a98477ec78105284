// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sounds.h"

#include <QCoreApplication>
#include <QLibrary>

namespace zendrix::ui {

namespace {

// Beside the program in a build, in the libraries' folder of the game once installed.
std::unique_ptr<SoundOutput> LoadSoundOutput() {
    const QString dir = QCoreApplication::applicationDirPath();
    // The places are tried in this order, and the first with a module that has the factory is
    // used.
    for (const QString& place : {dir, dir + QStringLiteral("/" ZENDRIX_SOUND_MODULE_FROM_PROGRAM)}) {
        QLibrary module(place + QStringLiteral("/zendrix-sounds"));
        // resolve() loads the library itself and gives null when the file or the entry is absent,
        // so a failure just moves on to the next place. The end of `module` does not unload the
        // library, so the output's code stays in memory.
        const auto factory = reinterpret_cast<ZendrixSoundOutputFactory>(module.resolve(ZENDRIX_SOUND_OUTPUT_FACTORY));
        if (factory) return std::unique_ptr<SoundOutput>(factory());
    }
    return nullptr;
}

}  // namespace

QString SoundFile(Sound sound) {
    switch (sound) {
    case Sound::Refusal: return QStringLiteral("qrc:/zendrix/sounds/refusal.wav");
    case Sound::TimeUp: return QStringLiteral("qrc:/zendrix/sounds/time-up.wav");
    case Sound::CardPlayed: return QStringLiteral("qrc:/zendrix/sounds/card.wav");
    case Sound::Win: return QStringLiteral("qrc:/zendrix/sounds/win.wav");
    case Sound::Loss: return QStringLiteral("qrc:/zendrix/sounds/loss.wav");
    }
    return {};
}

Sound SoundFor(BeepFor reason) {
    switch (reason) {
    case BeepFor::Refusal: return Sound::Refusal;
    case BeepFor::TimeUp: return Sound::TimeUp;
    case BeepFor::Win: return Sound::Win;
    case BeepFor::Loss: return Sound::Loss;
    }
    return Sound::Refusal;
}

SoundPlayer::SoundPlayer(std::function<bool()> on) : on_(std::move(on)) {}

SoundPlayer::~SoundPlayer() = default;

// Each request is recorded and counted, also one that made no sound.
SoundPlayer::Outcome SoundPlayer::Play(Sound sound) {
    const Outcome outcome = Sounded(sound);
    last_ = Request{sound, outcome};
    ++requests_;
    return outcome;
}

// The order keeps the work back: with Sounds off not even the module is looked for.
SoundPlayer::Outcome SoundPlayer::Sounded(Sound sound) {
    if (!on_()) return Outcome::Off;
    if (!lookedForModule_) {
        // Set before the search, so that a module that was not found is not sought again at every
        // sound.
        lookedForModule_ = true;
        output_ = LoadSoundOutput();
    }
    // The device is asked for at each request, so one plugged in later is used from then on.
    // HasDevice may use output_, so the null check must stay first.
    if (!output_ || !HasDevice()) return Outcome::NoDevice;
    // All at once, so that the first sound of a game does not wait for the others.
    if (!filesLoaded_) {
        QStringList files;
        // Casts 0 to 4 to Sound, so the enum must stay numbered from 0 without gaps and in step
        // with kSoundCount.
        for (std::size_t i = 0; i < kSoundCount; ++i) files << SoundFile(static_cast<Sound>(i));
        output_->Load(files);
        filesLoaded_ = true;
    }
    output_->Play(sound);
    return Outcome::Played;
}

bool SoundPlayer::HasDevice() { return hasDevice_ ? hasDevice_() : output_->HasDevice(); }

}  // namespace zendrix::ui
