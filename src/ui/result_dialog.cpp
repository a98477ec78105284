// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "game/flows/game.h"
#include "game/present/result_texts.h"
#include "game/present/scaled_figure.h"
#include "game/present/spoken_words.h"
#include "ui/board_view.h"
#include "ui/card_view.h"
#include "ui/qt_text.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

// The size the dialog has at least, in twips; the layout makes it larger where its texts need it.
constexpr int kWidth = 5400;
constexpr int kHeight = 1200;
// The two scales multiply the dialog's own, so the twips below are not the room taken in the
// dialog: the board's 5100 count as 2550 of the dialog's twips, the card's 700 as 1050.
constexpr double kBoardScale = 0.5;  // of the dialog's scale
constexpr double kCardScale = 1.5;
constexpr int kBoardExtent = 5100;   // twips: the board with its grey edges
constexpr int kCardSize = 700;
constexpr int kMostDetailsWidth = 4000;  // twips: a longer detail wraps, and the zoomed window fits

// The name becomes the object name. Wrapping is on by default here; a caller that needs one
// unbroken line turns it off afterwards.
QLabel* Line(const std::string& text, const char* name, QWidget* parent) {
    auto* label = NewLabel(ToQString(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// Builds a board for looking at only: the figure's rows become black sticks on a fresh Screen,
// whose other fields keep their defaults.
BoardView* FinalBoard(const Figure& figure, const Twips& twips, QWidget* parent) {
    Screen screen;
    for (int i = 0; i < kSticks; ++i) {
        const FigureRow& row = figure[static_cast<std::size_t>(i)];
        screen.sticks[static_cast<std::size_t>(i)] = StickView{row[X1], row[Y1], row[X2], row[Y2], kBlack, true};
    }
    auto* board = new BoardView(twips, parent);
    board->setObjectName(QStringLiteral("finalBoard"));
    // Keeps the keyboard focus off the picture, so Tab passes from button to button.
    board->setFocusPolicy(Qt::NoFocus);
    board->setMouseTracking(false);
    board->SetBoard(screen);
    // The spoken words come from the same screen that is drawn, so the two cannot differ.
    board->SetWords({}, ToQString(text::BoardWords(screen, kNoStick)));
    board->setFixedSize(twips.ToPixels(kBoardExtent), twips.ToPixels(kBoardExtent));
    return board;
}

// The picture, the scaled figure and the widget all use kCardSize and have to change together, or
// the drawing no longer fits its card.
CardView* LastCard(const Figure& figure, Colour background, const Twips& twips, QWidget* parent) {
    CardPicture picture;
    picture.width = picture.height = kCardSize;
    picture.visible = true;
    picture.background = background;
    // Scaling yields offsets along with the figure; both go into the picture, since the figure's
    // place on the card depends on them.
    const ScaledFigure scaled = ScaleFigure(figure, kCardSize, kCardSize);
    picture.content = CardContent::Drawing;
    picture.figure = scaled.figure;
    picture.offsetX = scaled.offsetX;
    picture.offsetY = scaled.offsetY;
    auto* card = new CardView(0, twips, parent);
    card->setObjectName(QStringLiteral("lastCard"));
    card->SetPicture(picture);
    card->setFixedSize(twips.ToPixels(kCardSize), twips.ToPixels(kCardSize));
    card->setAccessibleName(ToQString(text::kLastCardCaption));
    card->setAccessibleDescription(ToQString(text::CardWords(picture)));
    return card;
}

// The details are as wide as the longest of them, each on a line of its own, unless one is very long.
int WidestLine(const std::vector<std::string>& lines, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    // One pixel beyond the measured advance leaves a wrapping label room to keep its line whole.
    // With no lines the result is 0.
    for (const std::string& line : lines) widest = std::max(widest, metrics.horizontalAdvance(ToQString(line)) + 1);
    return widest;
}

// A picture under its caption, at the left of its place.
QVBoxLayout* Captioned(const text::Message& caption, const char* name, QWidget* picture, QWidget* parent) {
    auto* column = new QVBoxLayout;
    QLabel* label = Line(std::string(caption), name, parent);
    label->setWordWrap(false);
    label->setBuddy(picture);
    column->addWidget(label);
    // Without the alignment, a picture of fixed size would stand in the middle of a wider column.
    column->addWidget(picture, 0, Qt::AlignLeft);
    return column;
}

}  // namespace

// The base class is constructed first, so twips_ is ready when the two derived scales are made
// from it: at a dialog scale of 2, the board gets 1 and the card 3.
ResultDialog::ResultDialog(Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kResultTitle), kWidth, kHeight),
      boardTwips_(twips_.Scaled(twips_.Scale() * kBoardScale)),
      cardTwips_(twips_.Scaled(twips_.Scale() * kCardScale)) {
    setObjectName(QStringLiteral("resultDialog"));
    auto* whole = new QVBoxLayout;
    // With no finished game, the dialog holds just its row of buttons.
    if (const std::optional<GameResult>& result = game.LastResult()) {
        QLabel* headline = Line(ResultHeadline(*result), "headlineLabel", this);
        headline->setFont(Font(kLayoutPoints * 1.25, true));
        whole->addWidget(headline);
        if (const std::string deal = ResultDeal(*result); !deal.empty()) whole->addWidget(Line(deal, "dealLabel", this));

        // The board on the left; on the right the card over the details, as tall together.
        auto* body = new QHBoxLayout;
        QVBoxLayout* left =
            Captioned(text::kFinalFigureCaption, "finalFigureCaption", FinalBoard(result->board, boardTwips_, this), this);
        left->addStretch();
        body->addLayout(left);
        auto* right = new QVBoxLayout;
        if (result->lastCard) {
            // Every outcome other than Won gives the card the computer's colour.
            const Colour colour = result->outcome == GameOutcome::Won ? kPlayerCardColour : kComputerCardColour;
            right->addLayout(Captioned(text::kLastCardCaption, "lastCardCaption",
                                       LastCard(*result->lastCard, colour, cardTwips_, this), this));
        }
        const std::vector<std::string> details = ResultDetails(*result);
        // All details share one minimum width. If the limit comes to 400 pixels, a widest line of
        // 320 gives 320 and nothing wraps; one of 520 gives 400 and that line wraps.
        const int width = std::min(WidestLine(details, font()), twips_.ToPixels(kMostDetailsWidth));
        for (const std::string& detail : details) {
            QLabel* line = Line(detail, "detailLabel", this);
            line->setMinimumWidth(width);
            right->addWidget(line);
        }
        right->addStretch();
        // The right column takes the spare width; the board's column has no stretch factor.
        body->addLayout(right, 1);
        whole->addLayout(body);
    }

    auto* dealAgain = new QPushButton(ToQString(text::kDealAgain), this);
    dealAgain->setObjectName(QStringLiteral("dealAgainButton"));
    dealAgain->setDefault(true);
    // QtHost turns this result code into Answer::Yes, and any other into Answer::Ok.
    connect(dealAgain, &QPushButton::clicked, this, [this] { done(kDialogGoesOn); });
    // The same deal again, where the game had a number: a game loaded from an older save had none.
    auto* sameDeal = new QPushButton(ToQString(text::kSameDealAgain), this);
    sameDeal->setObjectName(QStringLiteral("sameDealButton"));
    // The result is tested before it is read, so the button is also disabled when there is none.
    sameDeal->setEnabled(game.LastResult() && game.LastResult()->dealNumber != 0);
    // The choice comes before done(), because done() emits finished and the host's reply runs from
    // there. The game is captured by reference and must outlive the dialog.
    connect(sameDeal, &QPushButton::clicked, this, [this, &game] {
        game.ChooseSameDeal();
        done(kDialogGoesOn);
    });
    auto* close = new QPushButton(ToQString(text::kClose), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Escape takes the same path, as QDialog rejects on that key.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dealAgain);
    buttons->addWidget(sameDeal);
    buttons->addWidget(close);
    whole->addLayout(buttons);
    UseLayout(*whole);
    dealAgain->setFocus();
}

}  // namespace zendrix::ui
