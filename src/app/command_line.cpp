// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <array>
#include <optional>
#include <string_view>

#include "game/present/texts.h"
#include "ui/version.h"

namespace zendrix::app {

namespace {

// One option of the game: its name without the dashes, the name of its value (empty for none),
// its help text and what it sets.
struct Option {
    std::string_view name;
    text::Message valueName;
    // Kept as a Message, which looks up its translation when its text is asked for: the table is
    // built before main chooses the language.
    text::Message help;
    void (*apply)(CommandLine& line, std::string_view value);
};

const std::array<Option, 5> kOptions{{
    {"settings", text::kFileValue, text::kSettingsOptionHelp,
     [](CommandLine& line, std::string_view value) { line.settings = std::string(value); }},
    {"check-settings", text::kFileValue, text::kCheckSettingsOptionHelp,
     [](CommandLine& line, std::string_view value) {
         line.checkedSettings = std::string(value);
         // The last option to set the action wins: "--check-settings FILE --help" shows the help.
         line.action = CommandLine::Action::CheckSettings;
     }},
    {"quit-after-startup", {}, text::kQuitAfterStartupOptionHelp,
     [](CommandLine& line, std::string_view) { line.quitAfterStartup = true; }},
    {"help", {}, text::kHelpOptionHelp,
     [](CommandLine& line, std::string_view) { line.action = CommandLine::Action::ShowHelp; }},
    {"version", {}, text::kVersionOptionHelp,
     [](CommandLine& line, std::string_view) { line.action = CommandLine::Action::ShowVersion; }},
}};

// Qt's options, which QApplication takes out of argv itself (written -name or --name).
constexpr std::array<std::string_view, 13> kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
constexpr std::array<std::string_view, 2> kQtFlags{"reverse", "widgetcount"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view known : names) {
        if (known == name) return true;
    }
    return false;
}

bool TakesValue(const Option& option) { return !option.valueName.Text().empty(); }

// Matches the whole name, so abbreviations are not found. The pointer leads into the static table
// and stays valid; nullptr means no such option.
const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Starts from a fresh CommandLine, so nothing set by earlier arguments survives a refusal.
CommandLine Refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
}

// An option as written: "--name", "-name", "--name=value" or "-name=value".
struct Spelled {
    bool doubleDash;
    std::string_view name;
    // No value and an empty one differ: "--settings" leaves this unset, "--settings=" sets it to
    // an empty view.
    std::optional<std::string_view> joinedValue;
};

// Expects a leading dash, which ReadArgument has checked. Only the first '=' splits:
// "--settings=a=b" gives the name "settings" and the value "a=b". The views point into argv.
Spelled Spell(std::string_view argument) {
    Spelled spelled{argument.starts_with("--"), argument.substr(argument.starts_with("--") ? 2 : 1), std::nullopt};
    if (const std::size_t equals = spelled.name.find('='); equals != std::string_view::npos) {
        // Taken before the name is cut, because the value is still part of it.
        spelled.joinedValue = spelled.name.substr(equals + 1);
        spelled.name = spelled.name.substr(0, equals);
    }
    return spelled;
}

// Qt's option at argv[i]: passes over its value, which Qt reads.
bool SkipQtOption(int argc, const char* const* argv, int& i, const Spelled& spelled, CommandLine& line) {
    // The order of the tests matters: i moves only for an option that takes a value and has none
    // joined. For "-platform xcb" it ends on "xcb", and the loop in ParseCommandLine steps past
    // it.
    if (Holds(kQtOptionsWithValue, spelled.name) && !spelled.joinedValue && ++i >= argc) {
        line.problem = text::OptionNeedsValue(argv[i - 1]);
        return false;
    }
    return true;
}

