// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check a catalogue passes before gettext may read it: a sound one, in either byte order and
// with or without a hash table, passes; each kind of damage that would make gettext read past
// the file or search for ever is named.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue.h"

namespace zendrix::text {
namespace {

// A catalogue of two messages laid out as msgfmt lays it out: the header, the table of the
// originals, the table of the translations, the hash table, then the strings.
class MoFile {
public:
    // The hash vector is written slot by slot as given: 0 is an empty slot and n names the nth
    // string, counting from one. An empty vector gives a table size of 0, a catalogue without a
    // hash table.
    explicit MoFile(std::vector<std::uint32_t> hash = {}, bool bigEndian = false)
        : hash_(std::move(hash)), bigEndian_(bigEndian) {}

    std::string Bytes() const {
        // The originals have to be in sorted order, because gettext searches them by halves when
        // there is no hash table. The empty original comes first and its translation is the
        // catalogue's header entry.
        const std::vector<std::pair<std::string, std::string>> messages{{"", "Language: de\n"}, {"Deal", "Geben"}};
        const auto count = static_cast<std::uint32_t>(messages.size());
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * count;
        const std::uint32_t hashAt = translations + 8 * count;
        // The file offset of the next string, which has to advance in step with what is added to
        // strings. With two messages the tables start at 28 and 44 and the hash table at 60, so
        // without hash slots the strings start at 60 too.
        std::uint32_t stringAt = hashAt + 4 * static_cast<std::uint32_t>(hash_.size());
        std::vector<std::uint32_t> words{0x950412de, 0, count, originals, translations,
                                         static_cast<std::uint32_t>(hash_.size()), hashAt};
        std::string strings;
        std::vector<std::uint32_t> originalTable, translationTable;
        for (const auto& [id, translation] : messages) {
            // An entry is the length without the closing zero, then the offset. The zero is still
            // written and counted in the offset: \"Deal\" has length 4 and takes 5 bytes.
            originalTable.insert(originalTable.end(), {static_cast<std::uint32_t>(id.size()), stringAt});
            strings += id + '\0';
            stringAt += static_cast<std::uint32_t>(id.size() + 1);
        }
        // A second pass, since the translations follow after all the originals; stringAt simply
        // goes on from where the first pass ended.
        for (const auto& [id, translation] : messages) {
            translationTable.insert(translationTable.end(), {static_cast<std::uint32_t>(translation.size()), stringAt});
            strings += translation + '\0';
            stringAt += static_cast<std::uint32_t>(translation.size() + 1);
        }
        words.insert(words.end(), originalTable.begin(), originalTable.end());
        words.insert(words.end(), translationTable.begin(), translationTable.end());
        words.insert(words.end(), hash_.begin(), hash_.end());
        std::string bytes;
        for (const std::uint32_t word : words) {
            // Low byte first, or high byte first for a big-endian file: the magic number starts
            // with the byte de in the one and 95 in the other. The strings are bytes already and
            // are the same in both.
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>(word >> (bigEndian_ ? 8 * (3 - i) : 8 * i));
        }
        return bytes + strings;
    }

private:
    std::vector<std::uint32_t> hash_;
    bool bigEndian_;
};

// The little-endian word at `at` set to `value`.
std::string WithWord(std::string bytes, std::size_t at, std::uint32_t value) {
    // Overwrites four bytes in place, so the file keeps its size and only the one field is wrong.
    // It suits only files built in the default byte order.
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    return bytes;
}

struct CatalogueCase {
    const char* name;
    // A function, so that the file is built when its test runs and not when the cases are
    // registered.
    std::function<std::string()> bytes;
    const char* problem;  // part of what the check says; empty for a sound catalogue
};

class CatalogueCheck : public testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueCheck, NamesTheDamage) {
    const std::string problem = CatalogueProblem(GetParam().bytes());
    // A sound catalogue needs a comparison of its own, because searching for an empty text
    // succeeds in any message.
    if (std::string_view(GetParam().problem).empty()) {
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
    }
}

// Header words sit at 4 for the revision, 8 for the count, 16 for the translations' table and 24
// for the hash table. Entries take 8 bytes, so 28 + 12 is the offset of original 1 and 28 + 16 + 8
// the length of translation 1. The table offset 0xFFFFFFF0 plus its 16 bytes wraps to 0 in 32
// bits, so a plain 32-bit sum would miss it. The hash tables of 3 and 5 slots have prime sizes, so
// those cases get past the check that 4 slots fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueCheck,
    testing::Values(
        CatalogueCase{"Sound", [] { return MoFile().Bytes(); }, ""},
        CatalogueCase{"SoundBigEndian", [] { return MoFile({}, true).Bytes(); }, ""},
        CatalogueCase{"SoundWithHashTable", [] { return MoFile({0, 1, 0, 2, 0}).Bytes(); }, ""},
        CatalogueCase{"SoundWithHashTableBigEndian", [] { return MoFile({0, 1, 0, 2, 0}, true).Bytes(); }, ""},
        CatalogueCase{"Empty", [] { return std::string(); }, "shorter than a catalogue's header"},
        CatalogueCase{"HeaderCut", [] { return MoFile().Bytes().substr(0, 27); }, "shorter than a catalogue's header"},
        CatalogueCase{"NoMagic", [] { return WithWord(MoFile().Bytes(), 0, 0x12345678); }, "no magic number"},
        CatalogueCase{"Revision1", [] { return WithWord(MoFile().Bytes(), 4, 1); }, "revision 1"},
        CatalogueCase{"TooManyStrings", [] { return WithWord(MoFile().Bytes(), 8, 0x10000000); }, "lies outside the file"},
        CatalogueCase{"TableOutside", [] { return WithWord(MoFile().Bytes(), 16, 0xFFFFFFF0); }, "translated strings lies outside"},
        CatalogueCase{"StringOutside", [] { return WithWord(MoFile().Bytes(), 28 + 12, 0xFFFFFFF0); }, "original string 1"},
        CatalogueCase{"StringTooLong", [] { return WithWord(MoFile().Bytes(), 28 + 16 + 8, 0x7FFFFFFF); }, "translated string 1"},
        CatalogueCase{"CutInTheStrings", [] { const std::string b = MoFile().Bytes(); return b.substr(0, b.size() - 3); },
                      "translated string 1"},
        CatalogueCase{"StringWithoutItsEnd", [] { std::string b = MoFile().Bytes(); b.back() = 'x'; return b; },
                      "translated string 1 lies outside the file or has no end"},
        CatalogueCase{"HashTableOutside", [] { return WithWord(MoFile({0, 1, 0, 2, 0}).Bytes(), 24, 0xFFFFFF00); },
                      "the hash table lies outside the file"},
        CatalogueCase{"HashSizeNotPrime", [] { return MoFile({0, 1, 0, 2}).Bytes(); }, "is not a prime"},
        CatalogueCase{"HashWithoutEmptySlot", [] { return MoFile({1, 2, 1}).Bytes(); }, "has no empty slot"},
        CatalogueCase{"HashSlotBeyondTheStrings", [] { return MoFile({0, 3, 0, 0, 0}).Bytes(); }, "names no string"}),
    [](const testing::TestParamInfo<CatalogueCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zendrix::text
