// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace zendrix::ui {

namespace {

constexpr float kVolume = 0.6f;  // a game's sounds stay below the desktop's own

bool QtHasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace

Sound SoundFor(BeepFor reason) {
    switch (reason) {
    case BeepFor::Refusal: return Sound::Refusal;
    case BeepFor::TimeUp: return Sound::TimeUp;
    case BeepFor::Win: return Sound::Win;
    case BeepFor::Loss: return Sound::Loss;
    }
    return Sound::Refusal;
}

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

SoundPlayer::SoundPlayer(std::function<bool()> on, std::function<bool()> hasOutput)
    : on_(std::move(on)), hasOutput_(hasOutput ? std::move(hasOutput) : QtHasAudioOutput) {}

SoundPlayer::~SoundPlayer() = default;

SoundPlayer::Outcome SoundPlayer::Play(Sound sound) {
    const Outcome outcome = Sounded(sound);
    last_ = Request{sound, outcome};
    ++requests_;
    return outcome;
}

SoundPlayer::Outcome SoundPlayer::Sounded(Sound sound) {
    if (!on_()) return Outcome::Off;
    if (!hasOutput_()) return Outcome::NoDevice;
    Load();
    QSoundEffect& effect = *effects_[static_cast<std::size_t>(sound)];
    effect.stop();
    effect.play();
    return Outcome::Played;
}

// All at once, so that the first sound of a game does not wait for the others.
void SoundPlayer::Load() {
    if (effects_[0]) return;
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        effects_[i] = std::make_unique<QSoundEffect>();
        effects_[i]->setVolume(kVolume);
        effects_[i]->setSource(QUrl(SoundFile(static_cast<Sound>(i))));
    }
}

}  // namespace zendrix::ui
