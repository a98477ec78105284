#pragma once
// All state of a game of Zendrix and every handler of the main window. The window shows this
// state and passes its events in; the outside world is reached only through the Host.

#include <array>
#include <cstdint>
#include <string>

#include "game/board.h"
#include "game/controls.h"
#include "core/figure.h"
#include "game/host.h"
#include "game/shapes.h"
#include "storage/profile.h"

namespace zendrix {

enum class MouseButton { Left, Right, Middle };

// Seconds as "hh:mm:ss", each part with at least two digits.
std::string ClockText(int32_t seconds);

class Game {
public:
    Game(Host& host, Profile& profile);
    // The shapes from another file than the rest: an installed game's shipped file, while the
    // options, the saved game and the scores live in the user's copy.
    Game(Host& host, Profile& profile, const Profile& shapeProfile);

    Host& host;
    Profile& profile;
    const Profile& shapeProfile;

    // ---- Start-up -------------------------------------------------------------------------
    bool StartupDeferred = false;
    void Form_Load();           // the start-up; returns at once while StartupDeferred is set
    void Timer3_Timer();        // the deferred start-up: runs Form_Load once, then shows the window
    bool WindowShown = false;   // the main window is visible (set by the deferred start-up)
    bool PromptShown = false;   // "Click on Game/Deal to start the game" is printed on the surface
    void ShowDealPrompt();

    // ---- Board and shapes -----------------------------------------------------------------
    Board board;
    ShapeTable shapes;
    OrientationSearch search;  // TrialFigure, ShapeMatched, MatchedCard, watch counters
    int ParadeShape = 0;
    void CenterFigure();       // does nothing while ComputerThinking
    void ShowNextShape();      // one step of the shape parade

    // ---- Player's move (stick selection, placement, undo) ---------------------------------
    bool GameInProgress = false;
    bool MayMoveStick = false;
    int SelectedStick = 0;  // 1-based, 0 = none
    int MovedStick = 0;     // 1-based, 0 = none
    int OldX1 = 0, OldX2 = 0, OldY1 = 0, OldY2 = 0;
    float TargetX1 = 0, TargetX2 = 0, TargetY1 = 0, TargetY2 = 0;
    Figure UndoFigure{};
    void Form_MouseDown(MouseButton button, float x, float y);  // twips of the client area
    void Button_Rotate_Click();
    void Button_HFlip_Click();
    void Button_VFlip_Click();
    void Button_Undo_Click();

    // ---- Deck, hands and discards ---------------------------------------------------------
    Hand PlayerHand{};
    Hand ComputerHand{};
    int16_t PlayerCardCount = 0;
    int16_t ComputerCardCount = 0;
    int16_t DeckCount = 0;
    int16_t DiscardCount = 0;
    std::array<bool, kShapeTableRows> ShapeUsed{};
    Colour SavedCardColour = 0;
    int RandomShapeIndex();  // (NumShapes - 1) x r, rounded
    void ClearDeal();
    void NewDeal();
    bool DrawCard(int slot, Hand& hand);  // false when no card went into the slot
    void ShowHand(int first, int count, const Hand& hand, char view);  // view 'U', 'C' or 'X'
    void ScaleCardShape(int card, const Hand& hand, int slot);
    void HighlightCard(int slot, int card, const Hand& hand);
    void RemoveCard(Hand& hand, int card);
    void HideCards();
    void Menu_SeeCards_Click();
    void ShowCounter(Label& label, int value);  // decimal with a leading blank for 0 and more

    // ---- Playing a card -------------------------------------------------------------------
    bool ShapeMatched = false;  // result of ShapeMatchesCard
    int32_t ShapesMatched = 0;
    void ShapeMatchesCard(const Hand& hand, int card);
    void CARD_Click(int index);
    // A played card or a pass ends the player's turn at once: while the rest of it lets events
    // run, no card, stick move, pass, undo or time-out can slip in; a selected stick is released.
    void EndPlayersTurn();

    // ---- Turn flow ------------------------------------------------------------------------
    int16_t Winner = 0;  // 0 none, 1 player, 2 computer
    bool ComputerWon = false;
    bool RestoringGame = false;
    std::string RestoreMessage;
    bool AutoPaused = false;
    std::string WinBanner;
    int16_t BannerBack = 0, BannerFore = 0, BannerPhase = 0;
    void Menu_Deal_Click();
    void Button_Pass_Click();
    bool ConfirmEndGame();
    void TogglePause();
    // The computer's turn stops the clock of a timed game with PauseClock, whether or not the
    // player had paused it, and hands back with ResumeClock and StartNewPlay.
    void PauseClock();   // idempotent; caption " - Thinking..." while Comment1 begins with "Hmmm"
    void ResumeClock();  // the paused clock of a timed game in progress goes on from PlayElapsed
    void Menu_Pause_Click() { TogglePause(); }
    void PlayerWins();
    void ComputerWins();
    void EndGameReset();
    void ShowWinBanner(int winner);
    void ShowWatchLabels(bool visible);    // the six labels of the watched computer turn
    void EnableTurnButtons(bool enabled);  // Rotate, H-flip and V-flip
    void Timer2_Timer() { ShowNextShape(); }
    void Timer4_Timer();

