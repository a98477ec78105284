// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The life of a game: the deal, the player's turn on the board and with the cards, the pass,
// the play clock and its pause, both endings, the winner's banner and the shape parade.

#include <algorithm>
#include <string>

#include "game/cards.h"
#include "game/game.h"
#include "game/pause.h"
#include "game/texts.h"

namespace zendrix {

namespace {

// A starting figure and five cards for each side, all of different shapes.
constexpr int kShapesForDeal = 11;
constexpr int kBannerBack = 12;
constexpr int kBannerFore = 15;
constexpr int kBannerFontSize = 30;

void BeepTimes(Host& host, int times) {
    for (int i = 0; i < times; ++i) host.Beep();
}

bool OnBoard(float x, float y) {
    return x >= 0 && x <= static_cast<float>(kBoardWidth) && y >= 0 && y <= static_cast<float>(kBoardHeight);
}

}  // namespace

// ---- The deal -----------------------------------------------------------------------------------

void Game::Deal() {
    if (!Admits(Command::EndsFlow)) return;
    ClearComputerMoveMark();
    Run(DealFlow(false));
}

Task<> Game::DealFlow(bool restoring) {
    if (!restoring && shapes_.NumShapes < kShapesForDeal) {
        co_await Ask(text::TooFewShapes(shapes_.NumShapes, kShapesForDeal), Icon::Exclamation);
        co_return;
    }
    winner_ = 0;
    co_await Yield(true);
    SetBanner(false);
    co_await Yield(true);
    if (!restoring) {
        const bool confirmed = co_await ConfirmEndGame();
        if (!confirmed) co_return;
    }
    EndWaitingFlow();
    EndHint();
    GameEnded(GameOutcome::GivenUp);

    HideCards();
    SetCaption(text::kAppTitle);
    clock_.SetRunning(false);
    SetParade(0, false);
    screen_.commentLine.visible = true;
    ShowWatchLabels(false);
    screen_.dealPromptShown = false;
    Repaint();
    screen_.playClock.text = clock_.Timed() ? std::string(text::kClockAtZero) : "";
    screen_.pause.caption = std::string(text::kPause);
    clock_.ResetGame();
    gameInProgress_ = false;
    scoreEntryPending_ = false;
    shapesMatched_ = 0;
    if (!restoring) {
        hintTaken_ = false;  // a loaded game keeps its hints
        board_.SetFigure(cards_.NewDeal([this] { return host_.Random(); }));
    }

    for (StickView& stick : screen_.sticks) {
        stick.colour = kBlack;
        stick.visible = true;
    }
    ShowCounters();
    move_.Clear();
    screen_.undo.enabled = false;
    ShowHand(0, Side::Player, HandView::Player);
    screen_.commentLine.text = std::string(text::kSelectOrMatch);
    if (restoring) {
        co_await Ask(restoreMessage_, Icon::Information);
        restoreMessage_.clear();
    }
    mayMoveStick_ = true;
    gameInProgress_ = true;
    playingLevel_ = chosenLevel_;
    GameStarted();
    ShowComputerMenu();
    passAllowed_ = false;
    screen_.pass.enabled = false;
    EnableTurnButtons(true);
    StartNewPlay();
    clock_.SetRunning(true);
}

Task<bool> Game::ConfirmEndGame() {
    if (!gameInProgress_ || !confirmEnd_) co_return true;
    const bool pausedHere = clock_.Running();
    if (pausedHere) TogglePauseNow();
    const Answer answer = co_await Ask(text::kEndGame, Icon::Question, Buttons::YesNo);
    if (answer == Answer::Yes) co_return true;
    if (pausedHere) TogglePauseNow();
    co_return false;
}

// ---- The player's turn on the board -------------------------------------------------------------

bool Game::BoardTakesInput() const { return PlayerMayAct() && mayMoveStick_; }

void Game::ClickBoard(MouseButton button, float x, float y) {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!BoardTakesInput() || button != MouseButton::Left || !OnBoard(x, y)) return;
    const int selected = move_.Selected();
    FollowMoveResult(move_.Click(board_, x, y), selected);
    Publish();
}

void Game::PointAt(float x, float y) {
    FollowPointer(OnBoard(x, y) ? std::optional(std::pair(x, y)) : std::nullopt);
}

void Game::PointerLeft() { FollowPointer(std::nullopt); }

