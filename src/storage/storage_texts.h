// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reasons that the settings file, its copy and the saved game give for a failure, each a
// message of the catalogue (core/catalogue.h) that the player reads inside a game's message: a
// clause that another text takes in, such as "The game could not be saved.\r\n\r\n%1". Each is
// formatted where it is made; the language is chosen before any is made. The system's own error
// texts (std::generic_category) come translated from the C library. What only goes to the log
// stays English and outside the catalogue.

#include "core/catalogue.h"

namespace zendrix::text {

// ---- A write of the settings file -------------------------------------------------------------
// TRANSLATORS: a file (%1) and why it could not be written or read (%2).
inline constexpr Message kFileFailure = Tr("%1: %2");
inline constexpr Message kNotStorable = Tr("a name or value that the settings file cannot hold");
inline constexpr Message kLostParts =
    Tr("the file lost parts it had when the game read it and did not get them back (another program may be "
       "rewriting it); it was left as it is");
// TRANSLATORS: %1 the seconds a write waited, with one decimal ("2.0").
inline constexpr Message kKeptLocked = Tr("another copy of Zendrix kept the file locked for %1 seconds");
inline constexpr Message kNoMemoryToChange = Tr("not enough memory to change the file");
inline constexpr Message kReadOnly = Tr("the file is read only");
// TRANSLATORS: %1 the lock file's name, %2 why it cannot serve ("it is not a regular file").
inline constexpr Message kLockFileCannotServe = Tr("the lock file %1 cannot serve: %2");

// ---- What a settings file may be ----------------------------------------------------------------
inline constexpr Message kIsDirectory = Tr("it is a directory, not a regular file");
inline constexpr Message kNotRegularFile = Tr("it is not a regular file");

// ---- The user's copy of the settings ------------------------------------------------------------
// TRANSLATORS: %1 where the copy was to be, %2 why it could not be made.
inline constexpr Message kNoCopyAt = Tr("no copy of the settings could be made at %1: %2");
// TRANSLATORS: %1 why no copy could be made ("there is no configuration directory").
inline constexpr Message kNoCopy = Tr("no copy of the settings could be made: %1");
inline constexpr Message kShippedUnreadable = Tr("the settings file %1 cannot be read");
// TRANSLATORS: %1 the shipped settings file, %2 why ("it is not a regular file").
inline constexpr Message kShippedProblem = Tr("the settings file %1 cannot be read: %2");
inline constexpr Message kNoConfigDir = Tr("there is no configuration directory");
inline constexpr Message kNoHome = Tr("there is no home directory (HOME is not set)");
inline constexpr Message kHomeNotAbsolute = Tr("there is no usable home directory (HOME is not an absolute path)");

// ---- The saved game -------------------------------------------------------------------------------
// Why a saved game is refused: the load's message makes a sentence of it.
// TRANSLATORS: %1 a key of the saved game in the settings file (CSHP, U003, ...).
inline constexpr Message kMissingOrEmpty = Tr("%1 is missing or empty");
// TRANSLATORS: %1 a key of the saved game (UCNT, DCNT, ...), %2 the largest count.
inline constexpr Message kNotACount = Tr("%1 is not a count from 0 to %2");
// TRANSLATORS: %1 a key of the saved game that holds a card or the board (U002, CSHP, ...).
inline constexpr Message kCutShort = Tr("%1 is cut short");
// TRANSLATORS: %1 the key of the saved game's date, SDAT; the date's form stays as it is.
inline constexpr Message kNotADate = Tr("%1 is not a date written as 03-07-1996 (month, day, year)");
// TRANSLATORS: %1 the key of the saved game's time, STIM; the time's form stays as it is.
inline constexpr Message kNotATime = Tr("%1 is not a time written as 14:05:33 (hours, minutes, seconds)");
// TRANSLATORS: USED is the key that lists the shapes dealt; %1 the largest shape index.
inline constexpr Message kUsedIndexOutside = Tr("USED lists a shape index outside 0 to %1");
inline constexpr Message kPlayerHandEmpty = Tr("the player's hand is empty");
// TRANSLATORS: CSHP is the key that holds the figure on the board.
inline constexpr Message kBoardNoFigure = Tr("CSHP is no figure of five connected sticks on the board");
// TRANSLATORS: %1 the largest count a card counter may hold.
inline constexpr Message kCounterOutside = Tr("a card counter outside 0 to %1");

}  // namespace zendrix::text
