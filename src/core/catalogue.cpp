// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"

#include <langinfo.h>
#include <libintl.h>
#include <locale.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <array>
#include <cstdint>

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

std::string_view Message::Text() const {
    // The empty id is gettext's header; it is never a text.
    if (*id_ == '\0') return {};
    thread_local Translations translations;
    if (const unsigned choice = languageChoice.load(std::memory_order_acquire); translations.choice != choice) {
        translations.slots.fill({});
        translations.choice = choice;
    }
    Translation& slot = translations.SlotOf(id_);
    if (slot.id != id_) slot = {id_, dgettext(kDomain, id_)};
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
    // Only the messages follow the locale: numbers and the files' bytes stay as they are.
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    ChooseDateLocale();
    languageChoice.fetch_add(1, std::memory_order_release);
}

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

std::filesystem::path LocaleDir(const std::filesystem::path& programFile, const std::filesystem::path& dataDir) {
    const std::filesystem::path beside = programFile.parent_path() / "locale";
    std::error_code error;
    if (std::filesystem::is_directory(beside, error) || dataDir.empty()) return beside;
    return (programFile.parent_path() / dataDir / "locale").lexically_normal();
}

}  // namespace zendrix::text
