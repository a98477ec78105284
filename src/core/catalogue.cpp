// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"

#include <langinfo.h>
#include <libintl.h>
#include <locale.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "core/guarded_file.h"
#include "core/log.h"

namespace zendrix::text {

namespace {

// A choice of language makes every text look itself up again.
std::atomic<unsigned> languageChoice{0};

// Each text is looked up once for each choice of language: the screen reads its texts on every
// event, and gettext takes a lock and a search for each. A slot for each id by its address, a
// later id taking the slot of an earlier one that shares it; one table a thread, so none locks.
struct Translation {
    const char* id = nullptr;
    std::string_view text;
};

struct Translations {
    unsigned choice = ~0u;
    std::array<Translation, 2048> slots{};

    // Fibonacci hashing spreads the ids, which lie side by side in the program's data.
    Translation& SlotOf(const char* id) {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(id));
        return slots[(address * 0x9E3779B97F4A7C15u) >> (64 - 11)];
    }
};

// The text with each "\n" broken as lineBreak says. A text read is a view, so each text made here
// is kept for as long as its thread runs: there is one for each text and language read.
std::string_view WithLineBreaks(const char* text, LineBreak lineBreak) {
    if (lineBreak == LineBreak::kLf) return text;
    const std::string_view replacement = lineBreak == LineBreak::kCrLf ? "\r\n" : "\r";
    std::string broken;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            broken += replacement;
        } else {
            broken += *c;
        }
    }
    thread_local std::unordered_set<std::string> kept;
    return *kept.insert(std::move(broken)).first;
}

// A catalogue file as gettext finds it: the words of its header and its tables in either byte
// order, as its magic number says.
class CatalogueBytes {
public:
    explicit CatalogueBytes(std::string_view bytes) : bytes_(bytes) {}

    bool Fits(std::uint64_t at, std::uint64_t length) const { return at <= bytes_.size() && length <= bytes_.size() - at; }

    // The 32-bit word at `at`, which the caller has checked lies within the bytes.
    std::uint32_t Word(std::uint64_t at) const {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + static_cast<std::uint64_t>(i)]));
            word |= byte << (swapped_ ? 8 * (3 - i) : 8 * i);
        }
        return word;
    }

    void SetSwapped(bool swapped) { swapped_ = swapped; }

    // A string of the table at `table`: within the bytes, with a NUL after its last character.
    bool StringFits(std::uint64_t table, std::uint32_t index) const {
        const std::uint64_t length = Word(table + 8ULL * index);
        const std::uint64_t offset = Word(table + 8ULL * index + 4);
        return Fits(offset, length + 1) && bytes_[offset + length] == '\0';
    }

private:
    std::string_view bytes_;
    bool swapped_ = false;
};

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint64_t kHeaderSize = 28;
constexpr std::uintmax_t kCatalogueLimit = std::uintmax_t{16} << 20;  // many times the largest translation

bool IsPrime(std::uint64_t n) {
    if (n < 2) return false;
    for (std::uint64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}

std::string TableProblem(const CatalogueBytes& mo, std::uint32_t strings, std::uint64_t table, std::string_view name) {
    if (!mo.Fits(table, 8ULL * strings)) return "the table of " + std::string(name) + " strings lies outside the file";
    for (std::uint32_t i = 0; i < strings; ++i) {
        if (!mo.StringFits(table, i)) {
            return std::string(name) + " string " + std::to_string(i) + " lies outside the file or has no end";
        }
    }
    return {};
}

// gettext searches the hash table, when it has more than two slots, from a slot in steps of
// 1 to size - 2 until it meets an empty slot: a prime size makes each search visit every slot,
// so one empty slot ends them all. A slot holds a string's number plus one.
std::string HashTableProblem(const CatalogueBytes& mo, std::uint32_t strings, std::uint64_t size, std::uint64_t at) {
    if (size <= 2) return {};
    if (!mo.Fits(at, 4 * size)) return "the hash table lies outside the file";
    if (!IsPrime(size)) return "the hash table's size " + std::to_string(size) + " is not a prime";
    bool empty = false;
    for (std::uint64_t slot = 0; slot < size; ++slot) {
        const std::uint32_t entry = mo.Word(at + 4 * slot);
        if (entry > strings) return "hash slot " + std::to_string(slot) + " names no string";
        empty = empty || entry == 0;
    }
    return empty ? std::string() : "the hash table has no empty slot";
}

// Why a catalogue file could not be read, for the log.
std::string RefusalText(const FileRefusal& refusal) {
    switch (refusal.kind) {
    case FileRefusal::Kind::None: break;
    case FileRefusal::Kind::Unavailable: return std::strerror(refusal.error);
    case FileRefusal::Kind::NotRegular: return "not a regular file";
    case FileRefusal::Kind::TooLarge: return "larger than " + std::to_string(kCatalogueLimit) + " bytes";
    }
    return {};
}

// Every catalogue of the game's domain under localeDir, checked as gettext would read it: the
// first that is damaged, with why; empty when they are all sound.
std::string DamagedCatalogue(const std::filesystem::path& localeDir) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(localeDir, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path file = it->path() / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) continue;  // none, which gettext passes over too
        FileRefusal refusal;
        // gettext maps the file at the size it has then: a file that changes is checked as read.
        const std::optional<std::string> bytes = ReadGuarded(file, kCatalogueLimit, refusal);
        const std::string problem = bytes ? CatalogueProblem(*bytes) : RefusalText(refusal);
        if (!problem.empty()) return file.string() + ": " + problem;
    }
    return {};
}

