// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CatalogueProblem on any bytes: what it accepts, gettext can search. For an accepted catalogue
// every original string, and the same with a letter more (a string it lacks), is looked up as gettext looks it up
// (the hash table when it has more than two slots, else a binary search), reading the exact
// bytes, so that the sanitizers see any read past them and a search that never ends fails.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

struct Catalogue {
    const std::vector<char>& bytes;
    bool swapped;

    std::uint32_t Word(std::uint64_t at) const {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + static_cast<unsigned>(i))));
            word |= byte << (swapped ? 8 * (3 - i) : 8 * i);
        }
        return word;
    }
    std::uint32_t Strings() const { return Word(8); }
    // The string gettext reads for entry i of a table: a pointer into the bytes, as it uses it.
    const char* String(std::uint64_t table, std::uint32_t i) const { return bytes.data() + Word(table + 8ULL * i + 4); }
    const char* Original(std::uint32_t i) const { return String(Word(12), i); }
    const char* Translation(std::uint32_t i) const { return String(Word(16), i); }
};

// gettext's hashpjw.
std::uint32_t HashOf(const char* text) {
    std::uint32_t hash = 0;
    for (; *text != '\0'; ++text) {
        hash = (hash << 4) + static_cast<unsigned char>(*text);
        if (const std::uint32_t high = hash & 0xF0000000u; high != 0) hash ^= (high >> 24) ^ high;
    }
    return hash;
}

// The translation of `id` or nullptr, found as gettext finds it.
const char* Find(const Catalogue& mo, const char* id) {
    const std::uint32_t size = mo.Word(20);
    if (size > 2) {
        const std::uint32_t hash = HashOf(id);
        std::uint32_t slot = hash % size;
        const std::uint32_t step = 1 + hash % (size - 2);
        for (std::uint64_t probes = 0;; ++probes) {
            if (probes > size) Fail("a hash search does not end");
            const std::uint32_t entry = mo.Word(mo.Word(24) + 4ULL * slot);
            if (entry == 0) return nullptr;
            if (entry - 1 >= mo.Strings()) Fail("a hash slot names no string");
            if (std::strcmp(id, mo.Original(entry - 1)) == 0) return mo.Translation(entry - 1);
            slot = slot >= size - step ? slot - (size - step) : slot + step;
        }
    }
    std::uint32_t low = 0;
    std::uint32_t high = mo.Strings();
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(id, mo.Original(middle));
        if (order == 0) return mo.Translation(middle);
        if (order < 0) high = middle;
        else low = middle + 1;
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the file's bytes, on the heap, so that one byte past them is a reported read.
    const std::vector<char> bytes(data, data + size);
    if (!zendrix::text::CatalogueProblem(std::string_view(bytes.data(), bytes.size())).empty()) return 0;
    const Catalogue mo{bytes, bytes[0] != '\xde'};
    for (std::uint32_t i = 0; i < mo.Strings(); ++i) {
        const std::string id = mo.Original(i);
        for (const std::string& wanted : {id, id + "x"}) {
            if (const char* translation = Find(mo, wanted.c_str())) (void)std::strlen(translation);
        }
    }
    return 0;
}
