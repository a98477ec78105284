// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the player reads: messages, comment lines, captions, labels and the computer's
// remarks, each a message of the catalogue (core/catalogue.h) read in the chosen language. Texts
// that take values are functions that fill a whole sentence's placeholders. "&" marks a menu
// item's access letter. A new text is `inline constexpr Message kName = Tr("...");`.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "game/computer/computer_level.h"
#include "game/rules/board.h"

namespace zendrix::text {

inline constexpr Message kAppTitle = Tr("Zendrix");
// The window's title while the game is paused or the computer thinks: the desktop adds the
// program's name (" — Zendrix"), as it does to every title but the plain "Zendrix".
inline constexpr Message kPausedCaption = Tr("Paused");
inline constexpr Message kThinkingCaption = Tr("Thinking...");

// ---- Comment line ---------------------------------------------------------------------------
inline constexpr Message kDealWhenReady = Tr("Deal the cards when ready.");
inline constexpr Message kSelectOrMatch = Tr("Select a stick to move or match a shape.");
inline constexpr Message kMoveRedStick = Tr("Move the red stick to its new location.");
inline constexpr Message kMatchOrPass = Tr("Click on matching shape or PASS...");
// Why the red stick cannot go to the place chosen for it.
inline constexpr Message kPlaceTaken = Tr("That place is taken.");
inline constexpr Message kFigureFallsApart = Tr("There the figure would fall apart.");
inline constexpr Message kOffTheBoard = Tr("There the stick would leave the board.");
inline constexpr Message kMoveUndone = Tr("Last move undone.  Select a stick to move or match a shape.");
inline constexpr Message kNoMatch = Tr("Sorry, your shape doesn't match. Try again or PASS.");
inline constexpr Message kGoodWork = Tr("Good work!");
inline constexpr Message kPassed = Tr("You passed? So sorry...");
inline constexpr Message kPlayerWon = Tr("You're so good!");
inline constexpr Message kComputerWon = Tr("OH BABY! OH BABY!");
inline constexpr Message kThinking = Tr("Hmmm... I'm thinking.");
// A watched turn of the expert, whose search weighs whole turns and has no places to show.
inline constexpr Message kThinkingSearchNotShown = Tr("Hmmm... I'm thinking. (The Expert's search is not shown.)");
// A watched turn of the master: the turns weighed so far of all the rules allow it, and the
// other side's replies weighed against them; or that the rules leave it a single turn.
std::string MasterWeighs(int weighed, int turns, int replies);
inline constexpr Message kMasterHasOneTurn = Tr("Hmmm... I'm thinking. (The Master has only one turn to choose from.)");
// ---- Each computer's texts, in the order of its levels (kLevels) -------------------------------
struct LevelTexts {
    Message item;          // its item of the Computer menu
    Message itemNextDeal;  // the same while a game at another level runs: the choice holds from the next deal
    Message column;        // its column's heading in the statistics
    Message against;       // the result's line for a game against it
    // In the result, in place of the top ten's score entry, after a win against it; none for the
    // Standard computer, whose wins enter the top ten.
    Message beaten;
};
inline constexpr std::array<LevelTexts, kLevelCount> kLevelTexts{{
    {Tr("&Beginner"), Tr("&Beginner (from the next deal)"), Tr("Beginner"), Tr("Against the Beginner computer."),
     Tr("You beat the Beginner computer! Only wins against the Standard computer enter the top ten list.")},
    {Tr("&Standard"), Tr("&Standard (from the next deal)"), Tr("Standard"), Tr("Against the Standard computer."),
     Message()},
    {Tr("&Expert"), Tr("&Expert (from the next deal)"), Tr("Expert"), Tr("Against the Expert computer."),
     Tr("You beat the Expert computer! Only wins against the Standard computer enter the top ten list.")},
    {Tr("&Master"), Tr("&Master (from the next deal)"), Tr("Master"), Tr("Against the Master computer."),
     Tr("You beat the Master computer! Only wins against the Standard computer enter the top ten list.")},
}};
constexpr const LevelTexts& TextsOf(ComputerLevel level) { return kLevelTexts[LevelIndex(level)]; }


// ---- The computer's remarks -------------------------------------------------------------------
// After the computer played a card: whether it moved a stick for it.
std::string_view ComputerMatched(bool movedStick);
inline constexpr Message kCouldNotMatch = Tr("I couldn't match a shape. ");
inline constexpr Message kTookACard = Tr("I couldn't match a shape, so I took a card. ");
// What the computer says after taking a card, holding this many.
std::string_view Taunt(int cards);
// The remark, the taunt and the call to the player's turn.
std::string ComputerTookCard(std::string_view remark, std::string_view taunt);

// ---- The hint ----------------------------------------------------------------------------------
// Cards are named by their place in the hand from 0, which is the card row's (0 to 9). The steps
// are a mirror image (or none) and then quarter turns as Rotate turns them (0 to 3).
// "Move the marked stick, then mirror the figure top to bottom, then turn it half round: it shows
// your third card.", or without steps "Move the marked stick: the figure then shows your first card."
std::string HintMoveStick(std::optional<Mirror> mirror, int quarterTurns, int card);
// "Turn the figure a quarter clockwise: it shows your third card.", or without steps "The figure
// shows your first card as it stands."; after "No stick needs to move. " when the player may
// still move one.
std::string HintWithoutMove(std::optional<Mirror> mirror, int quarterTurns, int card, bool mayMoveStick);
inline constexpr Message kHintFindsNoMove =
    Tr("No one-stick move makes the figure show any of your cards. PASS after a move draws a card.");
// A figure against an edge of the board, where a one-stick move shows a card only after a press or two.
inline constexpr Message kHintRotateFirst = Tr(
    // TRANSLATORS: Rotate is the caption of the button that turns the figure.
    "Press Rotate first: the figure comes away from the board's edge, and the hint then marks the stick to move.");
inline constexpr Message kHintFindsNoTurn =
    Tr("No turn or mirror image of the figure shows any of your cards. PASS draws a card; UNDO takes your move back.");

// ---- The winner's banner ----------------------------------------------------------------------
inline constexpr Message kPlayerBanner = Tr("YOU WIN!");
inline constexpr Message kComputerBanner = Tr("I WIN!");

// ---- Messages ---------------------------------------------------------------------------------
inline constexpr Message kShapeTableInvalid = Tr("Cannot continue. Shape table is invalid");
inline constexpr Message kEndGame = Tr("End the current game?");
inline constexpr Message kTimeLimitExpired =
    Tr("Sorry. The time limit has expired.\nYou get an extra card, and\nnow it's my turn to play.", LineBreak::kCrLf);
inline constexpr Message kComputerHasNoCards = Tr("Computer has no cards");
inline constexpr Message kPlayerHasNoCards = Tr("You have no cards");
inline constexpr Message kNothingToSave = Tr("Nothing to save!");
// A failed write names the file and why ("<file>: <reason>").
std::string SaveFailed(std::string_view failure);
// An option the player changed holds for this run, though the file did not take it.
std::string SettingNotWritten(std::string_view failure);
std::string ScoreNotRecorded(std::string_view failure);
// Told once at start-up when the settings file may only be read.
std::string SettingsReadOnly(std::string_view file, std::string_view reason);
// The start-up cannot read the file the shapes come from.
std::string SettingsUnreadable(std::string_view file, std::string_view reason);
// Asked before the first hint of a game: against the Standard computer, whose wins enter the top
// ten, the warning, then the question; against the others a question of its own.
inline constexpr Message kHintLeavesTopTen = Tr("A game you win after taking a hint does not enter the top ten list.");
inline constexpr Message kShowHintQuestion = Tr("Do you want to see the hint?");
inline constexpr Message kShowHintAlone = Tr("Do you want to see a hint?");
std::string AskBeforeHint(ComputerLevel level);
inline constexpr Message kGameSaved = Tr("The current game has been saved.");
// "Error in attempting to load the saved game." CR LF, the reason as a sentence ("The figure on
// the board is missing."), CR LF twice and "Click OK to start a new game."
std::string LoadFailed(std::string_view reason);
// The same error and reason while a game is in progress, which goes on.
std::string LoadRefused(std::string_view reason);
inline constexpr Message kHelpFailed = Tr("Error executing WINHELP!");
// kHelpFailed, and below it why when that is known ("<file>: <reason>").
std::string HelpFailed(std::string_view problem);
inline constexpr Message kInvalidTimer = Tr("Invalid timer value. Must be 0 thru 3600");
inline constexpr Message kInvalidDealNumber = Tr("Invalid deal number. Must be a whole number from 1 thru 99999999");
// A deal refused because the table cannot give a starting figure and five cards to each side.
std::string TooFewShapes(int shapes, int needed);
// "The game from 03-07-1996 at 14:05" CR LF "has been successfully restored.", the date and time
// as the saved game keeps them, shown in the language's form.
std::string GameRestored(std::string_view date, std::string_view time);
// A date as the files keep it, "mm-dd-yyyy" or "mm-dd-yy", in the form of the system's locale for
// dates where it has one ("07/03/1996" for en_GB), else in the language's order ("07.03.1996");
// a text of any other form as it is.
std::string ShownDate(std::string_view stored);
// A time of day as the files keep it, "hh:mm", in the language's form ("14h05"); else as it is.
std::string ShownTime(std::string_view stored);
// The text's characters in UTF-8, each a string of its bytes, the first `most` of them.
std::vector<std::string> Characters(std::string_view text, std::size_t most);
// The banner's letters, one a card, the first `most` of them: a no-break space, which sets
// punctuation apart in some languages ("GAGNÉ !"), would show as a blank card, so it is left out.
std::vector<std::string> BannerLetters(std::string_view banner, std::size_t most);
// A number grouped by thousands with commas ("20,397,520") grouped as the language groups it
// ("20.397.520"); any other text as it is.
std::string ShownNumber(std::string_view grouped);
// "Sorry.  Your score of 254 seconds and 12 matches doesn't qualify for entry into the sacred list."
std::string ScoreDoesNotQualify(int32_t elapsedSeconds, int32_t shapesMatched);

// ---- Why a saved game's cards are refused ------------------------------------------------------
// The load's message makes a sentence of each, as of the saved game's own reasons.
// TRANSLATORS: %1 a card of a hand ("a card of your hand", "a card of the computer's hand").
inline constexpr Message kCardNotInTable = Tr("%1 is no shape of the shape table");
// TRANSLATORS: %1 a card of a hand; its shape is held by another card as well.
inline constexpr Message kCardHeldTwice = Tr("%1 is held twice");
// TRANSLATORS: %1 a card of a hand.
inline constexpr Message kCardNotDealt = Tr("%1 is a shape that was never dealt");
inline constexpr Message kDeckDoesNotAddUp = Tr("the cards in the deck do not add up with the shapes left to deal");
inline constexpr Message kDiscardsDoNotAddUp = Tr("the discards do not add up with the cards dealt and held");

// ---- Labels -----------------------------------------------------------------------------------
inline constexpr Message kNoTimeLimitYet = Tr("Timer = None");
inline constexpr Message kUntimedGame = Tr("Untimed Game");
std::string TimeLimitLabel(int32_t seconds);  // "Timer=60"
// Figures only: the same in every language.
inline constexpr std::string_view kClockAtZero = "00:00:00";
inline constexpr std::string_view kClockAfterGame = "00.00.00";
inline constexpr Message kFlips = Tr("Flips");
inline constexpr Message kRotations = Tr("Rotations");
inline constexpr Message kPlacements = Tr("Moves");
inline constexpr Message kCounterBeforeWatch = Tr("test");
inline constexpr Message kCardsHeading = Tr("Cards:");
inline constexpr Message kInDeck = Tr("In deck...........");
inline constexpr Message kYourHand = Tr("Your hand.......");
inline constexpr Message kMyHand = Tr("My hand.........");
inline constexpr Message kDiscards = Tr("Discards.............");
inline constexpr Message kDealPrompt = Tr("Click on Game/Deal to start the game");
// Under the counters: the number the game on the table was dealt from.
// TRANSLATORS: %1 the deal's number, up to eight digits.
inline constexpr Message kDealLabel = Tr("Deal %1");
// TRANSLATORS: %1 the deal's number, the date as yyyymmdd (20270103).
inline constexpr Message kTodaysDealLabel = Tr("Today's deal %1");
inline constexpr Message kEnterInitials = Tr("Enter your initials");
// The headings of the top-ten table: two lines over the columns.
inline constexpr Message kSecondsHeading = Tr("Seconds");
inline constexpr Message kShapesHeading = Tr("Shapes");
inline constexpr Message kWhoHeading = Tr("Who");
inline constexpr Message kElapsedHeading = Tr("Elapsed");
inline constexpr Message kMatchedHeading = Tr("Matched");
inline constexpr Message kDateHeading = Tr("  Date  ");

// ---- Buttons ----------------------------------------------------------------------------------
inline constexpr Message kRotate = Tr("Rotate");
// Beside an arrow that says which way the figure turns over.
inline constexpr Message kMirrorLeftRight = Tr("H-flip");
inline constexpr Message kMirrorTopBottom = Tr("V-flip");
inline constexpr Message kPass = Tr("PASS");
inline constexpr Message kUndo = Tr("UNDO");
// The buttons' tooltips; the window adds each button's key.
inline constexpr Message kRotateTip = Tr("Turn the figure a quarter turn clockwise");
inline constexpr Message kMirrorLeftRightTip = Tr("Mirror the figure left to right");
inline constexpr Message kMirrorTopBottomTip = Tr("Mirror the figure top to bottom");
inline constexpr Message kPassTip = Tr("After your stick move: take a card and let the computer play");
inline constexpr Message kUndoTip = Tr("Take your stick move back");

// ---- Menus ------------------------------------------------------------------------------------
inline constexpr Message kGameMenu = Tr("&Game");
inline constexpr Message kDeal = Tr("&Deal");
inline constexpr Message kPlayDealNumber = Tr("Play deal &number...");
inline constexpr Message kTodaysDeal = Tr("T&oday's deal");
inline constexpr Message kPause = Tr("&Pause");
inline constexpr Message kResume = Tr("&Resume");
inline constexpr Message kHint = Tr("&Hint");
inline constexpr Message kLoadGame = Tr("&Load saved game");
inline constexpr Message kSaveGame = Tr("&Save current game");
inline constexpr Message kExit = Tr("E&xit");
inline constexpr Message kOptionsMenu = Tr("&Options");
inline constexpr Message kConfirmEnd = Tr("Confirm &early game end");
inline constexpr Message kSetTimer = Tr("Set game &timer...");
inline constexpr Message kShowComputerCards = Tr("Computer's &cards");
inline constexpr Message kShowPlayerCards = Tr("&Your Cards");
inline constexpr Message kLastMove = Tr("Computer's last &move...");
inline constexpr Message kWatch = Tr("&Watch computer think");
inline constexpr Message kMotion = Tr("Moti&on");
inline constexpr Message kSounds = Tr("Sou&nds");
inline constexpr Message kTopTen = Tr("Top ten &scores...");
inline constexpr Message kComputerMenu = Tr("Com&puter");
inline constexpr Message kAppearanceMenu = Tr("&Appearance");
// The items of Options / Appearance, in the order of the option's words.
inline constexpr Message kAppearanceItems[] = {Tr("&Classic"), Tr("&Light"), Tr("&Dark"), Tr("&Follow the desktop")};
inline constexpr Message kHelpMenu = Tr("&Help");
inline constexpr Message kRules = Tr("&Rules");
inline constexpr Message kAbout = Tr("&About...");
inline constexpr Message kDebugMenu = Tr("&Debug");
inline constexpr Message kAnalyze = Tr("Analyze shape input");
inline constexpr Message kRecord = Tr("Record shapes");
inline constexpr Message kRestart = Tr("Restart Program");

// ---- Dialogs and windows -------------------------------------------------------------------------
inline constexpr Message kOk = Tr("OK");
inline constexpr Message kCancel = Tr("Cancel");
// A button's tooltip with its keys: "Take your stick move back (Ctrl+Z, Backspace)".
inline constexpr Message kTipWithKeys = Tr("%1 (%2)");
inline constexpr Message kTimerTitle = Tr("Game Timer Setting");
inline constexpr Message kTimerExplained =
    Tr("Change time limit for plays.  A value of zero means no timing will be performed.  "
       "Any other value up to 3600 seconds (1 hour) may be entered.");
inline constexpr Message kNewTimerValue = Tr("New value (in seconds)");
inline constexpr Message kDealNumberTitle = Tr("Play Deal Number");
inline constexpr Message kDealNumberExplained =
    Tr("Every deal has a number from 1 to 99999999. The same number deals the same starting figure, "
       "the same hands and the same deck, on every computer: play a deal again, or the deal a friend played.");
inline constexpr Message kDealNumberCaption = Tr("Deal &number");
inline constexpr Message kLastMoveTitle = Tr("Computer's Last Move");
inline constexpr Message kBeforeMove = Tr("Before... ");
inline constexpr Message kAfterMove = Tr("After...");
inline constexpr Message kTopTenTitle = Tr("Top Ten");
// In place of the table while the list holds no score.
inline constexpr Message kNoScoresYet = Tr("There are no scores yet: a win against the Standard computer without a hint enters the list.");
// In its place while the first score of the list waits for its initials.
inline constexpr Message kFirstScore = Tr("Yours is the first score of the list.");
inline constexpr Message kTopTenExplained =
    Tr("The lower the elapsed time and the higher the number of shapes, the better.  "
       "An elapsed time of zero indicates that the game was not timed.");
// The desktop adds " — Zendrix", the program's name, to a title that does not end in it.
inline constexpr Message kHelpTitle = Tr("Help");
inline constexpr Message kSplashVersion = Tr("Version ");
// The About box: its title, the program's name and version, then four rows of the system's facts.
inline constexpr Message kAboutTitle = Tr("About Zendrix");
std::string AboutName(std::string_view version);  // "Zendrix -- Version 2.0a"
inline constexpr Message kSystemRow = Tr("Operating system . . .");
inline constexpr Message kWindowSystemRow = Tr("Window system . . .");
// The window system and the Qt version the game runs on: "X11, Qt 6.4.2".
inline constexpr Message kWindowSystemWithQt = Tr("%1, Qt %2");
inline constexpr Message kFreeMemoryRow = Tr("Free memory . . .");
inline constexpr Message kProcessorRow = Tr("Processor . . .");
// Free memory in kilobytes as the About box groups them: "1,234 KB", " KB" for none.
std::string Kilobytes(std::string_view grouped);
inline constexpr Message kNoFormLoadedTitle = Tr("No Form Loaded");
inline constexpr Message kNoFormLoaded =
    Tr("There is no loaded form.  To register your app with CTL3D there must be at least one loaded form.  "
       "\n\nUse the Load statement to load a form, use Ctl3D_Start, then unload the form.",
       LineBreak::kCr);

// ---- The help window ---------------------------------------------------------------------------
inline constexpr Message kHelpFind = Tr("Find:");
inline constexpr Message kHelpNotFound = Tr("Not found");

// ---- The command line ------------------------------------------------------------------------
inline constexpr Message kUsage = Tr("Usage: zendrix [OPTION]...");
inline constexpr Message kCommandLineSummary =
    Tr("A puzzle game: move five sticks to match your cards before the computer does.");
// TRANSLATORS: the name of an option's value, as in "--settings FILE"; the options' texts name it.
inline constexpr Message kFileValue = Tr("FILE");
inline constexpr Message kSettingsOptionHelp = Tr("Use FILE as the settings file.");
inline constexpr Message kCheckSettingsOptionHelp =
    Tr("Tell what the game makes of the settings file FILE (its shapes, saved game, top ten and options) and exit: "
       "status 0 when the game would start on it, 1 otherwise.");
inline constexpr Message kQuitAfterStartupOptionHelp =
    Tr("Start up, print messages instead of showing them, and quit once the main window is shown; exit "
       "status 1 when the start-up failed.");
inline constexpr Message kHelpOptionHelp = Tr("Show this help and exit.");
inline constexpr Message kVersionOptionHelp = Tr("Show the version and exit.");
inline constexpr Message kQtOptionsHelp =
    Tr("Qt's own options (-platform, -display, -style and others) are taken as well.");
// "zendrix: unknown option '--frobnicate'"
std::string UnknownOption(std::string_view option);
// "zendrix: the option '--settings' needs a value"
std::string OptionNeedsValue(std::string_view option);
// "zendrix: the option '--help' takes no value"
std::string OptionTakesNoValue(std::string_view option);
// "zendrix: unexpected argument 'file.INI'"
std::string UnexpectedArgument(std::string_view argument);
inline constexpr Message kTryHelp = Tr("Try 'zendrix --help' for more information.");

// ---- The settings check (--check-settings): one line each, without its line break ---------------
// TRANSLATORS: %1 the settings file, %2 why it cannot be read.
inline constexpr Message kCheckFileProblem = Tr("shapes: none: %1: %2");
inline constexpr Message kCheckFileUnreadable = Tr("shapes: none: %1 cannot be read");
std::string CheckShapesValid(int shapes);  // "shapes: 13 valid"
// TRANSLATORS: S001 is the key of the first shape in the settings file.
inline constexpr Message kCheckNoValidShapes =
    Tr("shapes: none valid: S001 is missing or not a shape record of 84 characters");
inline constexpr Message kCheckNoSavedGame = Tr("saved game: none");
inline constexpr Message kCheckSavedGameValid = Tr("saved game: valid");
// TRANSLATORS: %1 why the load would refuse the saved game ("card U002 is held twice").
inline constexpr Message kCheckSavedGameRefused = Tr("saved game: refused: %1");
std::string CheckTopTen(int entries, int ignored);  // "top ten: 2 entries, 1 ignored"
// TRANSLATORS: %1 each option as "Timer=20 Debug=No ...", with the keys and values as the settings
// file names them.
inline constexpr Message kCheckOptions = Tr("options: %1");
// TRANSLATORS: %1 a computer level (standard); %2 every count as the settings file holds it
// ("played=12 won=5 lost=6 ..."), in the file's own words.
inline constexpr Message kCheckStatistics = Tr("statistics %1: %2");
// TRANSLATORS: %1 every count of today's deals as the settings file holds it ("days_played=9
// days_won=6 ..."), in the file's own words.
inline constexpr Message kCheckTodaysDeal = Tr("today's deal: %1");

}  // namespace zendrix::text