// The languages of a list such as LANGUAGE's ("de_AT:de") without the parts that name a path:
// gettext would read a catalogue from wherever one points.
std::string WithoutPaths(std::string_view all) {
    std::string kept;
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(all.find(':', start), all.size());
        const std::string_view part = all.substr(start, end - start);
        if (part.find('/') != std::string_view::npos || part.find("..") != std::string_view::npos) {
            log::Write(log::Area::Ui, "language: \"" + std::string(part) + "\" is a path, not a language: left out");
        } else if (!part.empty()) {
            kept += (kept.empty() ? "" : ":") + std::string(part);
        }
        start = end + 1;
    }
    return kept;
}

void DropPathsFromLanguage() {
    const char* value = std::getenv("LANGUAGE");
    if (value == nullptr) return;
    if (const std::string kept = WithoutPaths(value); kept != value) ::setenv("LANGUAGE", kept.c_str(), 1);
}

// The locale of dates; none for the C locale or one the system does not have. Chosen with the
// language, before any text is made.
struct DateLocale {
    locale_t locale = nullptr;
    std::string form;  // as nl_langinfo gives it: "%d.%m.%Y"
};
DateLocale dateLocale;

// The locale the system names for dates, by the same rule as setlocale.
std::string_view DateLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

bool IsCLocale(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// Only dates follow the locale, through a locale of their own: what setlocale rules stays as it is.
void ChooseDateLocale() {
    if (dateLocale.locale != nullptr) freelocale(dateLocale.locale);
    dateLocale = {};
    const std::string name(DateLocaleName());
    if (IsCLocale(name)) return;
    const locale_t locale = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == nullptr) return;  // not generated on this system
    dateLocale = {locale, nl_langinfo_l(D_FMT, locale)};
}

// The locale the system names for messages, by the same rule as setlocale.
std::string_view MessagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// A language asked for whose locale the system has not generated (LANG=de_DE.UTF-8 on a minimal
// system) still chooses the texts, as it chooses Qt's own: gettext reads LANGUAGE under any
// messages locale but C, so C.UTF-8 takes the messages and LANGUAGE, when empty, names the locale
// asked for.
void UseLanguageWithoutItsLocale() {
    const std::string asked(MessagesLocaleName());
    if (IsCLocale(asked) || std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) return;
    const char* language = std::getenv("LANGUAGE");
    if (language == nullptr || *language == '\0') ::setenv("LANGUAGE", WithoutPaths(asked).c_str(), 1);
    log::Write(log::Area::Ui, "language: the system has no locale " + asked + "; the messages take C.UTF-8 and follow LANGUAGE=" +
                                  std::getenv("LANGUAGE"));
}

}  // namespace

std::string LocaleDate(int year, int month, int day, bool twoDigitYear) {
    if (dateLocale.locale == nullptr) return {};
    std::string form = dateLocale.form;
    // A year stored with two digits is shown with two: no century is guessed.
    for (std::size_t at = form.find("%Y"); twoDigitYear && at != std::string::npos; at = form.find("%Y", at)) {
        form[at + 1] = 'y';
    }
    std::tm date{};
    date.tm_year = (twoDigitYear ? 2000 + year : year) - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    timegm(&date);  // the weekday, for a form that names it
    char text[128];
    const std::size_t length = strftime_l(text, sizeof text, form.c_str(), &date, dateLocale.locale);
    return std::string(text, length);
}