void Game::FollowPointer(std::optional<std::pair<float, float>> at) {
    if (at == pointer_) return;
    pointer_ = at;
    ShowTarget();
}

// A key of the stick move is an action of the player's; the board takes it when it would take a
// click (on the selected stick, for a key that moves it), and the key's target then shows in
// place of the pointer's.
bool Game::TakeStickKey(bool onTheSelection) {
    if (!TurnCommandAdmitted()) return false;
    ClearComputerMoveMark();
    if (!(onTheSelection ? SelectionTakesInput() : BoardTakesInput())) return false;
    pointer_.reset();
    return true;
}

void Game::SelectNextStick() { StepSelection(1); }

void Game::SelectPreviousStick() { StepSelection(-1); }

// Stepping on from a selected stick lets it go first, as a click on it would.
void Game::StepSelection(int step) {
    if (!TakeStickKey(false)) return;
    const int selected = move_.Selected();
    if (selected != kNoStick) ColourStick(selected, kBlack);
    move_.StepSelection(board_, step);
    FollowMoveResult(MoveResult::Selected, selected);
    Publish();
}

void Game::ReleaseStick() {
    if (!TakeStickKey(true)) return;
    const int selected = move_.Selected();
    move_.Release();
    FollowMoveResult(MoveResult::Released, selected);
    Publish();
}

void Game::MoveTarget(int columns, int rows) {
    if (!TakeStickKey(true)) return;
    move_.MoveTarget(board_, columns, rows);
    Publish();
}

void Game::TurnTarget() {
    if (!TakeStickKey(true)) return;
    move_.TurnTarget(board_);
    Publish();
}

void Game::PlaceAtTarget() {
    if (!TakeStickKey(true)) return;
    const int selected = move_.Selected();
    FollowMoveResult(move_.PlaceAtTarget(board_), selected);
    Publish();
}

// The turn and what the player sees follow a click or a key of the stick move: the red stick,
// the comment line, UNDO, and after a placement the end of the stick move and PASS.
void Game::FollowMoveResult(MoveResult result, int previouslySelected) {
    switch (result) {
    case MoveResult::Missed: break;
    case MoveResult::Selected:
        ColourStick(move_.Selected(), kSelectedStickColour);
        screen_.undo.enabled = false;
        screen_.commentLine.text = std::string(text::kMoveRedStick);
        break;
    case MoveResult::Released:
        ColourStick(previouslySelected, kBlack);
        screen_.commentLine.text = std::string(text::kSelectOrMatch);
        break;
    case MoveResult::Refused: {
        screen_.undo.enabled = false;
        const FigureRow& place = move_.Refused();
        screen_.refusal = {place[X1], place[Y1], place[X2], place[Y2], screen_.refusal.count + 1};
        host_.Beep();
        break;
    }
    case MoveResult::Placed:
        ColourStick(previouslySelected, kBlack);
        screen_.undo.enabled = true;
        mayMoveStick_ = false;
        screen_.commentLine.text = std::string(text::kMatchOrPass);
        passAllowed_ = true;
        screen_.pass.enabled = true;
        HintAfterPlacement();
        break;
    }
    ShowHintMarks();  // a stick let go shows the hint's colour again
}

void Game::Rotate() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    board_.Rotate();
    HintAfterTurn();
    Publish();
}

void Game::MirrorLeftRight() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    board_.Reflect(Mirror::LeftRight);
    HintAfterTurn();
    Publish();
}

void Game::MirrorTopBottom() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    board_.Reflect(Mirror::TopBottom);
    HintAfterTurn();
    Publish();
}

void Game::Undo() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!gameInProgress_ || !move_.Undo(board_)) {
        host_.Beep();
        return;
    }
    screen_.undo.enabled = false;
    mayMoveStick_ = true;
    passAllowed_ = false;
    screen_.pass.enabled = false;
    screen_.commentLine.text = std::string(text::kMoveUndone);
    HintAfterUndo();
    Publish();
}

