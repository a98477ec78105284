// The life of a game: the deal, the pass, pausing, both endings and the winner's banner.

#include <string>

#include "game/game.h"
#include "storage/settings.h"

namespace zendrix {

void Game::ShowWatchLabels(bool visible) {
    for (Label* label : {&LabelRecording, &LabelFlips, &LabelRots, &Label3, &Label4, &Label5}) label->visible = visible;
}

void Game::EnableTurnButtons(bool enabled) {
    for (Button* button : {&Button_Rotate, &Button_HFlip, &Button_VFlip}) button->enabled = enabled;
}

namespace {

// A starting figure and five cards for each side, all of different shapes.
constexpr int kShapesForDeal = 11;

void ClearSelection(Game& game) {
    game.board.HitStick = 0;
    game.SelectedStick = 0;
    game.MovedStick = 0;
    game.TargetX1 = game.TargetX2 = game.TargetY1 = game.TargetY2 = 0;
    game.OldX1 = game.OldX2 = game.OldY1 = game.OldY2 = 0;
    game.UndoFigure = Figure{};
}

void BeepTimes(Host& host, int times) {
    for (int i = 0; i < times; ++i) host.Beep();
}

// Whoever won, the game is over: the board, PASS and UNDO stop taking input and no question
// about ending the game is asked any more.
void CloseGame(Game& game) {
    game.Timer1.enabled = false;
    game.Button_Undo.enabled = false;
    game.GameInProgress = false;
    game.MayMoveStick = false;
    game.Button_Pass.enabled = false;
}

void StartBanner(Game& game) {
    game.HideCards();
    game.Timer4 = {150, true};
}

// Lets pending events run; a deal among them ends the banner before it paints over the new hand.
bool BannerGoesOn(Game& game) {
    game.host.LetEventsRun();
    return game.Winner != 0;
}

bool ClockPaused(const Game& game) { return game.Menu_Pause.caption != "&Pause"; }

}  // namespace

void Game::Menu_Deal_Click() {
    if (!RestoringGame && shapes.NumShapes < kShapesForDeal) {
        Message("The shape table holds " + std::to_string(shapes.NumShapes) + " shapes. A game needs at least " +
                    std::to_string(kShapesForDeal) + ": a starting figure and five cards for each side.",
                Icon::Exclamation);
        return;
    }
    Winner = 0;
    host.LetEventsRun();
    Timer4.enabled = false;
    host.LetEventsRun();
    if (!RestoringGame && !ConfirmEndGame()) return;

    HideCards();
    Caption = std::string(AppTitle);
    Timer1.enabled = false;
    Timer2 = {0, false};
    Comment1.visible = true;
    ShowWatchLabels(false);
    PromptShown = false;
    host.Repaint();
    TimeBox.text = TimeLimit == 0 ? "" : "00:00:00";
    Menu_Pause.caption = "&Pause";
    GameInProgress = false;
    ScoreEntryPending = false;
    ElapsedSeconds = 0;
    ShapesMatched = 0;
    if (!RestoringGame) NewDeal();

    board.UpdateStickHitBoxes();
    for (StickLine& stick : board.Stick) {
        stick.colour = kBlack;
        stick.visible = true;
    }
    ShowCounter(CardsRemaining, DeckCount);
    ShowCounter(YourHandRemaining, PlayerCardCount);
    ShowCounter(MyHandRemaining, ComputerCardCount);
    ShowCounter(Discards, DiscardCount);
    ClearSelection(*this);
    Button_Undo.enabled = false;
    ShowHand(0, PlayerCardCount, PlayerHand, 'U');
    Comment1.text = "Select a stick to move or match a shape.";
    if (RestoringGame) {
        Message(RestoreMessage, Icon::Information);
        RestoreMessage.clear();
    }
    MayMoveStick = true;
    GameInProgress = true;
    Button_Pass.enabled = false;
    EnableTurnButtons(true);
    StartNewPlay();
    Timer1 = {1000, true};
    RestoringGame = false;
}

void Game::Button_Pass_Click() {
    Menu_Save.enabled = true;
    DeckCount = static_cast<int16_t>(DeckCount - 1 < 1 ? 0 : DeckCount - 1);
    // Only a card that really went into the hand counts: a loaded game whose deck count runs
    // ahead of its undealt shapes, or a full hand, must not gain a blank card.
    if (DeckCount > 0 && DrawCard(PlayerCardCount, PlayerHand)) {
        ++PlayerCardCount;
        ShowCounter(YourHandRemaining, PlayerCardCount);
    }
    // Shown after the draw, which sets the count to 0 when no undealt shape was left.
    ShowCounter(CardsRemaining, DeckCount);
    Comment1.text = "You passed? So sorry...";
    ShowHand(0, PlayerCardCount, PlayerHand, 'U');
    // The new card shows while events run, but the turn is over: the next one begins, with a
    // stick move allowed again, when the computer hands back.
    EndPlayersTurn();
    host.LetEventsRun();
    ComputerTurn();
    if (!ComputerWon) MayMoveStick = true;
}

bool Game::ConfirmEndGame() {
    if (!GameInProgress || !Menu_Confirm.checked) return true;
    const bool pausedHere = Timer1.enabled;
    if (pausedHere) TogglePause();
    if (Message("End the current game?", Icon::Question, Buttons::YesNo) == Answer::Yes) return true;
    if (pausedHere) TogglePause();
    return false;
}

void Game::TogglePause() {
    if (ClockPaused(*this)) {
        ResumeClock();
    } else {
        PauseClock();
    }
}

void Game::PauseClock() {
    if (TimeLimit == 0) return;
    Timer1.enabled = false;
    const bool thinking = Comment1.text.starts_with("Hmmm");
    Caption = std::string(AppTitle) + (thinking ? " - Thinking..." : " - Paused");
    Menu_Pause.caption = "&Resume";
}

void Game::ResumeClock() {
    // A finished game keeps its clock frozen.
    if (TimeLimit == 0 || !ClockPaused(*this) || !GameInProgress) return;
    PlayStart = WholeSeconds() - PlayElapsed;
    Timer1.enabled = true;
    Caption = std::string(AppTitle);
    Menu_Pause.caption = "&Pause";
}

void Game::PlayerWins() {
    PauseClock();
    Winner = 1;
    BeepTimes(host, 5);
    Comment1.text = "You're so good!";
    StartBanner(*this);
    Menu_Save.enabled = false;
    CloseGame(*this);
    EnableTurnButtons(false);
    if (ShapesMatched != 0) {
        ScoreEntryPending = true;
        host.ShowDialog(Dialog::Scores);
        ScoreEntryPending = false;
    }
}

void Game::ComputerWins() {
    MousePointer = Pointer::Normal;
    ComputerThinking = false;
    BeepTimes(host, 5);
    Winner = 2;
    EndGameReset();
    Comment1.text = "OH BABY! OH BABY!";
    Menu_Save.enabled = false;
    StartBanner(*this);
    ComputerWon = true;
}

void Game::EndGameReset() {
    CloseGame(*this);
    Menu_Pause.caption = "&Pause";
    TimeBox.text = TimeLimit == 0 ? "" : "00.00.00";
    ScoreEntryPending = false;
    ShowWatchLabels(false);
    ShowCounter(CardsRemaining, shapes.NumShapes);
    for (Label* counter : {&YourHandRemaining, &MyHandRemaining, &Discards}) counter->text = "0";
    Menu_Game.enabled = true;
    Menu_Options.enabled = true;
    Menu_Help.enabled = true;
    Menu_SeeLastPlay.enabled = false;
    for (CardPicture& card : CARD) {
        card.content = CardContent::Nothing;
        card.background = kComputerCardColour;
        card.visible = false;
    }
    LastMoveFigures.fill(Figure{});
}

void Game::ShowWinBanner(int winner) {
    WinBanner = winner == 2 ? "I WIN!" : "YOU WIN!";
    if (BannerBack == 0) {
        BannerBack = 12;
        BannerFore = 15;
        BannerPhase = 0;
    }
    for (std::size_t i = 0; i < WinBanner.size(); ++i) {
        CardPicture& card = CARD[i];
        card.background = kPalette[static_cast<std::size_t>(BannerBack)];
        card.letterColour = kPalette[static_cast<std::size_t>(BannerFore)];
        card.content = CardContent::Nothing;
        card.visible = true;
        card.enabled = false;  // a banner letter is not a card to play
        if (!BannerGoesOn(*this)) return;
        card.fontSize = 30;
        card.letter = WinBanner[i];
        card.content = CardContent::Letter;
        if (!BannerGoesOn(*this)) return;
    }
    if (BannerPhase == 0) {
        BannerBack = 15;
        BannerFore = 12;
        BannerPhase = 1;
    } else {
        BannerBack = 12;
        BannerFore = 15;
        BannerPhase = 0;
    }
}

void Game::Timer4_Timer() {
    if (Winner == 0) return;
    if (!BannerGoesOn(*this)) return;
    ShowWinBanner(Winner);
    host.LetEventsRun();
    ShowNextShape();
}

}  // namespace zendrix
