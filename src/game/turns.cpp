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
    round_.winner = zendrix::Winner::None;
    co_await Yield(true);
    SetBanner(false);
    co_await Yield(true);
    if (!restoring) {
        const bool confirmed = co_await ConfirmEndGame();
        if (!confirmed) co_return;
    }
    EndWaitingFlow();
    EndHint();

    HideCards();
    SetCaption(text::kAppTitle);
    round_.clock.SetRunning(false);
    SetParade(0, false);
    screen_.commentLine.visible = true;
    ShowWatchLabels(false);
    screen_.dealPromptShown = false;
    Repaint();
    screen_.playClock.text = round_.clock.Timed() ? std::string(text::kClockAtZero) : "";
    screen_.pause.caption = std::string(text::kPause);
    round_.clock.ResetGame();
    if (InProgress(round_)) EndGame(restoring ? EndedBy::Load : EndedBy::Deal);
    round_.phase = Phase::Dealing;
    scoreEntryPending_ = false;
    round_.shapesMatched = 0;
    if (!restoring) {
        round_.hintTaken = false;  // a loaded game keeps its hints
        round_.board.SetFigure(round_.cards.NewDeal([this] { return host_.Random(); }));
    }

    for (StickView& stick : screen_.sticks) {
        stick.colour = kBlack;
        stick.visible = true;
    }
    ShowCounters();
    round_.move.Clear();
    screen_.undo.enabled = false;
    ShowHand(0, Side::Player, HandView::Player);
    screen_.commentLine.text = std::string(text::kSelectOrMatch);
    if (restoring) {
        co_await Ask(restoreMessage_, Icon::Information);
        restoreMessage_.clear();
    }
    round_.phase = Phase::PlayerMayMove;
    history_.clear();
    BeginTurn(Side::Player);
    playingLevel_ = chosenLevel_;
    ShowComputerMenu();
    screen_.pass.enabled = false;
    EnableTurnButtons(true);
    StartNewPlay();
    round_.clock.SetRunning(true);
}

Task<bool> Game::ConfirmEndGame() {
    if (!InProgress(round_) || !confirmEnd_) co_return true;
    const bool pausedHere = round_.clock.Running();
    if (pausedHere) TogglePauseNow();
    const Answer answer = co_await Ask(text::kEndGame, Icon::Question, Buttons::YesNo);
    if (answer == Answer::Yes) co_return true;
    if (pausedHere) TogglePauseNow();
    co_return false;
}

// ---- The player's turn on the board -------------------------------------------------------------

bool Game::BoardTakesInput() const { return PlayerMayAct() && zendrix::MayMoveStick(round_); }

void Game::ClickBoard(MouseButton button, float x, float y) {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!BoardTakesInput() || button != MouseButton::Left || !OnBoard(x, y)) return;
    const int selected = round_.move.Selected();
    FollowMoveResult(round_.move.Click(round_.board, x, y), selected);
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
    const int selected = round_.move.Selected();
    if (selected != kNoStick) ColourStick(selected, kBlack);
    round_.move.StepSelection(round_.board, step);
    FollowMoveResult(MoveResult::Selected, selected);
    Publish();
}

void Game::ReleaseStick() {
    if (!TakeStickKey(true)) return;
    const int selected = round_.move.Selected();
    round_.move.Release();
    FollowMoveResult(MoveResult::Released, selected);
    Publish();
}

void Game::MoveTarget(int columns, int rows) {
    if (!TakeStickKey(true)) return;
    round_.move.MoveTarget(round_.board, columns, rows);
    Publish();
}

void Game::TurnTarget() {
    if (!TakeStickKey(true)) return;
    round_.move.TurnTarget(round_.board);
    Publish();
}

void Game::PlaceAtTarget() {
    if (!TakeStickKey(true)) return;
    const int selected = round_.move.Selected();
    FollowMoveResult(round_.move.PlaceAtTarget(round_.board), selected);
    Publish();
}

// The turn and what the player sees follow a click or a key of the stick move: the red stick,
// the comment line, UNDO, and after a placement the end of the stick move and PASS.
void Game::FollowMoveResult(MoveResult result, int previouslySelected) {
    round_.phase = AfterMove(round_.phase, result);
    switch (result) {
    case MoveResult::Missed: break;
    case MoveResult::Selected:
        ColourStick(round_.move.Selected(), kRed);
        screen_.undo.enabled = false;
        screen_.commentLine.text = std::string(text::kMoveRedStick);
        break;
    case MoveResult::Released:
        ColourStick(previouslySelected, kBlack);
        screen_.commentLine.text = std::string(text::kSelectOrMatch);
        break;
    case MoveResult::Refused: {
        screen_.undo.enabled = false;
        const FigureRow& place = round_.move.Refused();
        screen_.refusal = {place[X1], place[Y1], place[X2], place[Y2], screen_.refusal.count + 1};
        host_.Beep();
        break;
    }
    case MoveResult::Placed:
        ColourStick(previouslySelected, kBlack);
        screen_.undo.enabled = true;
        screen_.commentLine.text = std::string(text::kMatchOrPass);
        screen_.pass.enabled = true;
        HintAfterPlacement();
        break;
    }
    ShowHintMarks();  // a stick let go shows the hint's colour again
}

