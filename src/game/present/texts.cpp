// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/texts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text.h"

namespace zendrix::text {

// Builds the sentences the game shows or prints: remarks during play, hints, failure messages,
// restored dates and numbers, and command-line replies. Most functions pick a catalogue message
// and let Format put the arguments into its numbered placeholders, so a translation may reorder
// them. Hints are put together from step tables and card names. Stored dates, times and grouped
// numbers first pass through DigitFields, and a text that does not fit the expected form is given
// back unchanged. The functions keep no state between calls.
std::string_view ComputerMatched(bool movedStick) {
    if (movedStick) return Tr("Yes! I matched a shape after I moved a stick.   Select a stick to move or match a shape.");
    return Tr("Yes! I matched a shape without moving a stick!   Select a stick to move or match a shape.");
}

std::string_view Taunt(int cards) {
    struct Row {
        int fewest, most;
        Message taunt;
    };
    // The ranges join without gaps from 1 to 28, and the first match wins. The row for 4 and 5
    // holds an empty message, so those counts get no taunt at all.
    static constexpr std::array<Row, 10> kTaunts{{
        {1, 3, Tr("I'm getting better at this.")},
        {4, 5, Message()},
        {6, 7, Tr("I think my glasses are fogged up.")},
        {8, 9, Tr("I'm not really very good at this for a computer.")},
        {10, 12, Tr("I think some of my bits have bitten the dust.")},
        {13, 15, Tr("I stink at this game!")},
        {16, 18, Tr("It's time I buckle down.")},
        {19, 20, Tr("Excuse me. I think I hear my mother calling.")},
        {21, 23, Tr("I'm coming, Mom!")},
        {24, 28, Tr("I think it's past my bedtime.")},
    }};
    for (const Row& row : kTaunts) {
        if (cards >= row.fewest && cards <= row.most) return row.taunt;
    }
    // Reached by counts above 28, and by counts below 1 as well.
    return Tr("Have you ever heard of computer suicide?");
}

std::string ComputerTookCard(std::string_view remark, std::string_view taunt) {
    // No blank stands between %1 and %2, so the separation has to come with the remark or the
    // taunt. With an empty taunt the remark runs straight on to " Select a stick".
    return Format(Tr("%1%2 Select a stick to move or match a shape."), {remark, taunt});
}

namespace {

// The steps of a hint, by mirror image (none, top to bottom, left to right) and quarter turns.
using StepTable = std::array<std::array<Message, 4>, 3>;

// As a sentence goes on after "Move the marked stick, then ".
constexpr StepTable kStepsWithin{{
    {Message(), Tr("turn the figure a quarter clockwise"), Tr("turn the figure half round"),
     Tr("turn the figure three quarters clockwise")},
    {Tr("mirror the figure top to bottom"), Tr("mirror the figure top to bottom, then turn it a quarter clockwise"),
     Tr("mirror the figure top to bottom, then turn it half round"),
     Tr("mirror the figure top to bottom, then turn it three quarters clockwise")},
    {Tr("mirror the figure left to right"), Tr("mirror the figure left to right, then turn it a quarter clockwise"),
     Tr("mirror the figure left to right, then turn it half round"),
     Tr("mirror the figure left to right, then turn it three quarters clockwise")},
}};

// As a sentence begins with them.
constexpr StepTable kStepsFirst{{
    {Message(), Tr("Turn the figure a quarter clockwise"), Tr("Turn the figure half round"),
     Tr("Turn the figure three quarters clockwise")},
    {Tr("Mirror the figure top to bottom"), Tr("Mirror the figure top to bottom, then turn it a quarter clockwise"),
     Tr("Mirror the figure top to bottom, then turn it half round"),
     Tr("Mirror the figure top to bottom, then turn it three quarters clockwise")},
    {Tr("Mirror the figure left to right"), Tr("Mirror the figure left to right, then turn it a quarter clockwise"),
     Tr("Mirror the figure left to right, then turn it half round"),
     Tr("Mirror the figure left to right, then turn it three quarters clockwise")},
}};

std::string_view Steps(const StepTable& table, std::optional<Mirror> mirror, int quarterTurns) {
    // The rows follow the tables above: 0 for no mirror image, 1 for top to bottom, 2 for left to
    // right. quarterTurns is used as the column unchecked and must be 0 to 3. Row 0, column 0 is
    // the empty message by which callers see that no step is needed.
    const std::size_t row = !mirror ? 0 : *mirror == Mirror::TopBottom ? 1 : 2;
    return table[row][static_cast<std::size_t>(quarterTurns)];
}

std::string_view YourCard(int card) {
    static constexpr std::array<Message, 10> kCards{
        Tr("your first card"),   Tr("your second card"), Tr("your third card"), Tr("your fourth card"),
        Tr("your fifth card"),   Tr("your sixth card"),  Tr("your seventh card"), Tr("your eighth card"),
        Tr("your ninth card"),   Tr("your tenth card")};
    // The card counts from 0, so 2 gives "your third card"; it must lie in 0 to 9, as nothing
    // checks it here.
    return kCards[static_cast<std::size_t>(card)];
}

}  // namespace

std::string HintMoveStick(std::optional<Mirror> mirror, int quarterTurns, int card) {
    const std::string_view steps = Steps(kStepsWithin, mirror, quarterTurns);
    // Without steps the sentence needs another pattern, or it would read "then :". With a top to
    // bottom mirror, one quarter turn and card 2, the pattern below gives "Move the marked stick,
    // then mirror the figure top to bottom, then turn it a quarter clockwise: it shows your third
    // card."
    if (steps.empty()) return Format(Tr("Move the marked stick: the figure then shows %1."), {YourCard(card)});
    return Format(Tr("Move the marked stick, then %1: it shows %2."), {steps, YourCard(card)});
}

std::string HintWithoutMove(std::optional<Mirror> mirror, int quarterTurns, int card, bool mayMoveStick) {
    const std::string_view steps = Steps(kStepsFirst, mirror, quarterTurns);
    const std::string hint = steps.empty() ? Format(Tr("The figure shows %1 as it stands."), {YourCard(card)})
                                           : Format(Tr("%1: it shows %2."), {steps, YourCard(card)});
    // The remark that no stick needs to move is put in front only where moving one was open to the
    // player. The finished hint goes in as %1, which is why its steps come from the table with
    // capitals.
    return mayMoveStick ? Format(Tr("No stick needs to move. %1"), {hint}) : hint;
}

// The plural form is chosen by turns, the number that stands before the noun, and not by weighed
// or replies.
std::string MasterWeighs(int weighed, int turns, int replies) {
    // TRANSLATORS: %1 the turns weighed so far of the %2 the rules allow (always more than one);
    // %3 the other side's replies weighed against them so far.
    return Format(TrN("Hmmm... I'm thinking. (The Master has weighed %1 of its %2 turns against %3 replies you might make.)",
                      "Hmmm... I'm thinking. (The Master has weighed %1 of its %2 turns against %3 replies you might make.)",
                      turns),
                  {std::to_string(weighed), std::to_string(turns), std::to_string(replies)});
}

std::string TooFewShapes(int shapes, int needed) {
    // The English text says "shapes" for one as well; other languages may say it otherwise.
    return Format(TrN("The shape table holds %1 shapes. A game needs at least %2: a starting figure and five cards "
                      "for each side.",
                      "The shape table holds %1 shapes. A game needs at least %2: a starting figure and five cards "
                      "for each side.",
                      shapes),
                  {std::to_string(shapes), std::to_string(needed)});
}

// Catalogue texts write \n and pass LineBreak::kCrLf, while AskBeforeHint and HelpFailed, which
// join finished texts, add \r\n themselves.
std::string SaveFailed(std::string_view failure) {
    return Format(Tr("The game could not be saved.\n\n%1", LineBreak::kCrLf), {failure});
}

std::string AskBeforeHint(ComputerLevel level) {
    // Only the Standard level gets the warning about the top ten in front of the question; the
    // others get a text that stands alone.
    if (level != ComputerLevel::Standard) return std::string(kShowHintAlone);
    return std::string(kHintLeavesTopTen) + "\r\n\r\n" + std::string(kShowHintQuestion);
}

std::string SettingNotWritten(std::string_view failure) {
    return Format(Tr("The setting could not be stored in the settings file:\n%1\n\nIt holds until you exit the game.",
                     LineBreak::kCrLf),
                  {failure});
}

std::string ScoreNotRecorded(std::string_view failure) {
    return Format(Tr("Your score could not be entered into the top ten list:\n%1", LineBreak::kCrLf), {failure});
}

std::string HelpFailed(std::string_view problem) {
    std::string told(kHelpFailed);
    // Without a problem text the blank line is left out too, so the message does not end in empty
    // lines.
    if (!problem.empty()) told.append("\r\n\r\n").append(problem);
    return told;
}

std::string SettingsUnreadable(std::string_view file, std::string_view reason) {
    return Format(Tr("Cannot continue. The settings file cannot be read:\n\n%1: %2", LineBreak::kCrLf), {file, reason});
}

// The arguments go in as reason, then file, the reverse of the parameters, because the pattern
// names the reason first.
std::string SettingsReadOnly(std::string_view file, std::string_view reason) {
    return Format(Tr("Your options, saved game and scores cannot be kept: %1.\n\nThe game plays on with %2, read only.",
                     LineBreak::kCrLf),
                  {reason, file});
}

namespace {

std::string Sentence(std::string_view reason) {
    std::string sentence(reason);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which bytes above 127 can be where char is signed. "the file is empty"
    // becomes "The file is empty"; the full stop comes from the caller's pattern.
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence;
}

}  // namespace

std::string LoadFailed(std::string_view reason) {
    return Format(Tr("Error in attempting to load the saved game.\n%1.\n\nClick OK to start a new game.",
                     LineBreak::kCrLf),
                  {Sentence(reason)});
}

// Differs from LoadFailed in what follows: here the game in progress goes on, there a new one
// starts.
std::string LoadRefused(std::string_view reason) {
    return Format(Tr("Error in attempting to load the saved game.\n%1.\n\nThe current game goes on.", LineBreak::kCrLf),
                  {Sentence(reason)});
}

std::string GameRestored(std::string_view date, std::string_view time) {
    return Format(Tr("The game from %1 at %2\nhas been successfully restored.", LineBreak::kCrLf),
                  {ShownDate(date), ShownTime(time)});
}

namespace {

// The fields of a text split at each separator, or none when it has not exactly `count` of them,
// each a run of digits.
std::vector<std::string_view> DigitFields(std::string_view stored, char separator, std::size_t count) {
    std::vector<std::string_view> fields;
    // The test is <= so that a separator at the very end still yields one more, empty field, which
    // is then refused: "12-31-" reaches start 6 with size 6. An empty text is refused the same
    // way.
    for (std::size_t start = 0; start <= stored.size();) {
        // find gives npos after the last separator, and min turns that into the end of the text.
        const std::size_t end = std::min(stored.find(separator, start), stored.size());
        const std::string_view field = stored.substr(start, end - start);
        const bool digits = !field.empty() && std::all_of(field.begin(), field.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
        // A field found when count are already there means too many, so the whole text is refused
        // rather than cut short.
        if (!digits || fields.size() == count) return {};
        // The fields are views into the stored text and must not outlive it.
        fields.push_back(field);
        start = end + 1;
    }
    // The loop catches too many fields; too few show only here.
    if (fields.size() != count) return {};
    return fields;
}

}  // namespace

std::string ShownDate(std::string_view stored) {
    const std::vector<std::string_view> fields = DigitFields(stored, '-', 3);
    if (fields.empty()) return std::string(stored);
    // Up to four digits are safely within stoi's range; a longer run gives -1 instead of letting
    // stoi throw, and so fails the tests below.
    const auto number = [](std::string_view digits) { return digits.size() <= 4 ? std::stoi(std::string(digits)) : -1; };
    const int month = number(fields[0]), day = number(fields[1]), year = number(fields[2]);
    const bool twoDigitYear = fields[2].size() == 2;
    // The day is tested against 31 whatever the month. A date that fails, such as "13-01-2024", or
    // for which LocaleDate gives an empty text, falls through to the plain pattern with its digits
    // as stored.
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31 && (twoDigitYear || fields[2].size() == 4)) {
        if (std::string local = LocaleDate(year, month, day, twoDigitYear); !local.empty()) return local;
    }
    // TRANSLATORS: a date: %1 the month, %2 the day, %3 the year, each with its leading zeros.
    return Format(Tr("%1-%2-%3"), {fields[0], fields[1], fields[2]});
}

std::vector<std::string> Characters(std::string_view text, std::size_t most) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size() && characters.size() < most;) {
        // The first byte is taken without a test, so the loop moves on even when the text starts
        // with a stray continuation byte. The bytes 61 C3 A9 give two entries, of one and two
        // bytes.
        std::size_t end = i + 1;
        // The bytes that continue a character are 10xxxxxx.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        characters.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return characters;
}

