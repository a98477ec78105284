// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a line of the settings file reads, one rule for the reader and for the editor, so that
// what the editor writes is what the next read finds; and the reader's index of a file's keys.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/guarded_file.h"

namespace zendrix {

enum class LineKind { Other, Section, Key };

struct LineInfo {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;  // of a key, blanks around it removed
};

// A control character other than the tab (a NUL, a line break, DEL among them).
bool IsDisallowedByte(char c);
bool HasDisallowedByte(std::string_view text);

// A line of a text: its body runs from `start` to `end`, its line break ("\r\n", "\n", "\r", or
// nothing on a last line without one) from `end` to `next`. A UTF-8 signature at the start of the
// text is no part of what the first line says.
//
// What the line says: blanks before anything are skipped; ";" or "#" starts a comment; "[" starts
// a section whose name runs to the first "]" (a line without one is ignored); otherwise a key runs
// to the first "=" (a line without "=", or with nothing before it, is ignored). A line that holds
// a byte the format does not allow is ignored whole: it neither ends the file nor ends a section.
struct TextLine {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    LineInfo info;
};

// The line break of the text's first line that has one, for the lines an edit adds; "\n" when
// no line has one.
std::string_view LineBreakOf(std::string_view text);

// The lines of a text in order, one pass over its bytes. Lines of nothing but blanks are passed
// over: they are neither sections nor keys, and an edit keeps them with the lines around them.
class TextLines {
public:
    explicit TextLines(std::string_view text) : text_(text) {}
    bool Next(TextLine& line);  // false at the end of the text

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// What a read cut short, or made while another program rewrites the file, lacks of the whole
// file: some of its sections (names without regard to case), or the line break at its end.
class FileParts {
public:
    FileParts() = default;

    // Every section of `earlier` is here, and a line break at the end if it had one.
    bool Has(const FileParts& earlier) const;

    // The parts after a write that added or removed a section and left a text ending in `last`.
    void Add(std::string_view section);
    void Remove(std::string_view section);
    void EndAs(std::string_view last);

private:
    friend class IniIndex;
    void Collect(std::string_view section) { sections_.push_back(Hash(section)); }
    void Finish(std::string_view text);
    static std::uint64_t Hash(std::string_view section);

    std::vector<std::uint64_t> sections_;  // the names' hashes: sorted, each once
    bool endsWithBreak_ = false;
};

// The key lines of a file's text, found by section and key without regard to letter case; of a
// key written twice the first counts, in whichever block of its section it lies. Its memory is
// the text, eight bytes per key line and sixteen per section line.
class IniIndex {
public:
    IniIndex();
    explicit IniIndex(std::shared_ptr<const FileBytes> text);

    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // The line Find takes the value from.
    std::optional<TextLine> FindLine(std::string_view section, std::string_view key) const;

    // A block of a section: its section line, the key lines after it and whatever else comes
    // before the next section line. The blank lines at its end are no part of it.
    struct Block {
        std::size_t start = 0;    // of the section line
        std::size_t keysEnd = 0;  // past the line break of its last key line, or of its section line
        std::size_t end = 0;      // past the line break of its last line that is not blank
    };
    // The blocks of the section, in the file's order.
    std::vector<Block> Blocks(std::string_view section) const;

    std::string_view Text() const { return text_->View(); }
    const std::shared_ptr<const FileBytes>& SharedText() const { return text_; }
    const FileParts& Parts() const { return parts_; }

private:
    struct Section {
        std::uint32_t start;
        std::uint32_t nameHash;  // of its name without regard to case, as the keys' hashes begin
        std::uint32_t keysEnd;
        std::uint32_t end;
    };

    TextLine LineAt(std::uint32_t offset) const;
    std::string_view SectionOf(std::uint32_t lineOffset) const;

    std::shared_ptr<const FileBytes> text_;
    std::vector<std::uint64_t> keys_;  // the name's hash, then the line's offset: sorted by hash, then offset
    std::vector<Section> sections_;    // in the file's order
    FileParts parts_;
};

}  // namespace zendrix
