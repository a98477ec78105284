// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English and in every language the build makes, switched within one run as the
// system's LANGUAGE would choose them: the texts with values in each language's form, and the
// settings file the same byte for byte whichever language wrote it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/shipped_languages.h"
#include "core/catalogue.h"
#include "game/game_driver.h"
#include "game/present/present.h"
#include "game/present/scores_dialog.h"
#include "game/present/texts.h"
#include "storage/scores.h"

// glibc's newlocale keeps the search path that LOCPATH gives it and never frees it; only these
// tests set LOCPATH, to choose the locales they make for themselves. The leak checker asks for this.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\nleak:__argz_create_sep\n"; }

namespace zendrix {
namespace {

using game_test::GameDriver;

// The variable must be set before the catalogue is chosen, as the choice is made from it. Both
// belong to the whole process, so each test that switches the language switches it back when done,
// or the tests after it would run in the wrong one.
void UseLanguage(const char* language) {
    ::setenv("LANGUAGE", language, 1);
    text::UseSystemLanguage(ZENDRIX_LOCALE_DIR);
}

// Each row holds what the same inputs must become in one language, so a column compares the
// languages' forms of one text.
struct LanguageCase {
    const char* language;  // as LANGUAGE names it
    const char* chosen;    // as the catalogue in use names it
    const char* savedDate;
    const char* scoreDate;
    const char* time;
    const char* number;
    const char* restored;
    const char* deal;
};

class Languages : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override { UseLanguage(GetParam().language); }
    // TearDown also runs after a failed check, so a failure in one language does not leak into the
    // next test.
    void TearDown() override { UseLanguage(""); }
};

TEST_P(Languages, TheSystemsLanguageIsChosen) {
    EXPECT_EQ(text::Language(), GetParam().chosen);
    // The text is read after the switch, so it must follow the catalogue in use rather than keep
    // the words it began with.
    EXPECT_EQ(std::string_view(text::kDeal), GetParam().deal);
}

TEST_P(Languages, DatesAndTimesTakeTheLanguagesForm) {
    // The stored order is month, day, year: 03-07-1996 is 7 March and becomes 07.03.1996 in
    // German. In 12-25-26 the 25 can only be a day, so a swap in the wrong place would show.
    EXPECT_EQ(text::ShownDate("03-07-1996"), GetParam().savedDate);
    EXPECT_EQ(text::ShownDate("12-25-26"), GetParam().scoreDate);
    EXPECT_EQ(text::ShownTime("14:05"), GetParam().time);
    EXPECT_EQ(text::ShownNumber("20,397,520"), GetParam().number);
    EXPECT_EQ(text::ShownNumber("254"), "254");
    // A text that is not a well-grouped number comes back unchanged: an empty group, a letter
    // among the digits or a sign is enough.
    for (const char* odd : {"", ",254", "1,", "1,,000", "1,2a4", "-1,000"}) EXPECT_EQ(text::ShownNumber(odd), odd);
    EXPECT_EQ(text::GameRestored("03-07-1996", "14:05"), GetParam().restored);
    for (const char* odd : {"", "03-07", "03-07-1996-1", "a3-07-1996", "03--1996", "14:05:33", "14"}) {
        EXPECT_EQ(text::ShownDate(odd), odd);
        // Only the entries without a dash are tried as times too: the empty text, one with seconds
        // and one with no minutes.
        if (std::string_view(odd).find('-') == std::string_view::npos) EXPECT_EQ(text::ShownTime(odd), odd);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, Languages,
    ::testing::Values(
        LanguageCase{"", "", "03-07-1996", "12-25-26", "14:05", "20,397,520",
                     "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.", "&Deal"},
        LanguageCase{"de", "de", "07.03.1996", "25.12.26", "14:05", "20.397.520",
                     "Das Spiel vom 07.03.1996 um 14:05\r\nist wieder da.", "&Geben"},
        LanguageCase{"de_AT", "de", "07.03.1996", "25.12.26", "14:05", "20.397.520",
                     "Das Spiel vom 07.03.1996 um 14:05\r\nist wieder da.", "&Geben"},
        LanguageCase{"fr_FR.UTF-8", "fr", "07/03/1996", "25/12/26", "14h05", "20\u202f397\u202f520",
                     "La partie du 07/03/1996 à 14h05\r\na bien été restaurée.", "&Distribuer"},
        LanguageCase{"xx:fr", "fr", "07/03/1996", "25/12/26", "14h05", "20\u202f397\u202f520",
                     "La partie du 07/03/1996 à 14h05\r\na bien été restaurée.", "&Distribuer"},
        LanguageCase{"es", "es", "07/03/1996", "25/12/26", "14:05", "20.397.520",
                     "La partida del 07/03/1996 a las 14:05\r\nse ha restaurado correctamente.", "&Repartir"},
        LanguageCase{"es_MX.UTF-8", "es", "07/03/1996", "25/12/26", "14:05", "20.397.520",
                     "La partida del 07/03/1996 a las 14:05\r\nse ha restaurado correctamente.", "&Repartir"},
        LanguageCase{"it_IT.UTF-8", "it", "07/03/1996", "25/12/26", "14:05", "20.397.520",
                     "La partita del 07/03/1996 alle 14:05\r\nè stata ripristinata.", "&Distribuisci"},
        // A language with a region: its catalogue is chosen by the whole name, not by "pt".
        LanguageCase{"pt_BR", "pt_BR", "07/03/1996", "25/12/26", "14:05", "20.397.520",
                     "A partida de 07/03/1996 às 14:05\r\nfoi restaurada com sucesso.", "&Dar as cartas"},
        LanguageCase{"pt_BR.UTF-8", "pt_BR", "07/03/1996", "25/12/26", "14:05", "20.397.520",
                     "A partida de 07/03/1996 às 14:05\r\nfoi restaurada com sucesso.", "&Dar as cartas"},
        LanguageCase{"pt", "", "03-07-1996", "12-25-26", "14:05", "20,397,520",
                     "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.", "&Deal"}),
    [](const auto& info) { return std::string(*info.param.chosen ? info.param.chosen : "en") + "_" + std::to_string(info.index); });

// Every language the build makes, and English: each is chosen by its name, reads its own texts
// and has its own help.
class ShippedLanguage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { UseLanguage(GetParam().c_str()); }
    void TearDown() override { UseLanguage(""); }
};

TEST_P(ShippedLanguage, IsChosenByItsName) {
    EXPECT_EQ(text::Language(), GetParam());
    if (!GetParam().empty()) {
        EXPECT_NE(std::string_view(text::kDeal), "&Deal");
    }
}

TEST_P(ShippedLanguage, HasItsOwnHelp) {
    const std::filesystem::path english = ZENDRIX_HELP_FILE;
    const std::filesystem::path help = text::InLanguage(english, text::Language());
    EXPECT_EQ(help.filename(), GetParam().empty() ? "zendrix.HLP" : "zendrix." + GetParam() + ".HLP");
}

// The winner's banner shows one letter on each card of the row: in every language it fits the row,
// and no card of it is blank but between words.
TEST_P(ShippedLanguage, TheBannersFitTheCardRow) {
    for (std::string_view banner : {std::string_view(text::kPlayerBanner), std::string_view(text::kComputerBanner)}) {
        const std::vector<std::string> letters = text::BannerLetters(banner, 100);
        EXPECT_LE(letters.size(), static_cast<std::size_t>(kCardRowSize)) << banner;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const bool blank = letters[i] == " " || letters[i] == "\u00a0" || letters[i] == "\u202f";
            if (!blank) continue;
            EXPECT_EQ(letters[i], " ") << banner;
            EXPECT_TRUE(i > 0 && i + 1 < letters.size() && letters[i - 1] != " ") << banner;
        }
    }
}