bool ApplyOption(int argc, const char* const* argv, int& i, const Option& option, const Spelled& spelled,
                 CommandLine& line) {
    const std::string dashed = "--" + std::string(option.name);
    std::optional<std::string_view> value = spelled.joinedValue;
    if (!TakesValue(option) && value) {
        line.problem = text::OptionTakesNoValue(dashed);
        return false;
    }
    if (TakesValue(option) && !value) {
        if (++i >= argc) {
            line.problem = text::OptionNeedsValue(dashed);
            return false;
        }
        value = argv[i];
    }
    // "--settings=" or "--settings ''" names no file: the game would play on its default one.
    if (TakesValue(option) && value->empty()) {
        line.problem = text::OptionNeedsValue(dashed);
        return false;
    }
    option.apply(line, value.value_or(std::string_view()));
    return true;
}

// Reads argv[i] (and its value, moving i past it) into `line`; false with line.problem set when
// the argument is refused.
bool ReadArgument(int argc, const char* const* argv, int& i, CommandLine& line) {
    const std::string_view argument = argv[i];
    // Handled apart from the table, whose names are looked up only after a double dash.
    if (argument == "-h") {
        line.action = CommandLine::Action::ShowHelp;
        return true;
    }
    // An empty argument is refused here too, since it has no leading dash.
    if (!argument.starts_with('-') || argument == "-") {
        line.problem = text::UnexpectedArgument(argument);
        return false;
    }
    const Spelled spelled = Spell(argument);
    // Qt's names are tested first, so an option of the game with one of these names would never be
    // reached.
    if (Holds(kQtOptionsWithValue, spelled.name) || Holds(kQtFlags, spelled.name)) {
        return SkipQtOption(argc, argv, i, spelled, line);
    }
    const Option* option = spelled.doubleDash ? FindOption(spelled.name) : nullptr;
    if (option == nullptr) {
        line.problem = text::UnknownOption(argument);
        return false;
    }
    return ApplyOption(argc, argv, i, *option, spelled, line);
}

constexpr std::size_t kHelpColumn = 24;
constexpr std::size_t kLineWidth = 79;

// The columns a text takes on a terminal: one for each character.
std::size_t Columns(std::string_view text) { return text::Characters(text, text.size()).size(); }

// The text, from `column` on, in lines of at most kLineWidth columns, each after the first
// indented by `indent`.
std::string Wrapped(std::string_view text, std::size_t column, std::size_t indent) {
    std::string wrapped;
    bool lineHasWord = false;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        const std::size_t width = Columns(word);
        if (lineHasWord && column + 1 + width > kLineWidth) {
            wrapped += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (lineHasWord) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += width;
        lineHasWord = true;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return wrapped;
}

}  // namespace

// Reads from left to right, with the helpers moving i past the values they take. The first refusal
// decides the result, even after a --help that was already read.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--") {
            // The game takes no file or word of its own after the options.
            if (i + 1 < argc) return Refused(text::UnexpectedArgument(argv[i + 1]));
            break;
        }
        if (!ReadArgument(argc, argv, i, line)) return Refused(std::move(line.problem));
    }
    return line;
}

std::string HelpText() {
    std::string help = std::string(text::kUsage) + '\n' + Wrapped(text::kCommandLineSummary, 0, 0) + "\n\n";
    for (const Option& option : kOptions) {
        std::string names = "  ";
        if (option.name == "help") names += "-h, ";
        names += "--" + std::string(option.name);
        if (TakesValue(option)) names += " " + std::string(option.valueName);
        // Names that reach the help's column, as a language's longer value name may, stand alone.
        const std::size_t column = Columns(names);
        names += column < kHelpColumn ? std::string(kHelpColumn - column, ' ') : '\n' + std::string(kHelpColumn, ' ');
        help += names + Wrapped(option.help, kHelpColumn, kHelpColumn) + '\n';
    }
    return help + '\n' + Wrapped(text::kQtOptionsHelp, 0, 0) + '\n';
}

std::string VersionText() { return "zendrix " + std::string(ui::ProgramVersion) + '\n'; }

}  // namespace zendrix::app