void Game::Rotate() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    round_.board.Rotate();
    HintAfterTurn();
    Publish();
}

void Game::MirrorLeftRight() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    round_.board.Reflect(Mirror::LeftRight);
    HintAfterTurn();
    Publish();
}

void Game::MirrorTopBottom() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    round_.board.Reflect(Mirror::TopBottom);
    HintAfterTurn();
    Publish();
}

void Game::Undo() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!InProgress(round_) || !round_.move.Undo(round_.board)) {
        host_.Beep();
        return;
    }
    screen_.undo.enabled = false;
    round_.phase = Phase::PlayerMayMove;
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
    round_.phase = Phase::ComputersTurn;
    screen_.pass.enabled = false;
    screen_.undo.enabled = false;
    if (round_.move.Selected() != kNoStick) ColourStick(round_.move.Selected(), kBlack);
    round_.move.Release();
    // A timed clock stays off until the computer's turn starts the next play. An untimed game's
    // clock counts nothing; the computer's turn reads it to hand the board back, so it stays on.
    if (round_.clock.Timed()) round_.clock.SetRunning(false);
}

void Game::BeginTurn(Side side) { history_.push_back({side, round_}); }

void Game::BeginPlayersTurn() {
    round_.phase = AfterComputersTurn(round_.phase);
    if (round_.phase != Phase::Over) BeginTurn(Side::Player);
}

// ---- The player's cards and the pass ------------------------------------------------------------

bool Game::ShapeMatchesCard(const Hand& hand, int card) const {
    Figure onBoard = round_.board.Sticks();
    Figure shown = hand[static_cast<std::size_t>(card)];
    NormalizeFigure(shown);
    NormalizeFigure(onBoard);
    return FiguresEqual(onBoard, shown);
}

void Game::PlayCard(int slot) {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (slot < 0 || slot >= kCardRowSize || slot >= round_.cards.CountOf(Side::Player) || !InProgress(round_)) return;
    if (slot >= cardsPlayable_) return;
    Run(PlayCardFlow(slot));
}

Task<> Game::PlayCardFlow(int slot) {
    screen_.saveGame.enabled = true;
    if (!ShapeMatchesCard(round_.cards.HandOf(Side::Player), slot)) {
        host_.Beep();
        screen_.commentLine.text = std::string(text::kNoMatch);
        co_return;
    }
    history_.back().card = slot;
    EndPlayersTurn();
    ++round_.shapesMatched;
    screen_.commentLine.text = std::string(text::kGoodWork);
    HighlightCard(slot, slot, round_.cards.HandOf(Side::Player));
    co_await Yield(true);
    round_.cards.Discard(Side::Player, slot);
    ShowCounter(screen_.discardCount, round_.cards.DiscardCount());
    ShowCounter(screen_.playerCardCount, round_.cards.CountOf(Side::Player));
    co_await Yield(true);
    if (round_.cards.CountOf(Side::Player) < 1) {
        co_await PlayerWins();
        co_return;
    }
    screen_.cardRow[static_cast<std::size_t>(slot)].background = savedCardColour_;
    ShowHand(0, Side::Player, HandView::Player);
    co_await ComputerTurn();
    BeginPlayersTurn();
}

void Game::Pass() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!PassAllowed(round_)) return;
    Run(PassFlow());
}

Task<> Game::PassFlow() {
    screen_.saveGame.enabled = true;
    if (round_.cards.TakeFromDeck(Side::Player, [this] { return host_.Random(); }))
        ShowCounter(screen_.playerCardCount, round_.cards.CountOf(Side::Player));
    // Shown after the draw, which sets the count to 0 when no undealt shape was left.
    ShowCounter(screen_.deckCount, round_.cards.DeckCount());
    screen_.commentLine.text = std::string(text::kPassed);
    ShowHand(0, Side::Player, HandView::Player);
    // The new card shows while events run, but the turn is over: the next one begins, with a
    // stick move allowed again, when the computer hands back.
    EndPlayersTurn();
    co_await Yield(true);
    co_await ComputerTurn();
    BeginPlayersTurn();
}

void Game::ShowOtherHand() {
    if (!Admits(Command::Plain)) return;
    Run(ShowOtherHandFlow());
}

Task<> Game::ShowOtherHandFlow() {
    if (shownHand_ == HandView::Player) {
        if (round_.cards.CountOf(Side::Computer) == 0) {
            co_await Ask(text::kComputerHasNoCards, Icon::Exclamation);
            co_return;
        }
        ShowHand(0, Side::Computer, HandView::Computer);
    } else {
        if (round_.cards.CountOf(Side::Player) == 0) {
            co_await Ask(text::kPlayerHasNoCards, Icon::Exclamation);
            co_return;
        }
        ShowHand(0, Side::Player, HandView::Player);
    }
}