// A message box's text breaks its lines as it says in every language, though its id and its
// translations break them as "\n".
TEST_P(ShippedLanguage, MessageBoxTextsBreakTheirLinesAsTheySay) {
    const std::string crLf = text::GameRestored("03-07-1996", "14:05");
    EXPECT_NE(crLf.find("\r\n"), std::string::npos) << crLf;
    for (std::size_t at = crLf.find('\n'); at != std::string::npos; at = crLf.find('\n', at + 1)) {
        EXPECT_TRUE(at > 0 && crLf[at - 1] == '\r') << crLf;
    }
    const std::string_view cr = text::kNoFormLoaded;
    EXPECT_NE(cr.find("\r\r"), std::string_view::npos) << cr;
    EXPECT_EQ(cr.find('\n'), std::string_view::npos) << cr;
}

std::vector<std::string> ShippedLanguagesAndEnglish() {
    std::vector<std::string> languages = ShippedLanguages();
    languages.insert(languages.begin(), "");
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedLanguage, ::testing::ValuesIn(ShippedLanguagesAndEnglish()),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                             std::string name = test.param.empty() ? "en" : test.param;  // "sr@latin" as "sr_latin"
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(LanguageCharacters, TheBannerLeavesOutNoBreakSpaces) {
    EXPECT_EQ(text::BannerLetters("GAGN\u00c9\u00a0!", 10), (std::vector<std::string>{"G", "A", "G", "N", "\u00c9", "!"}));
    EXPECT_EQ(text::BannerLetters("JE GAGNE\u202f!", 10),
              (std::vector<std::string>{"J", "E", " ", "G", "A", "G", "N", "E", "!"}));
    EXPECT_EQ(text::BannerLetters("YOU WIN!", 3), (std::vector<std::string>{"Y", "O", "U"}));
}

TEST(LanguageCharacters, ATextSplitsIntoItsCharactersUpToTheMost) {
    // The accented letter and the no-break space are two bytes each in UTF-8, yet each comes out
    // as one piece.
    EXPECT_EQ(text::Characters("GAGN\u00c9\u00a0!", 10), (std::vector<std::string>{"G", "A", "G", "N", "\u00c9", "\u00a0", "!"}));
    // This text has twelve characters; the tenth is the accented letter, so the cut must fall
    // after both of its bytes.
    EXPECT_EQ(text::Characters("J'AI GAGN\u00c9 !", 10).size(), 10u);
    EXPECT_EQ(text::Characters("J'AI GAGN\u00c9 !", 10).back(), "\u00c9");
    EXPECT_TRUE(text::Characters("", 10).empty());
    // Continuation bytes with no lead byte stay together as one piece, and the next character
    // starts afresh. The literal is split because the A would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(text::Characters("\x80\x80" "A", 10), (std::vector<std::string>{"\x80\x80", "A"}));
}

// The form for a number follows the language's plural rule: French and Brazilian Portuguese say
// "0 forme" and "0 forma", German and Italian "0 Formen" and "0 forme abbinate".
TEST(LanguagePlurals, EachLanguageCountsItsOwnWay) {
    struct Case {
        const char* language;
        int matched;
        const char* word;
    };
    for (const Case& c : {Case{"de", 0, " 0 gelegte Formen "}, Case{"de", 1, " 1 gelegte Form "},
                          Case{"de", 2, " 2 gelegte Formen "}, Case{"fr", 0, " 0 forme,"}, Case{"fr", 1, " 1 forme,"},
                          Case{"fr", 2, " 2 formes,"}, Case{"es", 0, " 0 formas,"}, Case{"es", 1, " 1 forma,"},
                          Case{"es", 2, " 2 formas,"}, Case{"it", 0, " 0 forme abbinate "},
                          Case{"it", 1, " 1 forma abbinata "}, Case{"it", 2, " 2 forme abbinate "},
                          Case{"pt_BR", 0, " 0 forma "}, Case{"pt_BR", 1, " 1 forma "}, Case{"pt_BR", 2, " 2 formas "}}) {
        UseLanguage(c.language);
        EXPECT_NE(text::ScoreDoesNotQualify(254, c.matched).find(c.word), std::string::npos)
            << c.language << " " << c.matched << ": " << text::ScoreDoesNotQualify(254, c.matched);
    }
    UseLanguage("");
}

// Binary mode keeps line ends as they are on disk, so comparing two results compares the files
// byte for byte. A file that cannot be opened gives an empty text.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A deal, a card played and the computer's turn, the game saved and a score entered.
void PlayASaveAndAScore(GameDriver& d) {
    d.Start();
    d.Deal();
    SavedGame position = d.game.Position();
    position.PlayerHand[0] = position.BoardFigure;
    d.game.RestorePosition(position);
    d.game.Invoke(CardCommand(0));
    d.host.ReplyAll();
    d.game.SaveGame();
    RecordScore(d.profile, 254, 12, d.host.today, "JD");
}

std::string SettingsWrittenIn(const char* language) {
    UseLanguage(language);
    // The options and shapes are the same on every call, which leaves the language as the only
    // difference between the files compared.
    GameDriver d(game_test::Options("60") + game_test::ShapesSection(game_test::DistinctShapes()));
    PlayASaveAndAScore(d);
    const std::string written = FileText(d.file.Path());
    UseLanguage("");
    return written;
}

TEST(LanguageFiles, TheSettingsFileIsTheSameWhicheverLanguageWroteIt) {
    const std::string english = SettingsWrittenIn("");
    EXPECT_NE(english.find("SDAT=03-07-1996"), std::string::npos) << english;
    EXPECT_NE(english.find("00025400012960307JD"), std::string::npos) << english;
    for (const std::string& language : ShippedLanguages()) EXPECT_EQ(SettingsWrittenIn(language.c_str()), english) << language;
}

TEST(LanguageFiles, AGameSavedInGermanIsRestoredInEnglish) {
    UseLanguage("de");
    GameDriver d(game_test::Options() + game_test::ShapesSection(game_test::DistinctShapes()));
    PlayASaveAndAScore(d);
    UseLanguage("");
    // Messages from the German half are dropped, so the last one left can only come from loading
    // the game.
    d.host.messages.clear();
    d.game.LoadSavedGame();
    d.host.ReplyAll();
    ASSERT_FALSE(d.host.messages.empty());
    EXPECT_EQ(d.host.messages.back().text, "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.");
    const std::vector<ScoreRow> rows = ScoreRows(LoadScoreList(d.profile));
    // This stops the test before rows[0] is read from an empty list.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Date, "03-07-96");
    EXPECT_EQ(text::ShownDate(rows[0].Date), "03-07-96");
}

// The game draws only the texts whose arguments changed; a change of language changes them all.
TEST(LanguageScreen, APublishAfterAChangeOfLanguageReadsEveryTextAnew) {
    GameDriver d(game_test::Options() + game_test::ShapesSection(game_test::DistinctShapes()));
    d.game.WindowStateChanged(false, true);
    const Screen english = d.game.screen();
    UseLanguage("de");
    d.game.WindowStateChanged(false, true);
    const Screen german = d.game.screen();
    Screen fresh;
    Present(d.game.Shown(), fresh);
    UseLanguage("");
    EXPECT_TRUE(german == fresh);
    EXPECT_FALSE(german == english);
    EXPECT_NE(german[CommandId::GameMenu].caption, english[CommandId::GameMenu].caption);
}

// The top ten shows a score's date in the language's form; the file keeps it as it was written.
TEST(LanguageFiles, TheTopTenShowsItsDatesInTheLanguagesForm) {
    struct Case {
        const char* language;
        const char* shown;
    };
    for (const Case& c : {Case{"", "03-07-96"}, Case{"de", "07.03.96"}, Case{"fr", "07/03/96"}, Case{"es", "07/03/96"},
                          Case{"it", "07/03/96"}, Case{"pt_BR", "07/03/96"}}) {
        UseLanguage(c.language);
        GameDriver d(game_test::Options() + game_test::ShapesSection(game_test::DistinctShapes()));
        RecordScore(d.profile, 254, 12, d.host.today, "JD");
        ScoresDialog dialog(d.game);
        const ScoreTable table = dialog.PrintScores(200, [](std::string_view text) { return 100.0 * text.size(); });
        const bool shown = std::any_of(table.texts.begin(), table.texts.end(),
                                       [&c](const PrintedText& printed) { return printed.text == c.shown; });
        EXPECT_TRUE(shown) << c.language;
        EXPECT_EQ(d.profile.Read("Scores", "Score01", 60), "00025400012960307JD") << c.language;
    }
    UseLanguage("");
}

// The date form of the locale chosen for dates, made for the tests alone: LOCPATH names the only
// place the system looks for locales, so that one not made there is one the system lacks.
struct LocaleCase {
    const char* language;
    const char* dateLocale;  // as LC_TIME names it
    const char* locales;     // the folder of locales
    const char* savedDate;   // "03-07-1996" as shown
    const char* scoreDate;   // "12-25-26" as shown
};

class LocaleDates : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(std::string(ZENDRIX_TEST_LOCALES) + "/de_DE.UTF-8"))
            << "the test's locales were not made (test_locales)";
        // The messages keep a locale of their own, which LANGUAGE needs; the dates follow LC_TIME.
        ::unsetenv("LC_ALL");
        ::setenv("LC_MESSAGES", "C.UTF-8", 1);
        ::setenv("LC_TIME", GetParam().dateLocale, 1);
        ::setenv("LOCPATH", GetParam().locales, 1);
        UseLanguage(GetParam().language);
    }
    void TearDown() override {
        ::setenv("LC_ALL", "C.UTF-8", 1);
        for (const char* variable : {"LC_MESSAGES", "LC_TIME", "LOCPATH"}) ::unsetenv(variable);
        UseLanguage("");
    }
};

