// The main window's state as the layout gives it, the start-up, and the shape parade.

#include "game/game.h"

#include "storage/settings.h"

namespace zendrix {

namespace {

// The board edges of the window layout: the right edge line at x = 5000, the bottom one at y = 5000.
constexpr int kLine2X1 = 5000;
constexpr int kLine3Y = 5000;

// The five sticks where the window layout draws them: X1, Y1, X2, Y2.
constexpr std::array<std::array<int, 4>, kSticks> kLayoutSticks{{{2160, 1965, 2660, 1965},
                                                                  {2670, 1965, 2670, 2465},
                                                                  {2670, 2475, 3170, 2475},
                                                                  {3165, 2475, 3165, 2975},
                                                                  {3165, 2970, 3665, 2970}}};

constexpr std::array<int, CardRowSize> kLayoutCardLefts{165, 915, 1650, 2385, 3120, 3900, 4650, 5415, 6195, 6945};
constexpr int kLayoutCardTop = 5130;
constexpr int kCardRowGap = 30;        // twips between two card pictures
constexpr int kCardRowBelowBoard = 75;  // twips between the board's bottom edge and the card row

void SetLabel(Label& label, std::string text, bool visible = true) {
    label.text = std::move(text);
    label.visible = visible;
}

void LayOutControls(Game& game) {
    game.Caption = std::string(AppTitle);
    for (int i = 0; i < kSticks; ++i) {
        const auto& s = kLayoutSticks[static_cast<std::size_t>(i)];
        game.board.Stick[static_cast<std::size_t>(i)] = StickLine{s[0], s[1], s[2], s[3], kBlack, true};
    }
    SetLabel(game.TimeOutLabel, "Timer = None");
    SetLabel(game.TimeBox, "00:00:00");
    for (Label* counter : {&game.CardsRemaining, &game.YourHandRemaining, &game.MyHandRemaining, &game.Discards})
        SetLabel(*counter, "0");
    SetLabel(game.Comment1, "");
    SetLabel(game.Label5, "Flips", false);
    SetLabel(game.Label4, "Rotations", false);
    SetLabel(game.Label3, "Moves", false);
    for (Label* counter : {&game.LabelFlips, &game.LabelRots, &game.LabelRecording}) SetLabel(*counter, "test", false);

    game.Button_Rotate = {"Rotate", false};
    game.Button_HFlip = {"H-flip", false};
    game.Button_VFlip = {"V-flip", false};
    game.Button_Pass = {"PASS", true};
    game.Button_Undo = {"UNDO", true};

    for (std::size_t i = 0; i < CardRowSize; ++i) {
        CardPicture& card = game.CARD[i];
        card = CardPicture{};
        card.left = kLayoutCardLefts[i];
        card.top = kLayoutCardTop;
        card.width = i == 0 ? 700 : 705;
        card.height = 700;
        card.visible = true;
        card.enabled = true;
        card.background = i == 0 ? kComputerCardColour : kPlayerCardColour;
    }

    game.Menu_Game.caption = "&Game";
    game.Menu_Deal.caption = "&Deal";
    game.Menu_Pause.caption = "&Pause";
    game.Menu_Load.caption = "&Load saved game";
    game.Menu_Load.enabled = false;
    game.Menu_Save.caption = "&Save current game";
    game.Menu_Save.enabled = false;
    game.Menu_Exit.caption = "E&xit";
    game.Menu_Options.caption = "&Options";
    game.Menu_Confirm.caption = "Confirm &early game end";
    game.Menu_SetTimer.caption = "Set game &timer...";
    game.Menu_SeeCards.caption = "Computer's &cards";
    game.Menu_SeeLastPlay.caption = "Computer's last &move...";
    game.Menu_Watch.caption = "&Watch computer think";
    game.Menu_SeeScores.caption = "Top ten &scores...";
    game.Menu_Help.caption = "&Help";
    game.Menu_Rules.caption = "&Rules";
    game.Menu_About.caption = "&About...";
    game.Menu_Debug.caption = "&Debug";
    game.Menu_Debug.visible = false;
    game.Menu_Analyze.caption = "Analyze shape input";
    game.Menu_Record.caption = "Record shapes";
    game.Menu_Restart.caption = "Restart Program";

    game.Timer1 = {1000, false};
    game.Timer2 = {200, false};
    game.Timer3 = {0, true};  // fires once the splash window gives it an interval
    game.Timer4 = {0, false};
}

void LayOutCardRow(Game& game) {
    const int width = game.CARD[0].width;
    const int height = game.CARD[0].height;
    for (std::size_t i = 0; i < CardRowSize; ++i) {
        CardPicture& card = game.CARD[i];
        card.top = kLine3Y + kCardRowBelowBoard;
        card.width = width;
        card.height = height;
        card.enabled = false;
        card.visible = false;
        if (i > 0) card.left = game.CARD[i - 1].left + width + kCardRowGap;
    }
}

void SetSticksVisible(Board& board, bool visible) {
    for (StickLine& stick : board.Stick) stick.visible = visible;
}

// The start-up proper; false when the shape table leaves nothing to play with.
bool StartUp(Game& game) {
    game.RestoringGame = false;
    game.GameInProgress = false;
    game.ScoreEntryPending = false;
    game.Menu_Debug.visible = false;
    game.board.BoardWidth = kLine2X1;
    game.board.BoardHeight = kLine3Y;
    game.search.BoardWidth = game.board.BoardWidth;
    game.search.BoardHeight = game.board.BoardHeight;
    game.board.UpdateStickHitBoxes();
    game.ShowDealPrompt();
    SetSticksVisible(game.board, false);
    game.board.FigureSignatures = kFigureSignatures;
    game.board.HitStick = 0;

    game.shapes = LoadShapeTable(game.profile);
    if (game.shapes.NumShapes < 1) {
        game.Message("Cannot continue. Shape table is invalid", Icon::Stop);
        game.host.EndProgram();
        return false;
    }
    game.ApplyOptions();
    // The host's random generator is seeded from the clock when the host is made.

    game.MayMoveStick = false;
    game.Button_Pass.enabled = false;
    game.ScoreEntryPending = false;
    game.Button_Undo.enabled = false;
    LayOutCardRow(game);
    game.ShowCounter(game.CardsRemaining, game.shapes.NumShapes);
    game.Comment1.text = "Deal the cards when ready.";
    game.Comment1.visible = true;
    game.Form_Resize(false, true);
    SetSticksVisible(game.board, true);
    game.CheckSavedGame();
    game.Timer2 = {100, true};
    return true;
}

}  // namespace

Game::Game(Host& gameHost, Profile& gameProfile) : host(gameHost), profile(gameProfile) {
    LayOutControls(*this);
    board.UpdateStickHitBoxes();
}

Answer Game::Message(std::string_view text, Icon icon, Buttons buttons) {
    return host.Message(text, icon, buttons, AppTitle);
}

void Game::Form_Load() {
    if (StartupDeferred) return;
    StartUp(*this);
}

void Game::Timer3_Timer() {
    StartupDeferred = false;
    Timer3.enabled = false;
    if (StartUp(*this)) WindowShown = true;
}

// The window prints "Click on Game/Deal to start the game" while PromptShown is set: 12-point
// bold, centred in the strip right of the board and halfway down, which needs the font's metrics.
// The first deal clears it.
void Game::ShowDealPrompt() {
    Comment1.text = "Deal the cards when ready.";
    PromptShown = true;
}

void Game::CenterFigure() {
    if (ComputerThinking) return;
    board.CenterFigure();
}

void Game::ShowNextShape() {
    const auto paradeStopped = [this] { return Winner == 0 && !Timer2.enabled; };
    if (paradeStopped()) return;
    host.LetEventsRun();
    if (paradeStopped()) return;  // a deal among those events has put its own figure on the board
    if (ParadeShape > shapes.NumShapes - 1) ParadeShape = 0;
    board.PlaceShape(shapes.Shapes[static_cast<std::size_t>(ParadeShape)]);
    CenterFigure();
    ++ParadeShape;
    host.LetEventsRun();
}

void Game::ApplyOptions() {
    const Options options = LoadSettings(profile);
    TimeLimit = options.TimeLimit;
    if (TimeLimit == 0) {
        TimeOutLabel.text = "Untimed Game";
        TimeBox.text = "";
    } else {
        TimeOutLabel.text = "Timer=" + std::to_string(TimeLimit);
        TimeBox.text = "00:00:00";
    }
    Menu_Debug.visible = options.Debug;
    WatchComputer = options.Watch;
    Menu_Watch.checked = options.Watch;
    Menu_Confirm.checked = options.Confirm;
}

}  // namespace zendrix