    // ---- Computer player ------------------------------------------------------------------
    bool ComputerThinking = false;
    Figure WorkFigure{};
    bool FallbackFound = false;
    int16_t FallbackStick = -1;
    Figure FallbackFigure{};
    int16_t PlacementsTried = 0;
    int32_t ThinkStart = 0, ThinkClockShown = 0;
    std::string SavedTimeText, MoveRemark, ComputerMessage, Taunt;
    std::array<Figure, 2> LastMoveFigures{};  // [0] before the turn, [1] after it
    int16_t LastMoveStick = -1;
    void ComputerTurn();
    // The search part of the turn: the board ends on the computer's move, centred, with
    // ShapeMatched, MatchedCard, LastMoveStick and LastMoveFigures set. No waits unwatched.
    void FindComputerMove();
    void SearchMoves();
    void ScanPlacements(int stick, int dx, int dy, const Bounds& box);  // one of a stick's two scans
    void TryPlacement(int stick);
    void ShowThinkingTime();

    // ---- Play clock -----------------------------------------------------------------------
    int32_t TimeLimit = 0;
    int32_t PlayStart = 0;
    int32_t PlayElapsed = 0;
    int32_t ElapsedSeconds = 0;
    int32_t WholeSeconds();  // the monotonic clock in whole seconds, rounded
    void StartNewPlay();     // the next play counts from zero: PlayStart = now, PlayElapsed = 0
    void Timer1_Timer();     // PlayClockTick
    void PlayClockTick();

    // ---- Options, menus and window --------------------------------------------------------
    bool WatchComputer = false;
    bool ScoreEntryPending = false;
    bool ProgramExiting = false;
    void ApplyOptions();  // LoadSettings and its effect on the controls
    void Menu_Game_Click();     // the Game menu opens
    void Menu_Options_Click();  // the Options menu opens
    void Menu_Help_Click();     // the Help menu opens
    void Menu_Confirm_Click();
    void Menu_Watch_Click();
    void Menu_SetTimer_Click() { ConfirmGuardedDialog(Dialog::Timer); }
    void Menu_SeeLastPlay_Click() { ConfirmGuardedDialog(Dialog::LastMove); }
    void Menu_SeeScores_Click() { ConfirmGuardedDialog(Dialog::Scores); }
    void Menu_About_Click() { ConfirmGuardedDialog(Dialog::About); }
    void Menu_Rules_Click();
    void Menu_Exit_Click();
    void Form_QueryUnload() { Menu_Exit_Click(); }  // the close request is turned into Exit
    void Form_Resize(bool minimized, bool normal);
    void ConfirmGuardedDialog(Dialog dialog);
    void ShowHelp(int command, long data);

    // ---- Saved game -----------------------------------------------------------------------
    void Menu_Save_Click();  // SaveGame
    void Menu_Load_Click();  // LoadGame
    void CheckSavedGame();

    // ---- Controls of the main window ------------------------------------------------------
    std::string Caption;
    Pointer MousePointer = Pointer::Normal;
    Label Comment1, TimeBox, TimeOutLabel;
    Label CardsRemaining, YourHandRemaining, MyHandRemaining, Discards;
    Label LabelRecording, LabelFlips, LabelRots, Label3, Label4, Label5;
    Button Button_Rotate, Button_HFlip, Button_VFlip, Button_Pass, Button_Undo;
    std::array<CardPicture, CardRowSize> CARD{};
    MenuItem Menu_Game, Menu_Deal, Menu_Pause, Menu_Load, Menu_Save, Menu_Exit;
    MenuItem Menu_Options, Menu_Confirm, Menu_SetTimer, Menu_SeeCards, Menu_SeeLastPlay, Menu_Watch,
        Menu_SeeScores;
    MenuItem Menu_Help, Menu_Rules, Menu_About;
    MenuItem Menu_Debug, Menu_Analyze, Menu_Record, Menu_Restart;
    Timer Timer1, Timer2, Timer3, Timer4;

    // Messages of the game are titled AppTitle.
    Answer Message(std::string_view text, Icon icon, Buttons buttons = Buttons::Ok);
};

}  // namespace zendrix
