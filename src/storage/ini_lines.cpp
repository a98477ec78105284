// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ini_lines.h"

#include <algorithm>
#include <limits>

#include "core/text.h"

namespace zendrix {

namespace {

// Reads settings text line by line, sorts each line into section, key or neither, and answers
// lookups from a sorted index. SectionNames and the IniIndex constructor walk the text alike:
// LineEnd finds a line's end and flags disallowed bytes in the same pass, then ClassifyAllowed
// parses what is left. The index keeps offsets, not views, so it stays valid when moved; Find
// reads the candidate lines again through ClassifyLine. The names and values handed out are views
// and must not outlive the text they point into.
constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// FNV-1a over the section and the key in upper case, a NUL between them (no name holds one).
std::uint32_t NameHash(std::string_view section, std::string_view key) {
    // Unsigned arithmetic wraps at 32 bits, as the hash needs. Folding the case here lets Find
    // reach a key written in other ASCII letter case.
    std::uint32_t hash = 2166136261u;
    const auto add = [&](char c) {
        hash ^= static_cast<unsigned char>(UpperAscii(c));
        hash *= 16777619u;
    };
    for (char c : section) add(c);
    add('\0');
    for (char c : key) add(c);
    return hash;
}

inline bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// A line known to hold only allowed bytes.
LineInfo ClassifyAllowed(std::string_view body) {
    const std::string_view text = TrimStart(body);
    if (text.empty() || text.front() == ';' || text.front() == '#') return {};
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == text.npos) return {};
        return {LineKind::Section, Trim(text.substr(1, close - 1)), {}};
    }
    const std::size_t equals = text.find('=');
    // Blanks are already trimmed, so "  =5" has its "=" at 0 and is ignored.
    if (equals == text.npos || equals == 0) return {};
    // Only the first "=" splits: "A = 1 = 2" gives the name "A" and the value "1 = 2".
    return {LineKind::Key, TrimEnd(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// The end of the line that starts at `start`, and whether it holds a byte the format does not
// allow: one pass over the bytes.
std::size_t LineEnd(std::string_view text, std::size_t start, bool& disallowed) {
    disallowed = false;
    for (std::size_t at = start; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The byte is unsigned, so UTF-8 bytes from 0x80 up are not taken for controls.
        if (!IsControl(byte)) continue;
        if (IsLineEnd(text[at])) return at;
        if (byte != '\t') disallowed = true;
    }
    return text.size();
}

}  // namespace

bool IsDisallowedByte(char c) { return IsControl(static_cast<unsigned char>(c)) && c != '\t'; }

bool HasDisallowedByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return IsDisallowedByte(c); });
}

LineInfo ClassifyLine(std::string_view body) { return HasDisallowedByte(body) ? LineInfo{} : ClassifyAllowed(body); }

std::vector<std::string_view> SectionNames(std::string_view text) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start < text.size();) {
        bool disallowed = false;
        const std::size_t end = LineEnd(text, start, disallowed);
        std::string_view line = text.substr(start, end - start);
        if (start == 0 && line.starts_with(kUtf8Signature)) line.remove_prefix(kUtf8Signature.size());
        const LineInfo info = disallowed ? LineInfo{} : ClassifyAllowed(line);
        const auto same = [&](std::string_view name) { return SameIgnoringCase(name, info.name); };
        if (info.kind == LineKind::Section && std::none_of(names.begin(), names.end(), same)) names.push_back(info.name);
        // Steps over one break byte. "\r\n" therefore yields an extra empty line, which classifies
        // as Other and changes nothing.
        start = end + 1;
    }
    return names;
}

IniIndex::IniIndex(std::string text) : text_(std::move(text)) {
    // Offsets are 32 bits: the settings file is refused long before that size.
    const std::size_t size = std::min<std::size_t>(text_.size(), std::numeric_limits<std::uint32_t>::max());
    // Stays empty until the first section line, matching what SectionOf returns for keys above it.
    std::string_view section;
    for (std::size_t start = 0; start < size;) {
        bool disallowed = false;
        const std::size_t end = LineEnd(text_, start, disallowed);
        std::string_view line(text_.data() + start, end - start);
        if (start == 0 && line.starts_with(kUtf8Signature)) line.remove_prefix(kUtf8Signature.size());
        const LineInfo info = disallowed ? LineInfo{} : ClassifyAllowed(line);
        if (info.kind == LineKind::Section) {
            section = info.name;
            // Offsets are added in rising order, so SectionOf can search them without a sort.
            sections_.push_back(static_cast<std::uint32_t>(start));
        } else if (info.kind == LineKind::Key) {
            // The hash fills the high half and the offset the low half, so equal names sort by
            // position: of duplicates at 40 and 90, Find meets 40 first.
            keys_.push_back(std::uint64_t{NameHash(section, info.name)} << 32 | start);
        }
        start = end + 1;
    }
    std::sort(keys_.begin(), keys_.end());
}

std::string_view IniIndex::LineAt(std::uint32_t offset) const {
    bool disallowed = false;
    std::string_view line(text_.data() + offset, LineEnd(text_, offset, disallowed) - offset);
    if (offset == 0 && line.starts_with(kUtf8Signature)) line.remove_prefix(kUtf8Signature.size());
    return line;
}

std::string_view IniIndex::SectionOf(std::uint32_t lineOffset) const {
    // With sections at 0 and 50, a line at 30 finds 50 here, and the entry before it, 0, is its
    // section.
    const auto after = std::upper_bound(sections_.begin(), sections_.end(), lineOffset);
    if (after == sections_.begin()) return {};
    return ClassifyLine(LineAt(*(after - 1))).name;
}

std::optional<std::string_view> IniIndex::Find(std::string_view section, std::string_view key) const {
    // A zero low half makes this the smallest possible entry for the hash, so the search lands on
    // the first match.
    const std::uint64_t hash = std::uint64_t{NameHash(section, key)} << 32;
    for (auto entry = std::lower_bound(keys_.begin(), keys_.end(), hash); entry != keys_.end() && (*entry >> 32) == (hash >> 32);
         ++entry) {
        const auto offset = static_cast<std::uint32_t>(*entry);
        const LineInfo info = ClassifyLine(LineAt(offset));
        // Different names can share a hash, so both are compared; the key goes first because
        // SectionOf costs another search and parse.
        if (SameIgnoringCase(info.name, key) && SameIgnoringCase(SectionOf(offset), section)) return info.value;
    }
    return std::nullopt;
}

}  // namespace zendrix
