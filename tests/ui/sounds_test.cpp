// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The beeps as the window's sounds: each reason its own, nothing with Sounds off, nothing and no
// failure without an audio output, and sounds that Qt's sound effects can load.
#include <QFile>
#include <QTest>
#include <set>

#include "game/present/texts.h"
#include "ui/sounds.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

constexpr std::array kAllSounds{Sound::Refusal, Sound::TimeUp, Sound::CardPlayed, Sound::Win, Sound::Loss};

}  // namespace

class SoundsTest : public QObject {
    Q_OBJECT
private slots:
    void eachBeepHasItsOwnSound() {
        std::set<Sound> heard;
        for (BeepFor reason : {BeepFor::Refusal, BeepFor::TimeUp, BeepFor::Win, BeepFor::Loss})
            heard.insert(SoundFor(reason));
        QCOMPARE(heard.size(), std::size_t{4});
        QVERIFY(!heard.count(Sound::CardPlayed));  // a played card is no beep of the rules
    }

    // A PCM WAV of a fraction of a second to a second, for each sound.
    void theSoundsAreShortWavs() {
        for (Sound sound : kAllSounds) {
            QFile file(SoundFile(sound).mid(3));  // ":/zendrix/..."
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray wav = file.readAll();
            QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
            const qsizetype seconds100 = (wav.size() - 44) * 100 / (22050 * 2);
            QVERIFY2(seconds100 >= 5 && seconds100 <= 100, qPrintable(file.fileName()));
        }
    }

    void soundsOffPlaysNothing() {
        SoundPlayer player([] { return false; });
        player.SetOutputCheck([] { return true; });
        for (Sound sound : kAllSounds) QCOMPARE(player.Play(sound), SoundPlayer::Outcome::Off);
        QVERIFY(!player.Output());  // not even the module is loaded
    }

    void noAudioOutputPlaysNothingAndFailsNothing() {
        SoundPlayer player([] { return true; });
        player.SetOutputCheck([] { return false; });
        for (Sound sound : kAllSounds) {
            QCOMPARE(player.Play(sound), SoundPlayer::Outcome::NoDevice);
            QVERIFY(!player.Output() || !player.Output()->Loaded(sound));
        }
        QCOMPARE(player.Requests(), 5);
    }

    // This machine's own answer: it has no audio output, or plays the sound when it has.
    void theMachinesOwnOutputFailsNothing() {
        SoundPlayer player([] { return true; });
        const SoundPlayer::Outcome outcome = player.Play(Sound::Refusal);
        QVERIFY(outcome != SoundPlayer::Outcome::Off);
        QVERIFY(player.Output());  // the module beside the program
        QTest::qWait(100);
    }

    // An output that is listed but cannot play (this machine's, when one is claimed): each sound
    // loads and the requests go on failing nothing, again and again as five beeps at once do.
    void anOutputThatCannotPlayFailsNothing() {
        SoundPlayer player([] { return true; });
        player.SetOutputCheck([] { return true; });
        for (int beep = 0; beep < 5; ++beep) QCOMPARE(player.Play(Sound::Win), SoundPlayer::Outcome::Played);
        QVERIFY(player.Output());
        for (Sound sound : kAllSounds) QTRY_VERIFY(player.Output()->Loaded(sound));  // the file itself loads
        QTest::qWait(100);
    }

    // The window's refusal: a card that does not match beeps, which the window's player takes with
    // Sounds on and leaves silent with Sounds off; this machine has no output either way.
    void theWindowSoundsTheBeepsAsTheOptionSays_data() {
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<bool>("off");
        QTest::newRow("on") << "Yes" << false;
        QTest::newRow("off") << "No" << true;
    }
    void theWindowSoundsTheBeepsAsTheOptionSays() {
        QFETCH(QString, sounds);
        QFETCH(bool, off);
        UiFixture ui({std::pair<std::string, std::string>{"Sounds", sounds.toStdString()}});
        ui.StartUp();
        ui.Deal();
        SavedGame position = ui.game->Position();
        position.BoardFigure = zendrix::testing::StraightRowAt(1000, 2000);
        position.PlayerHand[0] = zendrix::testing::LShape();
        ui.Restore(position);
        ui.ClickCard(0);
        QVERIFY(ui.Idle());
        QVERIFY(ui.game->screen().commentLine.text == text::kNoMatch);
        const auto& last = ui.window->Sounds().Last();
        QVERIFY(last);
        QCOMPARE(last->sound, Sound::Refusal);
        QCOMPARE(last->outcome == SoundPlayer::Outcome::Off, off);
        QCOMPARE(ui.Action("sounds")->isChecked(), !off);
    }
};

QTEST_MAIN(SoundsTest)
#include "sounds_test.moc"
