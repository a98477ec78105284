// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the texts the player reads: each is a GNU gettext message id of the domain
// "zendrix", looked up when it is read, so that the language chosen at start-up applies to every
// text. Without a translation a text is its message id, the English text.
//
// Marking, as xgettext extracts it (see po/CMakeLists.txt):
//   Tr("A whole sentence with %1 and %2.")          a text, by name or formatted with Format;
//   TrN("%1 match", "%1 matches", n)                the form for the number n, then Format;
//   Tr("First line.\nSecond line.", LineBreak::kCrLf)  a text whose lines break as "\r\n".
// A message id breaks its lines as "\n", as gettext's tools expect of every message; a text that
// the player reads with other line breaks says so, and reads with those in place of each "\n".
// The placeholders are Qt's (%1 to %9, each replaced by its argument), so that msgfmt --check
// finds a translation that drops or adds one.

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace zendrix::text {

inline constexpr const char* kDomain = "zendrix";

// How the lines of a text break when it is read: as its id breaks them ("\n"), or as the game's
// message boxes break theirs ("\r\n", and "\r" in one). A text is read with one kind of break.
enum class LineBreak { kLf, kCrLf, kCr };

// A message id, read in the chosen language. The empty message has no id and reads as "". The id
// is a string literal: its translation is kept by its address.
class Message {
public:
    constexpr Message() = default;
    constexpr explicit Message(const char* id, LineBreak lineBreak = LineBreak::kLf) : id_(id), lineBreak_(lineBreak) {}

    std::string_view Text() const;
    operator std::string_view() const { return Text(); }  // NOLINT: a text reads as its translation
    explicit operator std::string() const { return std::string(Text()); }
    // The same message, read the same way: the same text in any one language.
    constexpr bool SameMessage(const Message& other) const { return id_ == other.id_ && lineBreak_ == other.lineBreak_; }

    friend bool operator==(const Message& message, std::string_view text) { return message.Text() == text; }
    friend std::ostream& operator<<(std::ostream& out, const Message& message) { return out << message.Text(); }

private:
    const char* id_ = "";
    LineBreak lineBreak_ = LineBreak::kLf;
};

constexpr Message Tr(const char* id, LineBreak lineBreak = LineBreak::kLf) { return Message(id, lineBreak); }

// The form of the text that suits the number n, in the chosen language.
std::string_view TrN(const char* singular, const char* plural, long n);

// The pattern with %1 to %9 replaced by the arguments, in one pass: an argument's own "%1" stays.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The translations live in <localeDir>/<language>/LC_MESSAGES/zendrix.mo; the language is the
// first the system's locale names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has one, whether or
// not the system has generated that locale. Texts are read in UTF-8 whatever the locale's
// character set. A part of LANGUAGE that names a path (with "/" or "..") is left out of it. Every
// catalogue there is checked first: where one is damaged the texts stay English, and the log says
// why.
void UseSystemLanguage(const std::filesystem::path& localeDir);

// A date in the form of the locale the system chooses for dates (LC_ALL, LC_TIME, LANG), such as
// "07.03.1996" for de_DE, or "07.03.96" with a year of two digits; empty when that is the C
// locale or one the system does not have, where the language's own form serves. The locale is
// chosen with the language, by UseSystemLanguage.
std::string LocaleDate(int year, int month, int day, bool twoDigitYear);
// Why these bytes are not a catalogue gettext can read without reading past them: its header,
// its tables and every string they point at must lie within the bytes, each string ended by a
// NUL, and its hash table must lead every search to an end. Empty for a sound catalogue.
std::string CatalogueProblem(std::string_view bytes);

// Changes each time the language is chosen: a text read before another choice may read otherwise now.
unsigned LanguageChoice();

// The language the texts are read in, as its translation names it ("de", "fr_CA"); empty for
// English, the texts' own language.
std::string Language();

// The language's own version of a file, "zendrix.de.HLP" for "zendrix.HLP" in German (or
// "zendrix.fr_CA.HLP", then "zendrix.fr.HLP" in Canadian French), where there is one; else the file.
std::filesystem::path InLanguage(const std::filesystem::path& file, std::string_view language);

// Where the program's translations are: beside the program (a build tree), else in the system's
// locale directory where it is installed (share/locale), given relative to the program's directory.
std::filesystem::path LocaleDir(const std::filesystem::path& programFile, const std::filesystem::path& installedLocaleDir);

}  // namespace zendrix::text
