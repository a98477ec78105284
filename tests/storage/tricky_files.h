// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings files that are hard on a writer, and the writes made on them: line breaks of every kind
// and of none, sections in several blocks, a UTF-8 signature, lines far longer than any the game
// writes, runs of blank lines, bytes the format does not allow. A write's bytes on each of them are
// the writer's to keep: the golden results of the writer test are what the game has always
// written there.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/profile.h"

namespace zendrix {

// Supplies plain data and two small helpers for checking how settings are written and read back.
// TrickyFiles builds the starting texts in memory, TrickyWrites gives the operations to run on a
// Profile, TrickyReads flattens a snapshot into one string, and TextHash reduces bytes to 64 bits.
// The parts are tied by the names they share: the writes and the reads ask for sections and keys
// such as Zendrix, B and Timer that the texts contain, so a name changed in one list must be
// followed through the others.
struct TrickyFile {
    std::string name;
    std::string text;
};

// Each call builds the list anew, more than 700,000 characters of it, so call it once and loop
// over the result.
inline std::vector<TrickyFile> TrickyFiles() {
    using namespace std::string_literals;
    std::string manyBlocks;
    for (int block = 0; block < 200; ++block) {
        // Even blocks belong to Zendrix and odd ones to Other, so the two sections alternate and
        // each comes back 100 times. The last two blocks hold Key198 and Key199, which TrickyReads
        // asks for to reach the end of the text.
        manyBlocks += block % 2 == 0 ? "[Zendrix]\n" : "[Other]\n";
        manyBlocks += "Key" + std::to_string(block) + "=" + std::to_string(block) + "\n";
        // Block 0 gets Timer=0, block 3 Timer=3 and block 6 Timer=6, so Timer repeats with
        // different values in both sections, and only these blocks end in a blank line.
        if (block % 3 == 0) manyBlocks += "Timer=" + std::to_string(block) + "\n\n";
    }
    // The texts with \0 inside need the s suffix: a plain literal would be cut at the first NUL
    // when converted to std::string. A \x escape takes in every hex digit after it, so the
    // character that follows one must not be 0-9 or A-F in either case.
    return {
        {"CrLf", "; Zendrix settings\r\n[Zendrix]\r\nTimer = 90  \r\n  Watch=Yes\r\n\r\n[Shapes]\r\nS001=x\r\n[zendrix]\r\nDebug=YES\r\n"},
        {"LoneCr", "[Zendrix]\rTimer=1\r\r[B]\rj=2\r"},
        {"MixedBreaks", "[Zendrix]\nTimer=1\r\n[B]\rj=2\r\n\n\r"},
        {"CrLfSplitAtTheEnd", "[Zendrix]\r\nTimer=1\r"},
        {"DuplicateSections",
         "[Zendrix]\nTimer=1\n\n[Other]\nk=1\n[ZENDRIX]\nWatch=No\nTimer=2\n\n\n[zendrix]\n; c\nConfirm=Yes\n \t \n[B]\nj=1\n"},
        {"NoFinalBreakAfterAKey", "[Zendrix]\nTimer=1"},
        {"NoFinalBreakAfterASection", "[A]\nk=1\n[Zendrix]"},
        {"NoFinalBreakAfterAComment", "[Zendrix]\nTimer=1\n; the end"},
        {"NoFinalBreakAfterBlanks", "[Zendrix]\nTimer=1\n[B]\nj=1\n  \t"},
        {"ByteOrderMark", "\xEF\xBB\xBF[Zendrix]\nTimer=1\n[B]\nj=1\n"},
        {"ByteOrderMarkThenBlankLines", "\xEF\xBB\xBF\n\n  [Zendrix]\nTimer=1\n"},
        {"ByteOrderMarkAlone", "\xEF\xBB\xBF"},
        {"ByteOrderMarkBeforeAKey", "\xEF\xBB\xBFTimer=3\n[B]\nj=1\n"},
        {"HugeValue", "[Zendrix]\nTimer=" + std::string(300000, '9') + "\n[B]\nj=1\n"},
        {"HugeCommentWithoutBreak", "[Zendrix]\nTimer=1\n[B]\nj=1\n;" + std::string(200000, 'x')},
        {"HugeKeyName", "[B]\n" + std::string(70000, 'k') + "=1\n[Zendrix]\nTimer=1\n"},
        {"HugeRunOfBlankLines",
         "[Zendrix]\nTimer=1\n" + std::string(100000, '\n') + std::string(1000, ' ') + "\r\n[B]\nj=1\n" + std::string(50000, '\r')},
        {"DisallowedBytes", "[Zendrix]\nTimer=1\x01\n[Ze\0ndrix]\nWatch=\x7F\n[B]\0\nk=2\n[B]\nj=\x1B[0m\n"s},
        {"NulInAValue", "[A]\nk=\0\n[B]\nj=1\n"s},
        {"TabsAndBlanks", "\t[Zendrix] \t\n\t Timer\t=\t5 \t\n \n\t\n[B]\n"},
        {"KeysBeforeAnySection", "Timer=1\nWatch=No\n[Zendrix]\nConfirm=No\n"},
        {"OddSectionLines", "[Zendrix\nTimer=1\n[]\nk=1\n[ Zendrix ]\nWatch=No\n[Zendrix]x\nTimer=3\n[B\n"},
        {"OddKeyLines", "[Zendrix]\n=1\nTimer\n Timer = 7 \nTimer=8\n#Timer=9\n[B]\nj==1\n"},
        {"Empty", ""},
        {"BlankLinesOnly", "\n\r\n\r \t\n"},
        {"ManyBlocks", manyBlocks},
        {"BlankLinesBetweenSections", "[Saved Game]\nU001=a\n\n\n[Zendrix]\nTimer=1\n\n\n[Scores]\nScore01=x\n\n"},
        {"EightBitNames", "[Zendrix]\nTim\xC3\xA9r=1\n[\xC3\x9C]\nj=1\n"},
    };
}

struct TrickyWrite {
    std::string name;
    // Hands back the result of the Profile call it makes. The lambdas below capture nothing, so an
    // entry can be run again on another profile.
    std::function<WriteResult(Profile&)> write;
};

inline std::vector<TrickyWrite> TrickyWrites() {
    // SetKeys names Timer twice, in different case and with the values 5 and 6, so its outcome
    // depends on how duplicates within one call are treated.
    return {
        {"SetAKeyThere", [](Profile& p) { return p.Write("Zendrix", "Timer", "42"); }},
        {"SetAKeyInOtherCase", [](Profile& p) { return p.Write("ZENDRIX", "watch", "Yes"); }},
        {"SetANewKey", [](Profile& p) { return p.Write("Zendrix", "Fresh", "v"); }},
        {"SetAKeyOfANewSection", [](Profile& p) { return p.Write("New Section", "k", "v"); }},
        {"SetAKeyOfTheLastSection", [](Profile& p) { return p.Write("B", "j", "9"); }},
        {"SetAnEmptyValue", [](Profile& p) { return p.Write("Zendrix", "Timer", ""); }},
        {"SetTheSameValue", [](Profile& p) { return p.Write("Zendrix", "Timer", "1"); }},
        {"SetKeys",
         [](Profile& p) { return p.WriteKeys("Zendrix", {{"Confirm", "No"}, {"Timer", "5"}, {"New", "1"}, {"timer", "6"}}); }},
        {"SetNoKeys", [](Profile& p) { return p.WriteKeys("Fresh", {}); }},
        {"DeleteASection", [](Profile& p) { return p.DeleteSection("Zendrix"); }},
        {"DeleteTheLastSection", [](Profile& p) { return p.DeleteSection("b"); }},
        {"DeleteAnAbsentSection", [](Profile& p) { return p.DeleteSection("Nowhere"); }},
        {"ReplaceASection", [](Profile& p) { return p.ReplaceSection("zendrix", {{"A", "1"}, {"B", "2"}}); }},
        {"ReplaceAnAbsentSection", [](Profile& p) { return p.ReplaceSection("Fresh", {{"A", "1"}}); }},
        {"ReplaceASectionWithNoKeys", [](Profile& p) { return p.ReplaceSection("Zendrix", {}); }},
        {"TwoChanges",
         [](Profile& p) {
             // Both changes go through one Update call and share a single WriteResult.
             return p.Update([](const ProfileSnapshot&, ProfileEdit& edit) {
                 edit.DeleteSection("B");
                 edit.Set("Zendrix", "Timer", "7");
             });
         }},
        {"ThreeChangesOfOneSection",
         [](Profile& p) {
             return p.Update([](const ProfileSnapshot& now, ProfileEdit& edit) {
                 edit.ReplaceSection("Zendrix", {{"Watch", "No"}});
                 // The value comes from the snapshot, not from the edit, whose replacement keys
                 // above have no Timer. A Timer read as 1 is set to 10.
                 edit.Set("Zendrix", "Timer", now.Read("Zendrix", "Timer", 20) + "0");
                 edit.DeleteSection("Other");
             });
         }},
    };
}

// The keys read from each file, the values read one after another with a line break after each.
inline std::string TrickyReads(const ProfileSnapshot& snapshot) {
    // Built once, on the first call. The order of the pairs is the order of the output lines, so
    // adding or moving a pair changes the result for every snapshot.
    static const std::vector<std::pair<std::string, std::string>> keys = {
        {"Zendrix", "Timer"}, {"zendrix", "WATCH"}, {"Zendrix", "Confirm"}, {"Zendrix", "Debug"}, {"B", "j"},
        {"B", "k"}, {"Other", "k"}, {"", "Timer"}, {"Zendrix", "Key198"}, {"Other", "Key199"}, {"A", "k"},
        {"Zendrix", "Tim\xC3\xA9r"}, {"\xC3\x9C", "j"}, {"Scores", "Score01"}, {"Zendrix", ""}, {"Shapes", "S001"}, {"Zendrix", "k"}};
    std::string values;
    // An empty value still takes its line, which keeps later values in place. The 400000 is above
    // the 300000 digits of HugeValue.
    for (const auto& [section, key] : keys) values += snapshot.Read(section, key, 400000) + "\n";
    return values;
}

// FNV-1a, 64 bits: the golden results name a file's bytes by their size and this.
inline std::uint64_t TextHash(std::string_view text) {
    // An empty text returns this starting value unchanged.
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : text) {
        // Without the cast, a byte such as 0xC3 would be negative where char is signed and would
        // flip the upper bits too, giving another hash on such platforms.
        hash ^= static_cast<unsigned char>(c);
        // The product wraps modulo 2^64, which is well defined for unsigned numbers and part of
        // the hash.
        hash *= 1099511628211u;
    }
    return hash;
}

}  // namespace zendrix
