// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ini_lines.h"

#include <algorithm>
#include <limits>

#include "core/text.h"

namespace zendrix {

namespace {

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// FNV-1a over the section and the key in upper case, a NUL between them (no name holds one).
std::uint32_t NameHash(std::string_view section, std::string_view key) {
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
inline bool IsBlankByte(char c) { return c == ' ' || c == '\t'; }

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
    if (equals == text.npos || equals == 0) return {};
    return {LineKind::Key, TrimEnd(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// The end of the line that starts at `start`, and whether it holds a byte the format does not
// allow: one pass over the bytes.
std::size_t LineEnd(std::string_view text, std::size_t start, bool& disallowed) {
    disallowed = false;
    for (std::size_t at = start; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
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

bool TextLines::Next(TextLine& line) {
    std::size_t start = at_;
    std::size_t body = at_;
    if (body == 0 && text_.starts_with(kUtf8Signature)) body = kUtf8Signature.size();
    for (; body < text_.size(); ++body) {
        if (IsLineEnd(text_[body])) {
            start = body + 1;
        } else if (!IsBlankByte(text_[body])) {
            break;
        }
    }
    if (body >= text_.size()) {
        at_ = text_.size();
        return false;
    }
    line.start = start;
    bool disallowed = false;
    line.end = LineEnd(text_, body, disallowed);
    line.info = disallowed ? LineInfo{} : ClassifyAllowed(text_.substr(body, line.end - body));
    line.next = line.end;
    if (line.next < text_.size()) {
        const bool crlf = text_[line.next] == '\r' && line.next + 1 < text_.size() && text_[line.next + 1] == '\n';
        line.next += crlf ? 2 : 1;
    }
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

FileParts::FileParts(std::string_view text) {
    TextLines lines(text);
    for (TextLine line; lines.Next(line);) {
        if (line.info.kind == LineKind::Section) Collect(line.info.name);
    }
    Finish(text);
}

void FileParts::Finish(std::string_view text) {
    std::sort(sections_.begin(), sections_.end());
    sections_.erase(std::unique(sections_.begin(), sections_.end()), sections_.end());
    EndAs(text);
}

void FileParts::EndAs(std::string_view text) { endsWithBreak_ = !text.empty() && IsLineEnd(text.back()); }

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

IniIndex::IniIndex() : text_(std::make_shared<const std::string>()) {}

IniIndex::IniIndex(std::shared_ptr<const std::string> text) : text_(std::move(text)) {
    // Offsets are 32 bits: the settings file is refused long before that size.
    const std::string_view all = *text_;
    TextLines lines(all.substr(0, std::min<std::size_t>(all.size(), std::numeric_limits<std::uint32_t>::max())));
    std::string_view section;
    for (TextLine line; lines.Next(line);) {
        if (line.info.kind == LineKind::Section) {
            section = line.info.name;
            sections_.push_back(static_cast<std::uint32_t>(line.start));
            parts_.Collect(section);
        } else if (line.info.kind == LineKind::Key) {
            keys_.push_back(std::uint64_t{NameHash(section, line.info.name)} << 32 | line.start);
        }
    }
    std::sort(keys_.begin(), keys_.end());
    parts_.Finish(all);
}

std::string_view IniIndex::LineAt(std::uint32_t offset) const {
    bool disallowed = false;
    const std::string_view text = *text_;
    std::string_view line(text.data() + offset, LineEnd(text, offset, disallowed) - offset);
    if (offset == 0 && line.starts_with(kUtf8Signature)) line.remove_prefix(kUtf8Signature.size());
    return line;
}

std::string_view IniIndex::SectionOf(std::uint32_t lineOffset) const {
    const auto after = std::upper_bound(sections_.begin(), sections_.end(), lineOffset);
    if (after == sections_.begin()) return {};
    return ClassifyLine(LineAt(*(after - 1))).name;
}

std::optional<std::string_view> IniIndex::Find(std::string_view section, std::string_view key) const {
    const std::uint64_t hash = std::uint64_t{NameHash(section, key)} << 32;
    for (auto entry = std::lower_bound(keys_.begin(), keys_.end(), hash); entry != keys_.end() && (*entry >> 32) == (hash >> 32);
         ++entry) {
        const auto offset = static_cast<std::uint32_t>(*entry);
        const LineInfo info = ClassifyLine(LineAt(offset));
        if (SameIgnoringCase(info.name, key) && SameIgnoringCase(SectionOf(offset), section)) return info.value;
    }
    return std::nullopt;
}

}  // namespace zendrix