std::vector<std::string> BannerLetters(std::string_view banner, std::size_t most) {
    // A text has no more characters than bytes, so this limit cuts nothing. The cut to most comes
    // after the no-break spaces are gone, so that they use up no places: A, no-break space, B, C
    // with most 3 gives A, B, C.
    std::vector<std::string> letters = Characters(banner, banner.size());
    std::erase_if(letters, [](const std::string& letter) { return letter == "\u00a0" || letter == "\u202f"; });
    if (letters.size() > most) letters.resize(most);
    return letters;
}

std::string ShownNumber(std::string_view grouped) {
    const auto commas = static_cast<std::size_t>(std::count(grouped.begin(), grouped.end(), ','));
    // Asking for one field more than there are commas makes the count fit by construction, so the
    // check is that each group is a run of digits. "1,,2" is refused; the length of a group is not
    // tested.
    const std::vector<std::string_view> groups = DigitFields(grouped, ',', commas + 1);
    if (groups.empty()) return std::string(grouped);
    // The number grows from the left, with the result so far as %1: "1,234,567" goes from "1" to
    // "1,234" to "1,234,567", with the catalogue's separator each time. A number without commas
    // skips the loop.
    std::string shown(groups.front());
    for (std::size_t i = 1; i < groups.size(); ++i) {
        // TRANSLATORS: a number's digits before a group of three (%1) and that group (%2).
        shown = Format(Tr("%1,%2"), {shown, groups[i]});
    }
    return shown;
}

