// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ini_lines.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// Eight bytes with the letters a to z in upper case, all at once: a byte's high bit marks whether
// it is such a letter, and then takes 0x20 off it.
std::uint64_t UpperWord(std::uint64_t word) {
    constexpr std::uint64_t kEach = 0x0101010101010101u;
    const std::uint64_t low = word & (0x7F * kEach);
    const std::uint64_t fromA = low + (0x80 - 'a') * kEach;
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kEach;
    const std::uint64_t letters = fromA & ~pastZ & ~word & (0x80 * kEach);
    return word - (letters >> 2);
}

// A hash of a name in upper case, eight bytes at a time, going on from `seed`; its length last,
// so that where the section's name ends counts.
std::uint64_t NameHash(std::string_view name, std::uint64_t seed) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = seed;
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ UpperWord(word)) * kMultiplier;
        hash ^= hash >> 29;
    };
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= name.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, sizeof word);
        mix(word);
    }
    if (at < name.size()) {
        std::uint64_t word = 0;
        for (std::size_t byte = 0; at + byte < name.size(); ++byte) {
            word |= std::uint64_t{static_cast<unsigned char>(name[at + byte])} << (8 * byte);
        }
        mix(word);
    }
    return (hash ^ name.size()) * kMultiplier;
}

// The section's part of its keys' hashes, which every key of a block shares; then the key's.
std::uint64_t SectionSeed(std::string_view section) { return NameHash(section, 0x243F6A8885A308D3u); }

std::uint32_t KeyHash(std::uint64_t sectionSeed, std::string_view key) {
    return static_cast<std::uint32_t>(NameHash(key, sectionSeed) >> 32);
}

std::uint32_t SectionHash(std::uint64_t sectionSeed) { return static_cast<std::uint32_t>(sectionSeed >> 32); }

// In the order of the hashes in their upper halves, those of one hash in the order they came: a
// radix sort, stable, eleven bits of the hash at a time.
void SortByHash(std::vector<std::uint64_t>& keys) {
    constexpr std::size_t kDigits = 1 << 11;
    std::vector<std::uint64_t> sorted(keys.size());
    for (const int shift : {32, 43, 54}) {
        std::array<std::uint32_t, kDigits + 1> starts{};
        for (const std::uint64_t key : keys) ++starts[((key >> shift) & (kDigits - 1)) + 1];
        for (std::size_t digit = 1; digit < starts.size(); ++digit) starts[digit] += starts[digit - 1];
        for (const std::uint64_t key : keys) sorted[starts[(key >> shift) & (kDigits - 1)]++] = key;
        keys.swap(sorted);
    }
}

inline bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
inline bool IsBlankByte(char c) { return c == ' ' || c == '\t'; }

// Sixteen bytes at a time: a scan tests a block of bytes at once, and single bytes only in the
// block that holds what it looks for, so that a long line or a long run of blank lines costs
// about an instruction a byte.
constexpr std::size_t kBlock = 16;
using Bytes = unsigned char __attribute__((vector_size(kBlock)));

Bytes Load(const char* at) {
    Bytes bytes;
    std::memcpy(&bytes, at, kBlock);
    return bytes;
}

template <typename Lanes>
bool Any(Lanes lanes) {
    static_assert(sizeof(Lanes) == 2 * sizeof(std::uint64_t));
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The first byte from `from` on that `wanted` takes, or the text's end; `wantedIn` marks the lanes
// of a block that it takes.
template <typename InBlock, typename AtByte>
std::size_t FindFirst(std::string_view text, std::size_t from, InBlock wantedIn, AtByte wanted) {
    while (from + kBlock <= text.size() && !Any(wantedIn(Load(text.data() + from)))) from += kBlock;
    while (from < text.size() && !wanted(text[from])) ++from;
    return from;
}

std::size_t FindControl(std::string_view text, std::size_t from) {
    return FindFirst(
        text, from, [](Bytes bytes) { return (bytes < 0x20) | (bytes == 0x7F); },
        [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

// The first byte that is neither a blank nor a line break.
std::size_t SkipBlankLines(std::string_view text, std::size_t from) {
    return FindFirst(
        text, from, [](Bytes bytes) { return ~((bytes == ' ') | (bytes == '\t') | (bytes == '\n') | (bytes == '\r')); },
        [](char c) { return !IsBlankByte(c) && !IsLineEnd(c); });
}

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
    for (std::size_t at = FindControl(text, start); at < text.size(); at = FindControl(text, at + 1)) {
        if (IsLineEnd(text[at])) return at;
        if (text[at] != '\t') disallowed = true;
    }
    return text.size();
}

// Past the line break at `end`: "\r\n" is one.
std::size_t PastLineBreak(std::string_view text, std::size_t end) {
    if (end >= text.size()) return end;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return end + (crlf ? 2 : 1);
}

}  // namespace

bool IsDisallowedByte(char c) { return IsControl(static_cast<unsigned char>(c)) && c != '\t'; }

bool HasDisallowedByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return IsDisallowedByte(c); });
}

std::string_view LineBreakOf(std::string_view text) {
    bool disallowed = false;
    const std::size_t end = LineEnd(text, 0, disallowed);
    if (end == text.size()) return "\n";
    return text.compare(end, 2, "\r\n") == 0 ? "\r\n" : text.substr(end, 1);
}