// A played card or a pass ends the player's turn at once; a selected stick is released.
void Game::EndPlayersTurn() {
    EndHint();
    for (CardPicture& card : screen_.cardRow) card.enabled = false;
    cardsPlayable_ = 0;
    mayMoveStick_ = false;
    passAllowed_ = false;
    screen_.pass.enabled = false;
    screen_.undo.enabled = false;
    if (move_.Selected() != kNoStick) ColourStick(move_.Selected(), kBlack);
    move_.Release();
    // A timed clock stays off until the computer's turn starts the next play. An untimed game's
    // clock counts nothing; the computer's turn reads it to hand the board back, so it stays on.
    if (clock_.Timed()) clock_.SetRunning(false);
}

// ---- The player's cards and the pass ------------------------------------------------------------

bool Game::ShapeMatchesCard(const Hand& hand, int card) const {
    Figure onBoard = board_.Sticks();
    Figure shown = hand[static_cast<std::size_t>(card)];
    NormalizeFigure(shown);
    NormalizeFigure(onBoard);
    return FiguresEqual(onBoard, shown);
}

void Game::PlayCard(int slot) {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (slot < 0 || slot >= kCardRowSize || slot >= cards_.CountOf(Side::Player) || !gameInProgress_) return;
    if (slot >= cardsPlayable_) return;
    Run(PlayCardFlow(slot));
}

Task<> Game::PlayCardFlow(int slot) {
    screen_.saveGame.enabled = true;
    if (!ShapeMatchesCard(cards_.HandOf(Side::Player), slot)) {
        host_.Beep();
        screen_.commentLine.text = std::string(text::kNoMatch);
        co_return;
    }
    EndPlayersTurn();
    ++shapesMatched_;
    screen_.commentLine.text = std::string(text::kGoodWork);
    HighlightCard(slot, slot, cards_.HandOf(Side::Player));
    co_await Yield(true);
    cards_.Discard(Side::Player, slot);
    ShowCounter(screen_.discardCount, cards_.DiscardCount());
    ShowCounter(screen_.playerCardCount, cards_.CountOf(Side::Player));
    co_await Yield(true);
    if (cards_.CountOf(Side::Player) < 1) {
        co_await PlayerWins();
        co_return;
    }
    screen_.cardRow[static_cast<std::size_t>(slot)].background = savedCardColour_;
    ShowHand(0, Side::Player, HandView::Player);
    co_await ComputerTurn();
    if (computerWon_) co_return;
    mayMoveStick_ = true;
}

void Game::Pass() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!passAllowed_) return;
    Run(PassFlow());
}

Task<> Game::PassFlow() {
    screen_.saveGame.enabled = true;
    if (cards_.TakeFromDeck(Side::Player, [this] { return host_.Random(); }))
        ShowCounter(screen_.playerCardCount, cards_.CountOf(Side::Player));
    // Shown after the draw, which sets the count to 0 when no undealt shape was left.
    ShowCounter(screen_.deckCount, cards_.DeckCount());
    screen_.commentLine.text = std::string(text::kPassed);
    ShowHand(0, Side::Player, HandView::Player);
    // The new card shows while events run, but the turn is over: the next one begins, with a
    // stick move allowed again, when the computer hands back.
    EndPlayersTurn();
    co_await Yield(true);
    co_await ComputerTurn();
    if (!computerWon_) mayMoveStick_ = true;
}

void Game::ShowOtherHand() {
    if (!Admits(Command::Plain)) return;
    Run(ShowOtherHandFlow());
}

Task<> Game::ShowOtherHandFlow() {
    if (shownHand_ == HandView::Player) {
        if (cards_.CountOf(Side::Computer) == 0) {
            co_await Ask(text::kComputerHasNoCards, Icon::Exclamation);
            co_return;
        }
        ShowHand(0, Side::Computer, HandView::Computer);
    } else {
        if (cards_.CountOf(Side::Player) == 0) {
            co_await Ask(text::kPlayerHasNoCards, Icon::Exclamation);
            co_return;
        }
        ShowHand(0, Side::Player, HandView::Player);
    }
}

// ---- The card row -------------------------------------------------------------------------------

