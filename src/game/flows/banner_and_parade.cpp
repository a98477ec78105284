// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The winner's banner across the card row and the parade of shapes on the board.

#include <string>
#include <string_view>

#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

constexpr int kBannerBack = 12;
constexpr int kBannerFore = 15;
constexpr int kBannerFontSize = 30;

}  // namespace

// ---- The winner's banner and the shape parade ---------------------------------------------------

void Game::StartBanner() {
    HideCards();
    moment_.banner = true;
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
    // One letter a card, as many as the row has cards: a translated banner may be longer, and
    // its letters more than one byte each.
    const std::vector<std::string> letters = text::BannerLetters(banner, moment_.cardRow.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        CardPicture& card = moment_.cardRow[i];
        card.background = kPalette[static_cast<std::size_t>(bannerBack_)];
        card.letterColour = kPalette[static_cast<std::size_t>(bannerFore_)];
        card.content = CardContent::Nothing;
        card.visible = true;
        card.enabled = false;  // a banner letter is not a card to play
        co_await Yield(true);
        card.fontSize = kBannerFontSize;
        card.letter = letters[i];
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
    if ((round_.winner == zendrix::Winner::None && !moment_.parade.running) || resultOnShow_) return;
    if (paradeShape_ > shapes_.NumShapes - 1) paradeShape_ = 0;
    round_.board.SetFigure(shapes_.Shapes[static_cast<std::size_t>(paradeShape_)]);
    round_.board.Centre();
    ++paradeShape_;
}

}  // namespace zendrix