bool TextLines::Next(TextLine& line) {
    std::size_t from = at_;
    if (from == 0 && text_.starts_with(kUtf8Signature)) from = kUtf8Signature.size();
    const std::size_t body = SkipBlankLines(text_, from);
    if (body >= text_.size()) {
        at_ = text_.size();
        return false;
    }
    // The line starts after the last line break before its first byte that is not blank: only
    // blanks lie between them.
    std::size_t start = body;
    while (start > from && !IsLineEnd(text_[start - 1])) --start;
    line.start = start > from ? start : at_;
    bool disallowed = false;
    line.end = LineEnd(text_, body, disallowed);
    line.info = disallowed ? LineInfo{} : ClassifyAllowed(text_.substr(body, line.end - body));
    line.next = PastLineBreak(text_, line.end);
    at_ = line.next;
    return true;
}

// FNV-1a, 64 bits, over the name in upper case: two names of a file share one by mere chance.
std::uint64_t FileParts::Hash(std::string_view section) {
    std::uint64_t hash = 14695981039346656037u;
    for (char c : section) {
        hash ^= static_cast<unsigned char>(UpperAscii(c));
        hash *= 1099511628211u;
    }
    return hash;
}

void FileParts::Finish(std::string_view text) {
    std::sort(sections_.begin(), sections_.end());
    sections_.erase(std::unique(sections_.begin(), sections_.end()), sections_.end());
    EndAs(text);
}

void FileParts::EndAs(std::string_view last) { endsWithBreak_ = !last.empty() && IsLineEnd(last.back()); }

bool FileParts::Has(const FileParts& earlier) const {
    if (earlier.endsWithBreak_ && !endsWithBreak_) return false;
    return std::includes(sections_.begin(), sections_.end(), earlier.sections_.begin(), earlier.sections_.end());
}

void FileParts::Add(std::string_view section) {
    const std::uint64_t hash = Hash(section);
    const auto at = std::lower_bound(sections_.begin(), sections_.end(), hash);
    if (at == sections_.end() || *at != hash) sections_.insert(at, hash);
}

void FileParts::Remove(std::string_view section) {
    const std::uint64_t hash = Hash(section);
    const auto at = std::lower_bound(sections_.begin(), sections_.end(), hash);
    if (at != sections_.end() && *at == hash) sections_.erase(at);
}

IniIndex::IniIndex() : text_(std::make_shared<const FileBytes>()) {}

IniIndex::IniIndex(std::shared_ptr<const FileBytes> text) : text_(std::move(text)) {
    // Offsets are 32 bits: the settings file is refused long before that size.
    const std::string_view all = Text();
    TextLines lines(all.substr(0, std::min<std::size_t>(all.size(), std::numeric_limits<std::uint32_t>::max())));
    std::uint64_t seed = SectionSeed({});
    for (TextLine line; lines.Next(line);) {
        const auto start = static_cast<std::uint32_t>(line.start);
        const auto next = static_cast<std::uint32_t>(line.next);
        if (line.info.kind == LineKind::Section) {
            seed = SectionSeed(line.info.name);
            sections_.push_back({start, SectionHash(seed), next, next});
            parts_.Collect(line.info.name);
            continue;
        }
        if (!sections_.empty()) sections_.back().end = next;
        if (line.info.kind != LineKind::Key) continue;
        if (!sections_.empty()) sections_.back().keysEnd = next;
        keys_.push_back(std::uint64_t{KeyHash(seed, line.info.name)} << 32 | start);
    }
    // Each hash's lines come in the file's order, the first of a key first.
    SortByHash(keys_);
    parts_.Finish(all);
}

TextLine IniIndex::LineAt(std::uint32_t offset) const {
    const std::string_view text = Text();
    TextLine line;
    line.start = offset;
    bool disallowed = false;
    line.end = LineEnd(text, offset, disallowed);
    const std::size_t body = offset == 0 && text.starts_with(kUtf8Signature) ? kUtf8Signature.size() : offset;
    if (!disallowed) line.info = ClassifyAllowed(text.substr(body, line.end - body));
    line.next = PastLineBreak(text, line.end);
    return line;
}

std::string_view IniIndex::SectionOf(std::uint32_t lineOffset) const {
    const auto after = std::upper_bound(sections_.begin(), sections_.end(), lineOffset,
                                        [](std::uint32_t offset, const Section& section) { return offset < section.start; });
    if (after == sections_.begin()) return {};
    return LineAt((after - 1)->start).info.name;
}

std::optional<TextLine> IniIndex::FindLine(std::string_view section, std::string_view key) const {
    const std::uint64_t hash = std::uint64_t{KeyHash(SectionSeed(section), key)} << 32;
    for (auto entry = std::lower_bound(keys_.begin(), keys_.end(), hash); entry != keys_.end() && (*entry >> 32) == (hash >> 32);
         ++entry) {
        const auto offset = static_cast<std::uint32_t>(*entry);
        const TextLine line = LineAt(offset);
        if (SameIgnoringCase(line.info.name, key) && SameIgnoringCase(SectionOf(offset), section)) return line;
    }
    return std::nullopt;
}

std::optional<std::string_view> IniIndex::Find(std::string_view section, std::string_view key) const {
    const std::optional<TextLine> line = FindLine(section, key);
    if (!line) return std::nullopt;
    return line->info.value;
}

std::vector<IniIndex::Block> IniIndex::Blocks(std::string_view section) const {
    const std::uint32_t hash = SectionHash(SectionSeed(section));
    std::vector<Block> blocks;
    for (const Section& line : sections_) {
        if (line.nameHash == hash && SameIgnoringCase(LineAt(line.start).info.name, section)) {
            blocks.push_back({line.start, line.keysEnd, line.end});
        }
    }
    return blocks;
}

}  // namespace zendrix
