// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the player reads: messages, comment lines, captions, labels and the computer's
// remarks, in one place so that a translation replaces them here. Texts that take values are
// functions. "&" marks a menu item's access letter.

#include <cstdint>
#include <string>
#include <string_view>

namespace zendrix::text {

inline constexpr std::string_view kAppTitle = "Zendrix";
inline constexpr std::string_view kPausedCaption = " - Paused";
inline constexpr std::string_view kThinkingCaption = " - Thinking...";

// ---- Comment line ---------------------------------------------------------------------------
inline constexpr std::string_view kDealWhenReady = "Deal the cards when ready.";
inline constexpr std::string_view kSelectOrMatch = "Select a stick to move or match a shape.";
inline constexpr std::string_view kMoveRedStick = "Move the red stick to its new location.";
inline constexpr std::string_view kMatchOrPass = "Click on matching shape or PASS...";
inline constexpr std::string_view kMoveUndone = "Last move undone.  Select a stick to move or match a shape.";
inline constexpr std::string_view kNoMatch = "Sorry, your shape doesn't match. Try again or PASS.";
inline constexpr std::string_view kGoodWork = "Good work!";
inline constexpr std::string_view kPassed = "You passed? So sorry...";
inline constexpr std::string_view kPlayerWon = "You're so good!";
inline constexpr std::string_view kComputerWon = "OH BABY! OH BABY!";
inline constexpr std::string_view kThinking = "Hmmm... I'm thinking.";

// ---- The computer's remarks -------------------------------------------------------------------
inline constexpr std::string_view kMatchedWithoutMove = "without moving a stick! ";
inline constexpr std::string_view kMatchedAfterMove = "after I moved a stick. ";
inline constexpr std::string_view kCouldNotMatch = "I couldn't match a shape. ";
inline constexpr std::string_view kTookACard = "I couldn't match a shape, so I took a card. ";
// "Yes! I matched a shape " + how + "  Select a stick to move or match a shape."
std::string ComputerMatched(std::string_view how);
// What the computer says after taking a card, holding this many.
std::string_view Taunt(int cards);
// The remark, the taunt and the call to the player's turn.
std::string ComputerTookCard(std::string_view remark, std::string_view taunt);

// ---- The hint ----------------------------------------------------------------------------------
// Cards are named by their place in the hand from 0, which is the card row's (0 to 9).
inline constexpr std::string_view kMirrorTopBottomStep = "mirror the figure top to bottom";
inline constexpr std::string_view kMirrorLeftRightStep = "mirror the figure left to right";
// The quarter turns after a mirror step (empty for none), as Rotate turns: "" when there is
// nothing to do, "turn the figure a quarter clockwise", "mirror the figure top to bottom, then
// turn it half round".
std::string OrientationSteps(std::string_view mirrorStep, int quarterTurns);
// "Move the marked stick, then <steps>: it shows your third card."
std::string HintMoveStick(std::string_view steps, int card);
// "<Steps>: it shows your third card.", or without steps "The figure shows your first card as it stands."
std::string HintWithoutMove(std::string_view steps, int card);
inline constexpr std::string_view kNoStickNeedsToMove = "No stick needs to move. ";
inline constexpr std::string_view kHintFindsNoMove =
    "No one-stick move makes the figure show any of your cards. PASS after a move draws a card.";
inline constexpr std::string_view kHintFindsNoTurn =
    "No turn or mirror image of the figure shows any of your cards. PASS draws a card; UNDO takes your move back.";

// ---- The winner's banner ----------------------------------------------------------------------
inline constexpr std::string_view kPlayerBanner = "YOU WIN!";
inline constexpr std::string_view kComputerBanner = "I WIN!";

// ---- Messages ---------------------------------------------------------------------------------
inline constexpr std::string_view kShapeTableInvalid = "Cannot continue. Shape table is invalid";
inline constexpr std::string_view kEndGame = "End the current game?";
inline constexpr std::string_view kTimeLimitExpired =
    "Sorry. The time limit has expired.\r\nYou get an extra card, and\r\nnow it's my turn to play.";
inline constexpr std::string_view kComputerHasNoCards = "Computer has no cards";
inline constexpr std::string_view kPlayerHasNoCards = "You have no cards";
inline constexpr std::string_view kNothingToSave = "Nothing to save!";
inline constexpr std::string_view kSaveFailed = "The game could not be saved.";
// A failed write names the file and why ("<file>: <reason>").
std::string SaveFailed(std::string_view failure);
// An option the player changed holds for this run, though the file did not take it.
std::string SettingNotWritten(std::string_view failure);
std::string ScoreNotRecorded(std::string_view failure);
// Told once at start-up when the settings file may only be read.
std::string SettingsReadOnly(std::string_view file, std::string_view reason);
// Told at the first hint of a game.
inline constexpr std::string_view kHintLeavesTopTen = "A game you win after taking a hint does not enter the top ten list.";
inline constexpr std::string_view kGameSaved = "The current game has been saved.";
inline constexpr std::string_view kLoadFailed =
    "Error in attempting to load the saved game.\r\n\r\nClick OK to start a new game.";
inline constexpr std::string_view kHelpFailed = "Error executing WINHELP!";
inline constexpr std::string_view kInvalidTimer = "Invalid timer value. Must be 0 thru 3600";
// A deal refused because the table cannot give a starting figure and five cards to each side.
std::string TooFewShapes(int shapes, int needed);
// "The game from 03-07-1996 at 14:05" CR LF "has been successfully restored."
std::string GameRestored(std::string_view date, std::string_view time);
// "Sorry.  Your score of 254 seconds and 12 matches doesn't qualify for entry into the sacred list."
std::string ScoreDoesNotQualify(int32_t elapsedSeconds, int32_t shapesMatched);

// ---- Labels -----------------------------------------------------------------------------------
inline constexpr std::string_view kNoTimeLimitYet = "Timer = None";
inline constexpr std::string_view kUntimedGame = "Untimed Game";
std::string TimeLimitLabel(int32_t seconds);  // "Timer=60"
inline constexpr std::string_view kClockAtZero = "00:00:00";
inline constexpr std::string_view kClockAfterGame = "00.00.00";
inline constexpr std::string_view kFlips = "Flips";
inline constexpr std::string_view kRotations = "Rotations";
inline constexpr std::string_view kPlacements = "Moves";
inline constexpr std::string_view kCounterBeforeWatch = "test";
inline constexpr std::string_view kCardsHeading = "Cards:";
inline constexpr std::string_view kInDeck = "In deck...........";
inline constexpr std::string_view kYourHand = "Your hand.......";
inline constexpr std::string_view kMyHand = "My hand.........";
inline constexpr std::string_view kDiscards = "Discards.............";
inline constexpr std::string_view kDealPrompt = "Click on Game/Deal to start the game";
inline constexpr std::string_view kEnterInitials = "Enter your initials";
// The headings of the top-ten table: two lines over the columns.
inline constexpr std::string_view kSecondsHeading = "Seconds";
inline constexpr std::string_view kShapesHeading = "Shapes";
inline constexpr std::string_view kWhoHeading = "Who";
inline constexpr std::string_view kElapsedHeading = "Elapsed";
inline constexpr std::string_view kMatchedHeading = "Matched";
inline constexpr std::string_view kDateHeading = "  Date  ";

// ---- Buttons ----------------------------------------------------------------------------------
inline constexpr std::string_view kRotate = "Rotate";
inline constexpr std::string_view kMirrorLeftRight = "H-flip";
inline constexpr std::string_view kMirrorTopBottom = "V-flip";
inline constexpr std::string_view kPass = "PASS";
inline constexpr std::string_view kUndo = "UNDO";
// The buttons' tooltips; the window adds each button's key.
inline constexpr std::string_view kRotateTip = "Turn the figure a quarter turn clockwise";
inline constexpr std::string_view kMirrorLeftRightTip = "Mirror the figure left to right";
inline constexpr std::string_view kMirrorTopBottomTip = "Mirror the figure top to bottom";
inline constexpr std::string_view kPassTip = "After your stick move: take a card and let the computer play";
inline constexpr std::string_view kUndoTip = "Take your stick move back";

// ---- Menus ------------------------------------------------------------------------------------
inline constexpr std::string_view kGameMenu = "&Game";
inline constexpr std::string_view kDeal = "&Deal";
inline constexpr std::string_view kPause = "&Pause";
inline constexpr std::string_view kResume = "&Resume";
inline constexpr std::string_view kHint = "&Hint";
inline constexpr std::string_view kLoadGame = "&Load saved game";
inline constexpr std::string_view kSaveGame = "&Save current game";
inline constexpr std::string_view kExit = "E&xit";
inline constexpr std::string_view kOptionsMenu = "&Options";
inline constexpr std::string_view kConfirmEnd = "Confirm &early game end";
inline constexpr std::string_view kSetTimer = "Set game &timer...";
inline constexpr std::string_view kShowComputerCards = "Computer's &cards";
inline constexpr std::string_view kShowPlayerCards = "&Your Cards";
inline constexpr std::string_view kLastMove = "Computer's last &move...";
inline constexpr std::string_view kWatch = "&Watch computer think";
inline constexpr std::string_view kTopTen = "Top ten &scores...";
inline constexpr std::string_view kHelpMenu = "&Help";
inline constexpr std::string_view kRules = "&Rules";
inline constexpr std::string_view kAbout = "&About...";
inline constexpr std::string_view kDebugMenu = "&Debug";
inline constexpr std::string_view kAnalyze = "Analyze shape input";
inline constexpr std::string_view kRecord = "Record shapes";
inline constexpr std::string_view kRestart = "Restart Program";

// ---- The help window ---------------------------------------------------------------------------
inline constexpr std::string_view kHelpFind = "Find:";
inline constexpr std::string_view kHelpNotFound = "Not found";

// ---- The command line ------------------------------------------------------------------------
inline constexpr std::string_view kUsage = "Usage: zendrix [OPTION]...";
inline constexpr std::string_view kCommandLineSummary =
    "A puzzle game: move five sticks to match your cards before the computer does.";
inline constexpr std::string_view kSettingsOptionHelp = "Use FILE as the settings file.";
inline constexpr std::string_view kQuitAfterStartupOptionHelp =
    "Start up, print messages instead of showing them, and quit once the main window is shown; exit "
    "status 1 when the start-up failed.";
inline constexpr std::string_view kHelpOptionHelp = "Show this help and exit.";
inline constexpr std::string_view kVersionOptionHelp = "Show the version and exit.";
inline constexpr std::string_view kQtOptionsHelp =
    "Qt's own options (-platform, -display, -style and others) are taken as well.";
// "zendrix: unknown option '--frobnicate'"
std::string UnknownOption(std::string_view option);
// "zendrix: the option '--settings' needs a value"
std::string OptionNeedsValue(std::string_view option);
// "zendrix: the option '--help' takes no value"
std::string OptionTakesNoValue(std::string_view option);
// "zendrix: unexpected argument 'file.INI'"
std::string UnexpectedArgument(std::string_view argument);
inline constexpr std::string_view kTryHelp = "Try 'zendrix --help' for more information.";

}  // namespace zendrix::text
