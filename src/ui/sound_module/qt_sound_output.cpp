// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sounds through Qt's sound effects: the module the game loads for its first sound.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <memory>

#include "ui/sound_output.h"

namespace zendrix::ui {

namespace {

constexpr float kVolume = 0.6f;  // a game's sounds stay below the desktop's own

class QtSoundOutput : public SoundOutput {
public:
    bool HasDevice() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    void Load(const QStringList& files) override {
        for (std::size_t i = 0; i < kSoundCount && i < static_cast<std::size_t>(files.size()); ++i) {
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setVolume(kVolume);
            effects_[i]->setSource(QUrl(files[static_cast<qsizetype>(i)]));
        }
    }

    void Play(Sound sound) override {
        if (!effects_[static_cast<std::size_t>(sound)]) return;
        QSoundEffect& effect = *effects_[static_cast<std::size_t>(sound)];
        effect.stop();
        effect.play();
    }

    bool Loaded(Sound sound) const override {
        const auto& effect = effects_[static_cast<std::size_t>(sound)];
        return effect && effect->status() == QSoundEffect::Ready;
    }

private:
    std::array<std::unique_ptr<QSoundEffect>, kSoundCount> effects_;
};

}  // namespace

}  // namespace zendrix::ui

extern "C" Q_DECL_EXPORT zendrix::ui::SoundOutput* zendrix_sound_output() { return new zendrix::ui::QtSoundOutput; }
