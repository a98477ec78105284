// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help file and what it names, read as the help window shows them: with the settings file's
// guards (no open that can block, regular files only, a size limit each), only from the help
// file's own folder, and with the page's markup nested no deeper than the help view lays out at
// once. A named pipe, a device or a file of thousands of nested tables in the help's place can
// then neither freeze the window nor take the memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zendrix {

// Many times the shipped help and its pictures, and still read and laid out in a blink.
inline constexpr std::uintmax_t kHelpPageLimit = std::uintmax_t{1} << 20;
inline constexpr std::uintmax_t kHelpPictureLimit = std::uintmax_t{4} << 20;
// Deeper than any page needs (the shipped one nests 7 deep, one table).
inline constexpr int kHelpNestingLimit = 24;
// The view's layout time doubles with each table nested in a table beyond a handful.
inline constexpr int kHelpTableNestingLimit = 4;

// The page's text with its markup bounded (BoundNesting); nothing, with why in `problem` ("No such
// file or directory", "it is not a regular file", its size over the limit), when it cannot be read.
std::optional<std::string> ReadHelpPage(const std::filesystem::path& file, std::string& problem);

// A picture's (or a further page's) file, by the name the page gives it: nothing when the name
// leads outside `folder`, links followed, or names no file that may be read.
std::optional<std::string> ReadHelpResource(const std::filesystem::path& folder, std::string_view name,
                                            std::uintmax_t limit, std::string& problem);

// The markup with every element nested deeper than `depth` elements, and every table inside
// kHelpTableNestingLimit others, left out with all the markup inside it but its text and its empty
// elements (br, img, ...), so that the page keeps all its words and pictures. Comments,
// declarations and the contents of style, script and title pass as they are; the parts of tables
// and lists add no depth; what a closing tag or the next paragraph, list item or cell closes on
// the way is closed in so many words. Bounding the result again changes nothing.
std::string BoundNesting(std::string_view markup, int depth = kHelpNestingLimit);

}  // namespace zendrix