std::string ShownTime(std::string_view stored) {
    // Just the form is checked, not the range of hours or minutes. "14:05:30" has three fields and
    // comes back as stored.
    const std::vector<std::string_view> fields = DigitFields(stored, ':', 2);
    if (fields.empty()) return std::string(stored);
    // TRANSLATORS: a time of day on the 24-hour clock: %1 the hour, %2 the minutes.
    return Format(Tr("%1:%2"), {fields[0], fields[1]});
}

std::string ScoreDoesNotQualify(int32_t elapsedSeconds, int32_t shapesMatched) {
    // The plural follows the shapes matched, not the seconds: in English, 1 gives "match" and 2
    // gives "matches".
    return Format(TrN("Sorry.  Your score of %1 seconds and %2 match doesn't qualify for entry into the sacred list.",
                      "Sorry.  Your score of %1 seconds and %2 matches doesn't qualify for entry into the sacred list.",
                      shapesMatched),
                  {std::to_string(elapsedSeconds), std::to_string(shapesMatched)});
}

std::string TimeLimitLabel(int32_t seconds) { return Format(Tr("Timer=%1"), {std::to_string(seconds)}); }

std::string AboutName(std::string_view version) { return Format(Tr("Zendrix -- Version %1"), {version}); }

// The number arrives with its digits already grouped; nothing is counted or converted here.
std::string Kilobytes(std::string_view grouped) { return Format(Tr("%1 KB"), {grouped}); }

// The arguments echoed as the terminal may show them: see Printable.
std::string UnknownOption(std::string_view option) {
    return Format(Tr("zendrix: unknown option '%1'"), {Printable(option)});
}

std::string OptionNeedsValue(std::string_view option) {
    return Format(Tr("zendrix: the option '%1' needs a value"), {Printable(option)});
}

std::string OptionTakesNoValue(std::string_view option) {
    return Format(Tr("zendrix: the option '%1' takes no value"), {option});
}

std::string UnexpectedArgument(std::string_view argument) {
    return Format(Tr("zendrix: unexpected argument '%1'"), {Printable(argument)});
}

std::string CheckShapesValid(int shapes) {
    return Format(TrN("shapes: %1 valid", "shapes: %1 valid", shapes), {std::to_string(shapes)});
}

// The plural form follows entries; ignored has no say in it.
std::string CheckTopTen(int entries, int ignored) {
    // The English text says "entries" for one as well.
    return Format(TrN("top ten: %1 entries, %2 ignored", "top ten: %1 entries, %2 ignored", entries),
                  {std::to_string(entries), std::to_string(ignored)});
}

}  // namespace zendrix::text