void Game::ShowHand(int first, Side side, HandView view) {
    const int count = std::min<int>(cards_.CountOf(side), kHandCapacity);
    if (count < 1) return;
    const int last = std::min(count - first - 1, kCardRowSize - 1);
    if (last < 0) return;
    const bool players = view == HandView::Player;
    const Colour colour = players ? kPlayerCardColour : kComputerCardColour;
    for (int s = 0; s <= last; ++s) {
        CardPicture& card = screen_.cardRow[static_cast<std::size_t>(s)];
        card.background = colour;
        if (view == HandView::ComputerBacks) {
            card.content = CardContent::CardBack;
        } else {
            ScaleCardShape(first + s, cards_.HandOf(side), s);
        }
        card.visible = true;
        card.enabled = players;
    }
    for (int s = last + 1; s < kCardRowSize; ++s) {
        screen_.cardRow[static_cast<std::size_t>(s)].visible = false;
        screen_.cardRow[static_cast<std::size_t>(s)].enabled = false;
    }
    cardsPlayable_ = players ? last + 1 : 0;
    shownHand_ = view;
    screen_.otherHand.caption = std::string(players ? text::kShowComputerCards : text::kShowPlayerCards);
    Repaint();
}

void Game::ScaleCardShape(int card, const Hand& hand, int slot) {
    CardPicture& picture = screen_.cardRow[static_cast<std::size_t>(slot)];
    const ScaledFigure scaled = ScaleFigure(hand[static_cast<std::size_t>(card)], picture.width, picture.height);
    picture.content = CardContent::Drawing;
    picture.figure = scaled.figure;
    picture.offsetX = scaled.offsetX;
    picture.offsetY = scaled.offsetY;
}

void Game::HighlightCard(int slot, int card, const Hand& hand) {
    CardPicture& picture = screen_.cardRow[static_cast<std::size_t>(slot)];
    savedCardColour_ = picture.background;
    picture.background = kRed;
    ScaleCardShape(card, hand, slot);
    Repaint();
}

void Game::HideCards() {
    for (CardPicture& card : screen_.cardRow) card.visible = false;
    cardsPlayable_ = 0;
}

// ---- The play clock -----------------------------------------------------------------------------

void Game::StartNewPlay() {
    clock_.StartNewPlay(WholeSeconds());
    timeOutDue_ = false;
}

void Game::TogglePause() {
    if (!Admits(Command::Plain)) return;
    TogglePauseNow();
    Publish();
}

void Game::TogglePauseNow() {
    if (clock_.Paused()) {
        ResumeClock();
    } else {
        PauseClock();
    }
}

// Idempotent: the caption says why the clock stands.
void Game::PauseClock() {
    if (!clock_.Pause()) return;
    SetCaption(thinking_ ? text::kThinkingCaption : text::kPausedCaption);
    screen_.pause.caption = std::string(text::kResume);
}

void Game::ResumeClock() {
    // A finished game keeps its clock frozen.
    if (!gameInProgress_ || !clock_.Resume(WholeSeconds())) return;
    SetCaption(text::kAppTitle);
    screen_.pause.caption = std::string(text::kPause);
}

void Game::PlayClockTick() {
    if (!clock_.Running() || !clock_.Timed()) return;
    const bool expired = clock_.Tick(WholeSeconds());
    screen_.playClock.text = ClockText(clock_.PlayElapsed());
    if (expired) {
        clock_.SetRunning(false);
        // Never a second box over one that is up: the time-out comes when the flow has ended.
        if (Waiting()) {
            timeOutDue_ = true;
        } else {
            Run(TimeOut());
        }
    }
    Publish();
}

Task<> Game::TimeOut() {
    host_.Beep();
    co_await Ask(text::kTimeLimitExpired, Icon::Exclamation);
    SetStickColours(kBlack);
    timeOutTurn_ = true;
    co_await PassFlow();
    timeOutTurn_ = false;
    if (computerWon_) co_return;
    screen_.playClock.text = std::string(text::kClockAtZero);
    StartNewPlay();
    clock_.SetRunning(true);
}

// ---- The end of a game --------------------------------------------------------------------------

// Whoever won, the game is over: the board, PASS and UNDO stop taking input and no question
// about ending the game is asked any more.
void Game::CloseGame() {
    clock_.SetRunning(false);
    screen_.undo.enabled = false;
    gameInProgress_ = false;
    mayMoveStick_ = false;
    passAllowed_ = false;
    screen_.pass.enabled = false;
    ShowComputerMenu();
}

