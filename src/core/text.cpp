// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text.h"

#include <algorithm>

namespace zendrix {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first character of the bytes in UTF-8: its code point and the length of its sequence; a
// length of 0 for an invalid, overlong or cut sequence, a surrogate, or beyond U+10FFFF.
struct Utf8Character {
    std::size_t length = 0;
    char32_t code = 0;
};

// The bytes must not be empty: the lead byte is read before any length is compared. Both callers
// loop only while text remains.
Utf8Character FirstCharacter(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, lead};
    // C0 and C1 could only start overlong forms, F5 and above would pass U+10FFFF, and 80 to BF
    // are continuation bytes, so none of them may lead a sequence.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || bytes.size() < length) return {};
    // Keeps the lead byte's payload bits: length 2 masks with 0x1F, 3 with 0x0F, 4 with 0x07.
    char32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length. E0 80 80 has the right shape but decodes to 0, below 0x800, so it is
    // refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {length, code};
}

// C0, DEL and C1.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// The result is a view into the caller's text, so it holds only while that text lives; all blanks
// give an empty view.
std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
    return upper;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, texts of different length compare unequal and neither is read past its
    // end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

std::string Printable(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Character character = FirstCharacter(bytes);
        // A C1 control takes two bytes in UTF-8, but only the first is escaped here; the second is
        // then a stray continuation byte, escaped on the next round, so U+0085 comes out as
        // \xc2\x85.
        std::size_t length = IsControl(character.code) ? 0 : character.length;
        if (length > 0) {
            shown.append(bytes.substr(0, length));
        } else {
            const auto byte = static_cast<unsigned char>(bytes.front());
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
            length = 1;
        }
        bytes.remove_prefix(length);
    }
    return shown;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = FirstCharacter(text).length;
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace zendrix
