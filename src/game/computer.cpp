// The computer's turn: it plays the figure as it stands when that matches a card in some
// orientation, else the first one-stick move in scan order that does; failing that it moves a
// stick anyway where it can and takes a card. It comments on the result in the message line.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"

namespace zendrix {

namespace {

std::string_view TauntFor(int cards) {
    struct Row {
        int fewest, most;
        std::string_view taunt;
    };
    static constexpr std::array<Row, 10> kTaunts{{
        {1, 3, "I'm getting better at this."},
        {4, 5, ""},
        {6, 7, "I think my glasses are fogged up."},
        {8, 9, "I'm not really very good at this for a computer."},
        {10, 12, "I think some of my bits have bitten the dust."},
        {13, 15, "I stink at this game!"},
        {16, 18, "It's time I buckle down."},
        {19, 20, "Excuse me. I think I hear my mother calling."},
        {21, 23, "I'm coming, Mom!"},
        {24, 28, "I think it's past my bedtime."},
    }};
    for (const Row& row : kTaunts) {
        if (cards >= row.fewest && cards <= row.most) return row.taunt;
    }
    return "Have you ever heard of computer suicide?";
}

// The controls the player could use to act during the computer's turn. PASS stays disabled
// afterwards until the player moves a stick; the card row comes back with the player's hand.
void EnableTurnControls(Game& game, bool enabled) {
    game.EnableTurnButtons(enabled);
    for (MenuItem* menu : {&game.Menu_Game, &game.Menu_Options, &game.Menu_Help}) menu->enabled = enabled;
}

// The board takes clicks only while Timer1 runs. PauseClock stops it in a timed game, also when
// the player had paused; an untimed game's Timer1 does nothing but keep the board live, so it is
// stopped here for the turn. Returns whether the board was live.
bool StopClockForTurn(Game& game) {
    const bool boardWasLive = game.Timer1.enabled;
    game.PauseClock();
    game.Timer1.enabled = false;
    return boardWasLive;
}

// The player's next play starts at zero.
void RestartClockAfterTurn(Game& game, bool boardWasLive) {
    if (game.TimeLimit == 0) {
        game.Timer1.enabled = boardWasLive;
        return;
    }
    game.ResumeClock();
    game.StartNewPlay();
}

bool IsNewPlace(const FigureRow& row, const Figure& figure) {
    return std::find(figure.begin(), figure.end(), row) == figure.end();
}

// Shows the matched card face up on red among the face-down cards, removes it after a while.
// Returns true when it was the computer's last card and the computer has won.
bool PlayMatchedCard(Game& game) {
    if (game.MoveRemark.empty()) game.MoveRemark = "after I moved a stick. ";
    const int card = game.search.MatchedCard;
    game.ShowHand(std::max(card - (CardRowSize - 1), 0), game.ComputerCardCount, game.ComputerHand, 'X');
    const int slot = std::min(card, CardRowSize - 1);
    game.CARD[slot].content = CardContent::Nothing;
    game.HighlightCard(slot, card, game.ComputerHand);
    game.host.WaitUntil(std::round(game.host.Now() + 2.5));

    game.RemoveCard(game.ComputerHand, card);
    --game.ComputerCardCount;
    game.ShowCounter(game.MyHandRemaining, game.ComputerCardCount);
    if (game.ComputerCardCount < 1) {
        game.ComputerWins();
        return true;
    }
    game.Comment1.text = "Yes! I matched a shape " + game.MoveRemark + "  Select a stick to move or match a shape.";
    return false;
}

// The rule of the player's pass: the deck count runs one above the undealt shapes, so the
// draw that brings it to 0 gives no card. The message claims a card only when one went into the
// hand, and the deck count is shown after the draw, which sets it to 0 on finding no shape left.
void TakeCard(Game& game) {
    game.ComputerMessage = "I couldn't match a shape. ";
    game.DeckCount = static_cast<int16_t>(std::max(game.DeckCount - 1, 0));
    if (game.DeckCount > 0 && game.DrawCard(game.ComputerCardCount, game.ComputerHand)) {
        game.ComputerMessage = "I couldn't match a shape, so I took a card. ";
        ++game.ComputerCardCount;
        game.ShowCounter(game.MyHandRemaining, game.ComputerCardCount);
    }
    game.ShowCounter(game.CardsRemaining, game.DeckCount);
    game.Taunt = TauntFor(game.ComputerCardCount);
    game.Comment1.text = game.ComputerMessage + game.Taunt + " Select a stick to move or match a shape.";
}

}  // namespace

void Game::ComputerTurn() {
    PlacementsTried = 0;
    search.RotationsTried = 0;
    search.FlipsTried = 0;
    MousePointer = Pointer::Hourglass;
    ComputerWon = false;

    EnableTurnControls(*this, false);
    Button_Pass.enabled = false;
    for (CardPicture& card : CARD) card.enabled = false;
    Comment1.text = "Hmmm... I'm thinking.";
    host.Repaint();
    // After the comment: a timed game's caption then reads " - Thinking...".
    const bool boardWasLive = StopClockForTurn(*this);
    host.LetEventsRun();

    SavedTimeText = TimeBox.text;
    TimeBox.text = "00:00:00";
    ThinkStart = ThinkClockShown = WholeSeconds();
    if (WatchComputer) {
        for (Label* counter : {&LabelRecording, &LabelFlips, &LabelRots}) counter->text = "0";
        ShowWatchLabels(true);
        CenterFigure();
        host.LetEventsRun();
    }

    FindComputerMove();
    if (search.ShapeMatched) {
        if (PlayMatchedCard(*this)) return;
    } else {
        TakeCard(*this);
    }

    TimeBox.text = SavedTimeText;
    RestartClockAfterTurn(*this, boardWasLive);
    for (CardPicture& card : CARD) {
        if (card.content == CardContent::CardBack) card.content = CardContent::Nothing;
    }
    MousePointer = Pointer::Normal;
    ShowHand(0, PlayerCardCount, PlayerHand, 'U');
    EnableTurnControls(*this, true);
    if (WatchComputer) ShowWatchLabels(false);
}

void Game::FindComputerMove() {
    FallbackStick = -1;
    LastMoveFigures[0] = board.ToFigure();
    WorkFigure = LastMoveFigures[0];
    search.TrialFigure = WorkFigure;

    ComputerThinking = true;
    search.CountRotations = WatchComputer;
    search.CountFlips = WatchComputer;
    search.CountersChanged = [this](WatchCounter counter) {
        if (counter == WatchCounter::Rotations) {
            ShowCounter(LabelRots, search.RotationsTried);
        } else {
            ShowCounter(LabelFlips, search.FlipsTried);
        }
        host.Repaint();
    };
    search.NormalizeComputerHand(ComputerHand, ComputerCardCount);
    search.SearchOrientations();

    MoveRemark = "";
    if (search.ShapeMatched) {
        board.FigureConnected = true;
        MoveRemark = "without moving a stick! ";
        LastMoveStick = -1;
        board.SetFigure(search.TrialFigure);  // the orientation in which it matched
    } else {
        board.SetFigure(LastMoveFigures[0]);
        search.TrialFigure = LastMoveFigures[0];
        SearchMoves();
        // Without a match the record shows the fallback move, or none.
        if (!search.ShapeMatched) LastMoveStick = FallbackStick;
    }
    ComputerThinking = false;
    search.CountRotations = false;
    CenterFigure();
    LastMoveFigures[1] = board.ToFigure();
}

void Game::SearchMoves() {
    FallbackFound = false;
    PlacementsTried = 0;
    const Bounds box = board.FigureBounds();  // of the figure as the turn found it, kept throughout
    // Upright placements first, then lying ones: (dx, dy).
    constexpr std::array<std::array<int, 2>, 2> kExtents{{{0, kGridStep}, {kGridStep, 0}}};
    for (int stick = 0; stick < kSticks && !search.ShapeMatched; ++stick) {
        for (const auto& [dx, dy] : kExtents) {
            ScanPlacements(stick, dx, dy, box);
            if (board.FigureConnected && search.ShapeMatched) break;
            board.SetFigure(WorkFigure);
            search.TrialFigure = WorkFigure;
        }
    }
    if (search.ShapeMatched) {
        board.SetFigure(search.TrialFigure);  // the matching candidate in the orientation that matched
    } else if (FallbackFound) {
        board.SetFigure(FallbackFigure);
    }
    board.FigureConnected = true;
}

// Rows top to bottom, each row left to right: upright sticks over the box's columns from one
// cell above the box to one below, lying sticks over its rows from one cell left to one right.
void Game::ScanPlacements(int stick, int dx, int dy, const Bounds& box) {
    int x1 = box.minX1 - dx;
    int x2 = x1 + dx;
    int y1 = x1 == x2 ? box.minY1 - kGridStep : box.minY1;
    int y2 = y1 + dy;
    while (true) {
        ++PlacementsTried;
        StickLine& line = board.Stick[stick];
        line.X1 = x1;
        line.X2 = x2;
        line.Y1 = y1;
        line.Y2 = y2;
        search.TrialFigure[stick] = {ToCoordinate(x1), ToCoordinate(x2), ToCoordinate(y1), ToCoordinate(y2)};
        if (WatchComputer) {
            line.colour = kRed;
            LabelRecording.text = std::to_string(PlacementsTried);
            host.Repaint();
        }
        TryPlacement(stick);
        if (host.Now() - ThinkClockShown > 1.0) {
            ShowThinkingTime();
            ThinkClockShown = WholeSeconds();
        }
        if (WatchComputer) board.Stick[stick].colour = kBlack;
        if (board.FigureConnected && search.ShapeMatched) return;

        if (x1 >= box.maxX2) {
            if (y1 >= box.maxY2) return;
            x1 = box.minX1 - dx;
            y1 += kGridStep;
            y2 = y1 + dy;
        } else {
            x1 += kGridStep;
        }
        x2 = x1 + dx;
    }
}

void Game::TryPlacement(int stick) {
    search.ShapeMatched = false;
    board.FigureConnected = true;
    const Figure& trial = search.TrialFigure;
    if (HasRepeatedRow(trial)) {  // two sticks on one place
        board.FigureConnected = false;
        return;
    }
    board.FigureConnected = CheckCandidateConnected(trial, board.FigureSignatures);
    if (!board.FigureConnected) return;

    const double shownUntil = std::round(host.Now() + 1.0);
    if (!FallbackFound && IsNewPlace(trial[stick], WorkFigure)) {
        FallbackFound = true;
        FallbackStick = static_cast<int16_t>(stick);
        FallbackFigure = trial;
    }
    LastMoveStick = static_cast<int16_t>(stick);
    search.SearchOrientations();
    // Watched, every valid placement stays on screen for about a second.
    if (WatchComputer) host.WaitUntil(shownUntil);
}

void Game::ShowThinkingTime() {
    const auto elapsed = static_cast<int>(std::lround(host.Now() - ThinkStart));
    TimeBox.text = ClockText(elapsed);
    host.Repaint();
}

}  // namespace zendrix
