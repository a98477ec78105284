// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a line of the settings file reads, one rule for the reader and for the editor, so that
// what the editor writes is what the next read finds; and the reader's index of a file's keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zendrix {

enum class LineKind { Other, Section, Key };

struct LineInfo {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;  // of a key, blanks around it removed
};

// Blanks before anything are skipped; ";" or "#" starts a comment; "[" starts a section whose
// name runs to the first "]" (a line without one is ignored); otherwise a key runs to the first
// "=" (a line without "=", or with nothing before it, is ignored). A line that holds a byte the
// format does not allow is ignored whole: it neither ends the file nor ends a section.
LineInfo ClassifyLine(std::string_view body);

// A control character other than the tab (a NUL, a line break, DEL among them).
bool IsDisallowedByte(char c);
bool HasDisallowedByte(std::string_view text);

// The names of the text's sections, each once, in the order they first appear.
std::vector<std::string_view> SectionNames(std::string_view text);

// The key lines of a file's text, found by section and key without regard to letter case; of a
// key written twice the first counts, in whichever block of its section it lies. Its memory is
// the text and eight bytes per key line.
class IniIndex {
public:
    IniIndex() = default;
    explicit IniIndex(std::string text);

    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    const std::string& Text() const { return text_; }

private:
    std::string_view LineAt(std::uint32_t offset) const;
    std::string_view SectionOf(std::uint32_t lineOffset) const;

    std::string text_;
    std::vector<std::uint64_t> keys_;      // the name's hash, then the line's offset: sorted
    std::vector<std::uint32_t> sections_;  // the offsets of section lines, in the file's order
};

}  // namespace zendrix