std::string CatalogueProblem(std::string_view bytes) {
    CatalogueBytes mo(bytes);
    if (!mo.Fits(0, kHeaderSize)) return "shorter than a catalogue's header";
    if (mo.Word(0) != kMagic) {
        mo.SetSwapped(true);
        if (mo.Word(0) != kMagic) return "not a catalogue: no magic number";
    }
    // Revision 0 has no system-dependent strings, whose tables would need checks of their own;
    // msgfmt writes it for every catalogue of the game.
    if (const std::uint32_t revision = mo.Word(4); revision != 0) return "revision " + std::to_string(revision) + ", not 0";
    const std::uint32_t strings = mo.Word(8);
    if (std::string problem = TableProblem(mo, strings, mo.Word(12), "original"); !problem.empty()) return problem;
    if (std::string problem = TableProblem(mo, strings, mo.Word(16), "translated"); !problem.empty()) return problem;
    return HashTableProblem(mo, strings, mo.Word(20), mo.Word(24));
}

std::string_view Message::Text() const {
    // The empty id is gettext's header; it is never a text.
    if (*id_ == '\0') return {};
    thread_local Translations translations;
    if (const unsigned choice = languageChoice.load(std::memory_order_acquire); translations.choice != choice) {
        translations.slots.fill({});
        translations.choice = choice;
    }
    Translation& slot = translations.SlotOf(id_);
    if (slot.id != id_) slot = {id_, WithLineBreaks(dgettext(kDomain, id_), lineBreak_)};
    return slot.text;
}

std::string_view TrN(const char* singular, const char* plural, long n) {
    return dngettext(kDomain, singular, plural, static_cast<unsigned long>(n));
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                                 pattern[i + 1] <= '9' &&
                                 static_cast<std::size_t>(pattern[i + 1] - '0') <= arguments.size();
        if (!placeholder) {
            text += pattern[i];
            continue;
        }
        text += arguments.begin()[pattern[i + 1] - '1'];
        ++i;
    }
    return text;
}

void UseSystemLanguage(const std::filesystem::path& localeDir) {
    DropPathsFromLanguage();
    // Only the messages follow the locale: numbers and the files' bytes stay as they are.
    if (std::setlocale(LC_MESSAGES, "") == nullptr) UseLanguageWithoutItsLocale();
    if (const std::string damaged = DamagedCatalogue(localeDir); !damaged.empty()) {
        // gettext would read past the file's end: the C locale's messages are the English texts,
        // whatever LANGUAGE says.
        log::Write(log::Area::Ui, "language: the catalogue " + damaged + " is damaged; the texts stay English");
        std::setlocale(LC_MESSAGES, "C");
    }
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    ChooseDateLocale();
    languageChoice.fetch_add(1, std::memory_order_release);
}

unsigned LanguageChoice() { return languageChoice.load(std::memory_order_acquire); }

std::string Language() {
    // The catalogue in use names its language in its header, the translation of the empty id.
    const std::string_view header = dgettext(kDomain, "");
    constexpr std::string_view kField = "Language: ";
    for (std::size_t start = 0; start < header.size();) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        const std::string_view line = header.substr(start, end - start);
        if (line.substr(0, kField.size()) == kField) return std::string(line.substr(kField.size()));
        start = end + 1;
    }
    return {};
}

std::filesystem::path InLanguage(const std::filesystem::path& file, std::string_view language) {
    std::string name(language);
    while (!name.empty()) {
        std::filesystem::path translated = file;
        translated.replace_extension(std::filesystem::path(name) += file.extension());
        std::error_code error;
        if (std::filesystem::is_regular_file(translated, error)) return translated;
        // "fr_CA@euro" then "fr_CA", then "fr".
        const std::size_t cut = name.find_last_of("@_");
        name.resize(cut == std::string::npos ? 0 : cut);
    }
    return file;
}

std::filesystem::path LocaleDir(const std::filesystem::path& programFile, const std::filesystem::path& installedLocaleDir) {
    const std::filesystem::path beside = programFile.parent_path() / "locale";
    std::error_code error;
    if (std::filesystem::is_directory(beside, error) || installedLocaleDir.empty()) return beside;
    return (programFile.parent_path() / installedLocaleDir).lexically_normal();
}

}  // namespace zendrix::text