// ---- The card row -------------------------------------------------------------------------------

void Game::ShowHand(int first, Side side, HandView view) {
    const int count = std::min<int>(round_.cards.CountOf(side), kHandCapacity);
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
            ScaleCardShape(first + s, round_.cards.HandOf(side), s);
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
    round_.clock.StartNewPlay(WholeSeconds());
    timeOutDue_ = false;
}

void Game::TogglePause() {
    if (!Admits(Command::Plain)) return;
    TogglePauseNow();
    Publish();
}

void Game::TogglePauseNow() {
    if (round_.clock.Paused()) {
        ResumeClock();
    } else {
        PauseClock();
    }
}

// Idempotent: the caption says why the clock stands.
void Game::PauseClock() {
    if (!round_.clock.Pause()) return;
    SetCaption(round_.computerThinking ? text::kThinkingCaption : text::kPausedCaption);
    screen_.pause.caption = std::string(text::kResume);
}

void Game::ResumeClock() {
    // A finished game keeps its clock frozen.
    if (!InProgress(round_) || !round_.clock.Resume(WholeSeconds())) return;
    SetCaption(text::kAppTitle);
    screen_.pause.caption = std::string(text::kPause);
}

void Game::PlayClockTick() {
    if (!round_.clock.Running() || !round_.clock.Timed()) return;
    const bool expired = round_.clock.Tick(WholeSeconds());
    screen_.playClock.text = ClockText(round_.clock.PlayElapsed());
    if (expired) {
        round_.clock.SetRunning(false);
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
    history_.back().timedOut = true;
    co_await PassFlow();
    if (round_.phase == Phase::Over) co_return;
    screen_.playClock.text = std::string(text::kClockAtZero);
    StartNewPlay();
    round_.clock.SetRunning(true);
}

// ---- The end of a game --------------------------------------------------------------------------

// Whoever won, the game is over: the board, PASS and UNDO stop taking input and no question
// about ending the game is asked any more.
void Game::CloseGame() {
    round_.clock.SetRunning(false);
    screen_.undo.enabled = false;
    round_.phase = Phase::Over;
    screen_.pass.enabled = false;
    ShowComputerMenu();
}

Task<> Game::PlayerWins() {
    PauseClock();
    round_.winner = zendrix::Winner::Player;
    EndGame(EndedBy::PlayerWon);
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
    } else if (round_.shapesMatched != 0 && !round_.hintTaken) {
        scoreEntryPending_ = true;
        co_await OpenModal(Dialog::Scores);
        scoreEntryPending_ = false;
    }
}

void Game::ComputerWins() {
    ClearComputerMoveMark();  // the banner and the parade take the board
    screen_.pointer = Pointer::Normal;
    round_.computerThinking = false;
    BeepTimes(host_, 5);
    round_.winner = zendrix::Winner::Computer;
    // The computer's turn is the last of the history, the player's before it.
    const bool afterTimeOut = history_.size() >= 2 && history_[history_.size() - 2].timedOut;
    EndGame(afterTimeOut ? EndedBy::ComputerWonAfterTimeOut : EndedBy::ComputerWon);
    EndGameReset();
    screen_.commentLine.text = std::string(text::kComputerWon);
    screen_.saveGame.enabled = false;
    StartBanner();
}

void Game::EndGameReset() {
    CloseGame();
    screen_.pause.caption = std::string(text::kPause);
    round_.clock.Unpause();
    screen_.playClock.text = round_.clock.Timed() ? std::string(text::kClockAfterGame) : "";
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

void Game::EndGame(EndedBy how) {
    if (!gameEnded_) return;
    const PlayClock& clock = round_.clock;
    const GameRecord record{OutcomeOf(how), clock.Timed() ? clock.ElapsedSeconds() : 0, round_.shapesMatched,
                            round_.hintTaken};
    gameEnded_({how, playingLevel_, record});
}

// ---- The winner's banner and the shape parade ---------------------------------------------------

void Game::StartBanner() {
    HideCards();
    SetBanner(true);
}

void Game::BannerStep() {
    // The banner goes on under the top-ten window, beside the flow that waits for it.
    if (round_.winner == zendrix::Winner::None || side_.task) return;
    if (main_.task && !main_.modal) return;
    Run(BannerFlow());
}

// A deal ends this flow wherever it waits, before it paints over the new hand.
Task<> Game::BannerFlow() {
    co_await Yield(true);
    const std::string_view banner = round_.winner == zendrix::Winner::Computer ? text::kComputerBanner : text::kPlayerBanner;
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
    if (round_.winner == zendrix::Winner::None && !paradeRunning_) return;
    if (paradeShape_ > shapes_.NumShapes - 1) paradeShape_ = 0;
    round_.board.SetFigure(shapes_.Shapes[static_cast<std::size_t>(paradeShape_)]);
    round_.board.Centre();
    ++paradeShape_;
}

}  // namespace zendrix