Task<> Game::PlayerWins() {
    PauseClock();
    GameEnded(GameOutcome::Won);
    winner_ = 1;
    BeepTimes(host_, 5);
    screen_.commentLine.text = std::string(text::kPlayerWon);
    StartBanner();
    screen_.saveGame.enabled = false;
    CloseGame();
    EnableTurnButtons(false);
    // Only wins against the standard computer enter the top ten, and none after a hint; the list
    // can still be opened from the menu.
    if (playingLevel_ != ComputerLevel::Standard) {
        co_await Ask(playingLevel_ == ComputerLevel::Beginner ? text::kBeatBeginner : text::kBeatExpert,
                     Icon::Information);
    } else if (shapesMatched_ != 0 && !hintTaken_) {
        scoreEntryPending_ = true;
        co_await OpenModal(Dialog::Scores);
        scoreEntryPending_ = false;
    }
}

void Game::ComputerWins() {
    GameEnded(timeOutTurn_ ? GameOutcome::LostAfterTimeOut : GameOutcome::Lost);
    ClearComputerMoveMark();  // the banner and the parade take the board
    screen_.pointer = Pointer::Normal;
    thinking_ = false;
    BeepTimes(host_, 5);
    winner_ = 2;
    EndGameReset();
    screen_.commentLine.text = std::string(text::kComputerWon);
    screen_.saveGame.enabled = false;
    StartBanner();
    computerWon_ = true;
}

void Game::EndGameReset() {
    CloseGame();
    screen_.pause.caption = std::string(text::kPause);
    clock_.Unpause();
    screen_.playClock.text = clock_.Timed() ? std::string(text::kClockAfterGame) : "";
    scoreEntryPending_ = false;
    ShowWatchLabels(false);
    ShowCounter(screen_.deckCount, shapes_.NumShapes);
    for (Label* counter : {&screen_.playerCardCount, &screen_.computerCardCount, &screen_.discardCount})
        counter->text = "0";
    screen_.gameMenu.enabled = true;
    screen_.optionsMenu.enabled = true;
    screen_.helpMenu.enabled = true;
    screen_.lastMove.enabled = false;
    for (CardPicture& card : screen_.cardRow) {
        card.content = CardContent::Nothing;
        card.background = kComputerCardColour;
        card.visible = false;
    }
    cardsPlayable_ = 0;
    lastMove_.figures.fill(Figure{});
}

// ---- The winner's banner and the shape parade ---------------------------------------------------

void Game::StartBanner() {
    HideCards();
    SetBanner(true);
}

void Game::BannerStep() {
    // The banner goes on under the top-ten window, beside the flow that waits for it.
    if (winner_ == 0 || side_.task) return;
    if (main_.task && !main_.modal) return;
    Run(BannerFlow());
}

// A deal ends this flow wherever it waits, before it paints over the new hand.
Task<> Game::BannerFlow() {
    co_await Yield(true);
    const std::string_view banner = winner_ == 2 ? text::kComputerBanner : text::kPlayerBanner;
    if (bannerBack_ == 0) {
        bannerBack_ = kBannerBack;
        bannerFore_ = kBannerFore;
        bannerPhase_ = 0;
    }
    for (std::size_t i = 0; i < banner.size(); ++i) {
        CardPicture& card = screen_.cardRow[i];
        card.background = kPalette[static_cast<std::size_t>(bannerBack_)];
        card.letterColour = kPalette[static_cast<std::size_t>(bannerFore_)];
        card.content = CardContent::Nothing;
        card.visible = true;
        card.enabled = false;  // a banner letter is not a card to play
        co_await Yield(true);
        card.fontSize = kBannerFontSize;
        card.letter = banner[i];
        card.content = CardContent::Letter;
        co_await Yield(true);
    }
    const bool firstPhase = bannerPhase_ == 0;
    bannerBack_ = firstPhase ? kBannerFore : kBannerBack;
    bannerFore_ = firstPhase ? kBannerBack : kBannerFore;
    bannerPhase_ = firstPhase ? 1 : 0;
    co_await Yield(true);
    ParadeStepNow();
}

void Game::ParadeStep() {
    if (Waiting()) return;
    ParadeStepNow();
    Publish();
}

void Game::ParadeStepNow() {
    if ((winner_ == 0 && !paradeRunning_) || resultOnShow_) return;
    if (paradeShape_ > shapes_.NumShapes - 1) paradeShape_ = 0;
    board_.SetFigure(shapes_.Shapes[static_cast<std::size_t>(paradeShape_)]);
    board_.Centre();
    ++paradeShape_;
}

}  // namespace zendrix
