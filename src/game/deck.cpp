// The deck, the two hands, the discards, the card row and the four counters.

#include <algorithm>
#include <cmath>

#include "game/cards.h"
#include "game/game.h"
#include "storage/settings.h"

namespace zendrix {

// Scales a random number to the last index and rounds: with 11 shapes, 0.37 gives 3.7 and so index
// 4. For an empty table the clamp gives 0.
int Game::RandomShapeIndex() {
    const long index = std::lround((shapes.NumShapes - 1) * host.Random());
    return static_cast<int>(std::clamp(index, 0L, static_cast<long>(std::max(shapes.NumShapes - 1, 0))));
}

void Game::ClearDeal() {
    ShapeUsed.fill(false);
    PlayerHand.fill(Figure{});
    ComputerHand.fill(Figure{});
    LastMoveFigures.fill(Figure{});
}

void Game::NewDeal() {
    ClearDeal();
    const int start = RandomShapeIndex();
    // Marked before the first card is drawn, so no dealt card shows the shape that starts on the
    // board.
    ShapeUsed[static_cast<std::size_t>(start)] = true;
    board.PlaceShape(shapes.Shapes[static_cast<std::size_t>(start)]);
    for (int i = 0; i < 5; ++i) {
        DrawCard(i, PlayerHand);
        DrawCard(i, ComputerHand);
    }
    PlayerCardCount = 5;
    ComputerCardCount = 5;
    DeckCount = static_cast<int16_t>(shapes.NumShapes - 10);
    DiscardCount = 0;
}

// Fills the slot with a random unused shape. On false the hand is as it was. The caller keeps the
// counts, except that a used-up table sets DeckCount to 0.
bool Game::DrawCard(int slot, Hand& hand) {
    const auto used = ShapeUsed.begin();
    if (std::all_of(used, used + shapes.NumShapes, [](bool u) { return u; })) {
        DeckCount = 0;
        return false;
    }
    if (slot < 0 || slot >= kHandCapacity) return false;
    // Ends because the check above found at least one unused shape; without it this could draw
    // forever.
    for (;;) {
        const auto x = static_cast<std::size_t>(RandomShapeIndex());
        if (ShapeUsed[x]) continue;
        ShapeUsed[x] = true;
        hand[static_cast<std::size_t>(slot)] = shapes.Shapes[x];
        return true;
    }
}

void Game::ShowHand(int first, int count, const Hand& hand, char view) {
    count = std::min(count, kHandCapacity);
    if (count < 1) return;
    // With `first` 3 and `count` 5 this gives 1: slots 0 and 1 show cards 3 and 4. A `first` past
    // the last card leaves the row as it was.
    const int last = std::min(count - first - 1, CardRowSize - 1);
    if (last < 0) return;
    const Colour colour = view == 'U' ? kPlayerCardColour : kComputerCardColour;
    for (int s = 0; s <= last; ++s) {
        CardPicture& card = CARD[static_cast<std::size_t>(s)];
        card.background = colour;
        if (view == 'X') {
            card.content = CardContent::CardBack;
        } else {
            ScaleCardShape(first + s, hand, s);
        }
        card.visible = true;
        card.enabled = view == 'U';
    }
    // Slots left over from a longer hand would still show their old cards.
    for (int s = last + 1; s < CardRowSize; ++s) {
        CARD[static_cast<std::size_t>(s)].visible = false;
        CARD[static_cast<std::size_t>(s)].enabled = false;
    }
    // Menu_SeeCards_Click compares this caption to choose the hand it shows, so the texts in both
    // places must change together.
    Menu_SeeCards.caption = view == 'U' ? "Computer's &cards" : "&Your Cards";
    host.Repaint();
}

void Game::ScaleCardShape(int card, const Hand& hand, int slot) {
    CardPicture& picture = CARD[static_cast<std::size_t>(slot)];
    const ScaledFigure scaled = ScaleFigure(hand[static_cast<std::size_t>(card)], picture.width, picture.height);
    WorkFigure = scaled.figure;
    picture.content = CardContent::Drawing;
    picture.figure = scaled.figure;
    picture.offsetX = scaled.offsetX;
    picture.offsetY = scaled.offsetY;
}

void Game::HighlightCard(int slot, int card, const Hand& hand) {
    CardPicture& picture = CARD[static_cast<std::size_t>(slot)];
    // Read before the red goes on. There is room for one colour, so a second highlight overwrites
    // the first one's.
    SavedCardColour = picture.background;
    picture.background = kRed;
    ScaleCardShape(card, hand, slot);
    host.Repaint();
}

// Later cards move down one slot to close the gap, so their indices drop by one and the last slot
// keeps its old figure. Lowering the hand's count is left to the caller.
void Game::RemoveCard(Hand& hand, int card) {
    if (card < 0 || card >= kHandCapacity) return;
    std::copy(hand.begin() + card + 1, hand.end(), hand.begin() + card);
    ++DiscardCount;
    ShowCounter(Discards, DiscardCount);
}

void Game::HideCards() {
    for (CardPicture& card : CARD) card.visible = false;
}

void Game::Menu_SeeCards_Click() {
    if (Menu_SeeCards.caption == "Computer's &cards") {
        if (ComputerCardCount == 0) {
            Message("Computer has no cards", Icon::Exclamation);
            return;
        }
        ShowHand(0, ComputerCardCount, ComputerHand, 'C');
    } else {
        if (PlayerCardCount == 0) {
            Message("You have no cards", Icon::Exclamation);
            return;
        }
        ShowHand(0, PlayerCardCount, PlayerHand, 'U');
    }
}

// A space stands where a minus sign would: 7 shows as " 7", -1 as "-1".
void Game::ShowCounter(Label& label, int value) {
    label.text = (value >= 0 ? " " : "") + std::to_string(value);
}

}  // namespace zendrix
