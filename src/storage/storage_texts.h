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
// TRANSLATORS: %1 the shipped settings file, %2 why ("it is not a regular file").
inline constexpr Message kShippedProblem = Tr("the settings file %1 cannot be read: %2");
inline constexpr Message kNoConfigDir = Tr("there is no configuration directory");
inline constexpr Message kNoHome = Tr("there is no home directory (HOME is not set)");
inline constexpr Message kHomeNotAbsolute = Tr("there is no usable home directory (HOME is not an absolute path)");

// ---- The saved game -------------------------------------------------------------------------------
// Why a saved game is refused, in the player's words: the load's message makes a sentence of it.
// The file's keys go only to the log.
// The parts of a saved game that a reason names.
inline constexpr Message kPartYourCard = Tr("a card of your hand");
inline constexpr Message kPartComputersCard = Tr("a card of the computer's hand");
inline constexpr Message kPartBoardFigure = Tr("the figure on the board");
inline constexpr Message kPartDealtShapes = Tr("the list of the shapes dealt");
inline constexpr Message kPartCardCount = Tr("a card count");
inline constexpr Message kPartSaveTime = Tr("the date or time of the save");
// TRANSLATORS: %1 a part of the saved game ("a card of your hand", "the figure on the board", ...).
inline constexpr Message kPartMissing = Tr("%1 is missing");
// TRANSLATORS: %1 a card of a hand or the figure on the board.
inline constexpr Message kPartIncomplete = Tr("%1 is incomplete");
// TRANSLATORS: %1 the largest number of cards a hand may hold.
inline constexpr Message kCardCountOutside = Tr("a card count is not a number from 0 to %1");
inline constexpr Message kUnknownShapeDealt = Tr("the list of the shapes dealt names a shape the game does not have");
inline constexpr Message kPlayerHandEmpty = Tr("your hand is empty");
inline constexpr Message kBoardNoFigure = Tr("the sticks on the board do not form a figure of five connected sticks");
inline constexpr Message kSaveDateNotADate = Tr("the date of the save is no day of the calendar");
inline constexpr Message kSaveTimeNotATime = Tr("the time of the save is no time of day");
// TRANSLATORS: %1 the largest count a card counter may hold.
inline constexpr Message kCounterOutside = Tr("a card counter outside 0 to %1");

}  // namespace zendrix::text
