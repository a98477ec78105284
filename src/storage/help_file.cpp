// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/help_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <vector>

#include "core/catalogue.h"
#include "storage/profile.h"

namespace zendrix {

namespace fs = std::filesystem;

namespace {

std::string TooLargeReason(std::uintmax_t size, std::uintmax_t limit) {
    // TRANSLATORS: %1 the help file's size in bytes, %2 the most the help shows.
    return text::Format(text::TrN("it is %1 byte, more than the %2 the help shows",
                                  "it is %1 bytes, more than the %2 the help shows", static_cast<long>(size)),
                        {std::to_string(size), std::to_string(limit)});
}

std::optional<std::string> ReadLimited(const fs::path& file, std::uintmax_t limit, std::string& problem) {
    return ReadGuardedFile(file, limit, [limit](std::uintmax_t size) { return TooLargeReason(size, limit); }, problem);
}

// ---- The markup ---------------------------------------------------------------------------------

constexpr std::array<std::string_view, 14> kVoidElements{"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                         "input", "link", "meta", "param", "source", "track", "wbr"};
// Their contents are text up to their closing tag, whatever it looks like.
constexpr std::array<std::string_view, 5> kRawTextElements{"script", "style", "textarea", "title", "xmp"};
// The parts of a table or list: they add no depth of their own.
constexpr std::array<std::string_view, 11> kPartElements{"caption", "colgroup", "dd", "dt",    "li", "tbody",
                                                         "td",      "tfoot",    "th", "thead", "tr"};
// Left open, each ends where the next of its kind starts.
constexpr std::array<std::string_view, 8> kSiblingElements{"dd", "dt", "li", "option", "p", "td", "th", "tr"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsNameByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_'; }

std::string LowerName(std::string_view markup, std::size_t at) {
    std::string name;
    while (at < markup.size() && IsNameByte(markup[at])) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(markup[at])));
        ++at;
    }
    return name;
}

// Where the tag that starts at `at` ends (one past its '>'), quoted attribute values included.
std::size_t TagEnd(std::string_view markup, std::size_t at) {
    char quote = 0;
    for (std::size_t i = at + 1; i < markup.size(); ++i) {
        const char c = markup[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return markup.size();
}

std::size_t FindFrom(std::string_view markup, std::string_view what, std::size_t at) {
    const std::size_t found = markup.find(what, at);
    return found == markup.npos ? markup.size() : found + what.size();
}

// Where the closing tag of a raw-text element starts, matched without regard to case.
std::size_t RawTextEnd(std::string_view markup, std::size_t at, std::string_view name) {
    for (std::size_t i = markup.find("</", at); i != markup.npos; i = markup.find("</", i + 2)) {
        if (LowerName(markup, i + 2) == name) return i;
    }
    return markup.size();
}

struct Open {
    std::string name;
    bool kept;
    bool deepens;  // kept, and counts towards the depth
};

// An element ends: it no longer counts, and when it was kept and `out` is given, it is closed there.
void Leave(const Open& element, int& deep, int& tables, std::string* out = nullptr) {
    if (element.deepens) --deep;
    if (element.kept && element.name == "table") --tables;
    if (element.kept && out != nullptr) out->append("</").append(element.name).append(">");
}

}  // namespace

std::string BoundNesting(std::string_view markup, int depth) {
    std::string out;
    out.reserve(markup.size());
    std::vector<Open> open;
    int deep = 0;    // the kept elements open that count
    int tables = 0;  // the kept tables open
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t lt = markup.find('<', at);
        if (lt == markup.npos) {
            out.append(markup.substr(at));
            break;
        }
        out.append(markup.substr(at, lt - at));
        const std::string_view rest = markup.substr(lt);
        if (rest.starts_with("<!--")) {
            at = FindFrom(markup, "-->", lt + 4);
            out.append(markup.substr(lt, at - lt));
            continue;
        }
        const bool closing = rest.starts_with("</");
        const std::string name = LowerName(markup, lt + (closing ? 2 : 1));
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            at = TagEnd(markup, lt);
            out.append(markup.substr(lt, at - lt));
            continue;
        }
        if (name.empty() && !closing) {
            // A '<' that starts no tag is text, and stays text whatever tag after it is left out.
            out.append("&lt;");
            at = lt + 1;
            continue;
        }
        at = TagEnd(markup, lt);
        const std::string_view tag = markup.substr(lt, at - lt);
        if (closing) {
            const auto match = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.name == name; });
            if (match == open.rend()) continue;  // closes nothing that is open
            // Whatever it closes on the way is closed in so many words, so that the page means
            // the same without the elements left out.
            for (auto it = open.rbegin(); it != match; ++it) Leave(*it, deep, tables, &out);
            Leave(*match, deep, tables);
            if (match->kept) out.append(tag);
            open.erase(match.base() - 1, open.end());
            continue;
        }
        if (IsOneOf(name, kVoidElements)) {
            out.append(tag);
            continue;
        }
        if (IsOneOf(name, kRawTextElements)) {
            const std::size_t closer = RawTextEnd(markup, at, name);
            const std::size_t end = closer == markup.size() ? closer : TagEnd(markup, closer);
            out.append(tag);
            out.append(markup.substr(at, end - at));
            at = end;
            continue;
        }
        if (!open.empty() && IsOneOf(name, kSiblingElements) && open.back().name == name) {
            Leave(open.back(), deep, tables, &out);
            open.pop_back();
        }
        const bool part = IsOneOf(name, kPartElements);
        const bool table = name == "table";
        // Inside an element left out, only text and empty elements stay.
        const bool keep = (open.empty() || open.back().kept) &&
                          (part || (deep < depth && (!table || tables < kHelpTableNestingLimit)));
        open.push_back({name, keep, keep && !part});
        if (keep) out.append(tag);
        if (open.back().deepens) ++deep;
        if (keep && table) ++tables;
    }
    return out;
}

std::optional<std::string> ReadHelpPage(const fs::path& file, std::string& problem) {
    std::optional<std::string> page = ReadLimited(file, kHelpPageLimit, problem);
    if (page) *page = BoundNesting(*page);
    return page;
}

std::optional<std::string> ReadHelpResource(const fs::path& folder, std::string_view name, std::uintmax_t limit,
                                            std::string& problem) {
    std::error_code error;
    const fs::path home = fs::weakly_canonical(folder, error);
    const fs::path file = error ? fs::path() : fs::weakly_canonical(home / fs::path(name).relative_path(), error);
    const auto [homeEnd, fileAt] = std::mismatch(home.begin(), home.end(), file.begin(), file.end());
    if (error || name.empty() || fs::path(name).is_absolute() || homeEnd != home.end() || fileAt == file.end()) {
        problem = "it lies outside the help's folder";  // for the log: a picture refused shows as missing
        return std::nullopt;
    }
    return ReadLimited(file, limit, problem);
}

}  // namespace zendrix