TEST_P(LocaleDates, DatesTakeTheLocalesFormWhereTheSystemHasIt) {
    EXPECT_EQ(text::ShownDate("03-07-1996"), GetParam().savedDate);
    EXPECT_EQ(text::ShownDate("12-25-26"), GetParam().scoreDate);
    // Dates no calendar has, or with a year of three or five digits, keep the language's form.
    for (const auto& [month, day, year] : {std::array<const char*, 3>{"13", "07", "1996"}, {"00", "07", "1996"},
                                           {"03", "32", "1996"}, {"03", "07", "196"}, {"03", "07", "19960"}}) {
        EXPECT_EQ(text::ShownDate(std::string(month) + "-" + day + "-" + year),
                  text::Format(text::Tr("%1-%2-%3"), {month, day, year}));
    }
}

constexpr const char* kNoLocales = "/nonexistent/zendrix-no-locales";

INSTANTIATE_TEST_SUITE_P(
    Catalogue, LocaleDates,
    ::testing::Values(LocaleCase{"", "en_GB.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/96", "25/12/26"},
                      LocaleCase{"", "en_US.UTF-8", ZENDRIX_TEST_LOCALES, "03/07/1996", "12/25/26"},
                      LocaleCase{"de", "de_DE.UTF-8", ZENDRIX_TEST_LOCALES, "07.03.1996", "25.12.26"},
                      LocaleCase{"fr", "fr_FR.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/1996", "25/12/26"},
                      LocaleCase{"es", "es_ES.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/96", "25/12/26"},
                      LocaleCase{"it", "it_IT.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/1996", "25/12/26"},
                      LocaleCase{"pt_BR", "pt_BR.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/1996", "25/12/26"},
                      // The locale's form for dates whatever the language of the texts.
                      LocaleCase{"fr", "de_DE.UTF-8", ZENDRIX_TEST_LOCALES, "07.03.1996", "25.12.26"},
                      LocaleCase{"", "de_DE.UTF-8", ZENDRIX_TEST_LOCALES, "07.03.1996", "25.12.26"},
                      // Without the locale on the system, or with the C locale: the language's form.
                      LocaleCase{"", "de_DE.UTF-8", kNoLocales, "03-07-1996", "12-25-26"},
                      LocaleCase{"de", "de_DE.UTF-8", kNoLocales, "07.03.1996", "25.12.26"},
                      LocaleCase{"fr", "en_US.UTF-8", kNoLocales, "07/03/1996", "25/12/26"},
                      LocaleCase{"es", "en_US.UTF-8", kNoLocales, "07/03/1996", "25/12/26"},
                      LocaleCase{"de", "C.UTF-8", ZENDRIX_TEST_LOCALES, "07.03.1996", "25.12.26"},
                      LocaleCase{"", "POSIX", ZENDRIX_TEST_LOCALES, "03-07-1996", "12-25-26"}),
    [](const ::testing::TestParamInfo<LocaleCase>& test) {
        const LocaleCase& c = test.param;
        std::string name = std::string(*c.language ? c.language : "en") + "_" + c.dateLocale +
                           (std::string_view(c.locales) == kNoLocales ? "_missing" : "");
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// The language of a locale the system has not generated still chooses the texts, as it chooses Qt's
// own; LANGUAGE, where it names one, still comes first.
struct MissingLocaleCase {
    const char* variable;  // the one that names the locale
    const char* locale;
    const char* language;  // LANGUAGE; unset when null
    const char* locales;   // the folder of locales
    const char* chosen;    // as the catalogue in use names it
};

class LanguageWithoutItsLocale : public ::testing::TestWithParam<MissingLocaleCase> {
protected:
    void SetUp() override {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(variable);
        ::setenv(GetParam().variable, GetParam().locale, 1);
        ::setenv("LOCPATH", GetParam().locales, 1);
        if (GetParam().language == nullptr) {
            ::unsetenv("LANGUAGE");
        } else {
            ::setenv("LANGUAGE", GetParam().language, 1);
        }
        text::UseSystemLanguage(ZENDRIX_LOCALE_DIR);
    }
    void TearDown() override {
        for (const char* variable : {"LC_MESSAGES", "LANG", "LOCPATH"}) ::unsetenv(variable);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        UseLanguage("");
    }
};

TEST_P(LanguageWithoutItsLocale, ChoosesTheTexts) {
    EXPECT_EQ(text::Language(), GetParam().chosen);
    const std::string_view chosen = GetParam().chosen;
    EXPECT_EQ(std::string_view(text::kDeal), chosen == "de" ? "&Geben" : chosen == "fr" ? "&Distribuer" : "&Deal");
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, LanguageWithoutItsLocale,
    ::testing::Values(MissingLocaleCase{"LANG", "de_DE.UTF-8", nullptr, kNoLocales, "de"},
                      MissingLocaleCase{"LANG", "de_DE.UTF-8", "", kNoLocales, "de"},
                      MissingLocaleCase{"LC_MESSAGES", "fr_FR.UTF-8", nullptr, kNoLocales, "fr"},
                      MissingLocaleCase{"LC_ALL", "de_AT", nullptr, kNoLocales, "de"},
                      MissingLocaleCase{"LANG", "de_DE.UTF-8", "fr", kNoLocales, "fr"},
                      MissingLocaleCase{"LANG", "xx_YY.UTF-8", "xx:de", kNoLocales, "de"},
                      // Generated, the locale chooses as it always did.
                      MissingLocaleCase{"LANG", "de_DE.UTF-8", nullptr, ZENDRIX_TEST_LOCALES, "de"},
                      MissingLocaleCase{"LANG", "fr_FR.UTF-8", "de", ZENDRIX_TEST_LOCALES, "de"},
                      // English where the locale names none the game has, or a path.
                      MissingLocaleCase{"LANG", "xx_YY.UTF-8", nullptr, kNoLocales, ""},
                      MissingLocaleCase{"LANG", "C.UTF-8", "de", kNoLocales, "de"},
                      MissingLocaleCase{"LC_ALL", "C", "de", kNoLocales, ""},
                      MissingLocaleCase{"LANG", "../../locale/de", nullptr, kNoLocales, ""}),
    [](const ::testing::TestParamInfo<MissingLocaleCase>& test) {
        const MissingLocaleCase& c = test.param;
        std::string name = std::string(c.variable) + "_" + c.locale + "_" + (c.language ? c.language : "unset") +
                           (std::string_view(c.locales) == kNoLocales ? "_missing" : "_made");
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// The restore message and the top ten show the locale's form; the file keeps the dates as written.
class LocaleDateFiles : public LocaleDates {};

TEST_P(LocaleDateFiles, TheRestoredGameAndTheTopTenShowTheLocalesForm) {
    GameDriver d(game_test::Options() + game_test::ShapesSection(game_test::DistinctShapes()));
    PlayASaveAndAScore(d);
    d.host.messages.clear();
    d.game.LoadSavedGame();
    d.host.ReplyAll();
    ASSERT_FALSE(d.host.messages.empty());
    EXPECT_EQ(d.host.messages.back().text, text::GameRestored("03-07-1996", "14:05"));
    EXPECT_NE(d.host.messages.back().text.find(GetParam().savedDate), std::string::npos) << d.host.messages.back().text;
    EXPECT_EQ(d.profile.Read("Saved Game", "SDAT", 20), "03-07-1996");
    ScoresDialog dialog(d.game);
    const ScoreTable table = dialog.PrintScores(200, [](std::string_view text) { return 100.0 * static_cast<double>(text.size()); });
    EXPECT_TRUE(std::any_of(table.texts.begin(), table.texts.end(),
                            [](const PrintedText& printed) { return printed.text == GetParam().scoreDate; }));
    EXPECT_EQ(d.profile.Read("Scores", "Score01", 60), "00025400012960307JD");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LocaleDateFiles,
                         ::testing::Values(LocaleCase{"", "en_GB.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/96", "07/03/96"},
                                           LocaleCase{"de", "de_DE.UTF-8", ZENDRIX_TEST_LOCALES, "07.03.1996",
                                                      "07.03.96"},
                                           LocaleCase{"fr", "fr_FR.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/1996",
                                                      "07/03/96"},
                                           LocaleCase{"es", "es_ES.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/96",
                                                      "07/03/96"},
                                           LocaleCase{"it", "it_IT.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/1996",
                                                      "07/03/96"},
                                           LocaleCase{"pt_BR", "pt_BR.UTF-8", ZENDRIX_TEST_LOCALES, "07/03/1996",
                                                      "07/03/96"}));

// With no LANGUAGE, the locale that LANG names chooses the language, its region included.
class LanguageOfTheLocale : public ::testing::TestWithParam<std::array<const char*, 3>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(std::string(ZENDRIX_TEST_LOCALES) + "/pt_BR.UTF-8"))
            << "the test's locales were not made (test_locales)";
        ::unsetenv("LC_ALL");
        ::setenv("LANG", GetParam()[0], 1);
        ::setenv("LOCPATH", ZENDRIX_TEST_LOCALES, 1);
        UseLanguage("");
    }
    void TearDown() override {
        ::setenv("LC_ALL", "C.UTF-8", 1);
        for (const char* variable : {"LANG", "LOCPATH"}) ::unsetenv(variable);
        UseLanguage("");
    }
};

TEST_P(LanguageOfTheLocale, TheLocaleChoosesTheTexts) {
    EXPECT_EQ(text::Language(), GetParam()[1]);
    EXPECT_EQ(std::string_view(text::kDeal), GetParam()[2]);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LanguageOfTheLocale,
                         ::testing::Values(std::array<const char*, 3>{"pt_BR.UTF-8", "pt_BR", "&Dar as cartas"},
                                           std::array<const char*, 3>{"de_DE.UTF-8", "de", "&Geben"},
                                           std::array<const char*, 3>{"fr_FR.UTF-8", "fr", "&Distribuer"}),
                         [](const ::testing::TestParamInfo<std::array<const char*, 3>>& test) {
                             return std::string(test.param[1]);
                         });

TEST(LanguageFiles, TheHelpIsTheLanguagesOwnWhereItHasOne) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zendrix_help_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"zendrix.HLP", "zendrix.de.HLP", "zendrix.fr_CA.HLP", "zendrix.pt_BR.HLP"}) {
        std::ofstream(folder / name) << name;
    }
    const std::filesystem::path english = folder / "zendrix.HLP";
    struct Case {
        const char* language;
        const char* file;
    };
    for (const Case& c : {Case{"", "zendrix.HLP"}, Case{"de", "zendrix.de.HLP"}, Case{"de_AT", "zendrix.de.HLP"},
                          Case{"fr", "zendrix.HLP"}, Case{"fr_CA", "zendrix.fr_CA.HLP"},
                          Case{"fr_CA@euro", "zendrix.fr_CA.HLP"}, Case{"it", "zendrix.HLP"},
                          Case{"pt_BR", "zendrix.pt_BR.HLP"}, Case{"pt", "zendrix.HLP"}}) {
        EXPECT_EQ(text::InLanguage(english, c.language), folder / c.file) << c.language;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zendrix
