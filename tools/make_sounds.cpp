// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window's sounds as WAV files into the folder it is given: zendrix-make-sounds DIR.
// Each is made here from a few notes, so that every sound of the game is the game's own: a refused
// place, the time running out, a card played, a win and a loss.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;  // samples a second, mono, 16 bits: small files that every device plays

struct Note {
    double start;     // seconds
    double length;    // seconds
    double pitch;     // hertz
    double loudness;  // of the loudest sample, 1 at most
};

using Samples = std::vector<double>;

// A soft bell: the note with two overtones, a quick rise and an even fall, so that no click
// sounds at its ends.
void AddNote(Samples& samples, const Note& note) {
    const auto first = static_cast<std::size_t>(note.start * kRate);
    const auto count = static_cast<std::size_t>(note.length * kRate);
    if (samples.size() < first + count) samples.resize(first + count, 0.0);
    const double rise = 0.006 * kRate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double left = static_cast<double>(count - i) / static_cast<double>(count);
        const double envelope = std::min(1.0, static_cast<double>(i) / rise) * std::pow(left, 2.0);
        const double phase = 2 * std::numbers::pi * note.pitch * t;
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        samples[first + i] += note.loudness * envelope * tone / 1.42;
    }
}

// A short brush of noise that rises at once and falls away fast: a card laid down. The generator is the same
// every build, so that the files are too.
void AddBrush(Samples& samples, double length, double loudness) {
    const auto count = static_cast<std::size_t>(length * kRate);
    if (samples.size() < count) samples.resize(count, 0.0);
    uint32_t state = 2463534242u;
    double smoothed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double noise = static_cast<double>(state) / 4294967295.0 * 2 - 1;
        smoothed += 0.35 * (noise - smoothed);  // the hiss taken off
        const double left = static_cast<double>(count - i) / static_cast<double>(count);
        const double rise = std::min(1.0, static_cast<double>(i) / (0.002 * kRate));
        samples[i] += loudness * rise * std::pow(left, 3.0) * smoothed;
    }
}

Samples Notes(const std::vector<Note>& notes) {
    Samples samples;
    for (const Note& note : notes) AddNote(samples, note);
    return samples;
}

// Five notes, one for each of the rules' five beeps: up for a win, down for a loss.
Samples FiveNotes(const double (&pitches)[5], double step) {
    std::vector<Note> notes;
    for (int i = 0; i < 5; ++i) notes.push_back({i * step, i == 4 ? 0.45 : step * 1.6, pitches[i], 0.55});
    return Notes(notes);
}

void PutWord(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutWord(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutWord(out, 16, 4);             // the format's length
    PutWord(out, 1, 2);              // PCM
    PutWord(out, 1, 2);              // one channel
    PutWord(out, kRate, 4);
    PutWord(out, kRate * 2, 4);      // bytes a second
    PutWord(out, 2, 2);              // bytes a sample
    PutWord(out, 16, 2);             // bits a sample
    out.write("data", 4);
    PutWord(out, dataBytes, 4);
    for (double sample : samples) {
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        PutWord(out, static_cast<uint16_t>(value), 2);
    }
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zendrix-make-sounds DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    if (made) {
        std::cerr << dir.string() << ": " << made.message() << '\n';
        return 1;
    }
    Samples card;
    AddBrush(card, 0.09, 0.45);
    AddNote(card, {0.0, 0.06, 1400, 0.2});
    const std::vector<std::pair<const char*, Samples>> sounds{
        // Two low notes close together: no.
        {"refusal.wav", Notes({{0.0, 0.09, 196, 0.6}, {0.07, 0.12, 165, 0.6}})},
        // A clock's two tones twice over, high then low.
        {"time-up.wav", Notes({{0.0, 0.16, 988, 0.5}, {0.16, 0.16, 740, 0.5}, {0.32, 0.16, 988, 0.5},
                               {0.48, 0.3, 740, 0.5}})},
        {"card.wav", card},
        {"win.wav", FiveNotes({523.25, 659.25, 783.99, 1046.5, 1318.5}, 0.1)},
        {"loss.wav", FiveNotes({392.0, 349.23, 293.66, 246.94, 196.0}, 0.13)},
    };
    for (const auto& [name, samples] : sounds) {
        if (!WriteWav(dir / name, samples)) {
            std::cerr << (dir / name).string() << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
