// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/present.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/flows/commands.h"
#include "game/present/texts.h"
#include "game/rules/play_clock.h"

namespace zendrix {

namespace {

// Turns the round, the moment and the options into the fields of a Screen. Present settles the
// language first, then has the board, the keyboard or pointer target, the labels and the commands
// written in turn by helpers of their own. Plain fields are simply assigned on each call, while
// texts that must be looked up or formatted are mostly compared by their arguments with the keys
// in the PresentMemo and skipped when equal. The memo therefore speaks for one screen only: used
// with another, it would leave that screen's texts unwritten.
void SetText(Label& label, std::string_view text, bool visible = true) {
    if (label.text != text) label.text.assign(text);
    label.visible = visible;
}

// Whether a text's arguments differ from those the memo's screen was drawn from; the memo then
// keeps the new ones.
template <typename Key>
bool Changed(const PresentMemo& memo, Key& last, const Key& now) {
    // Until drawn is set the keys hold mere defaults, so equality proves nothing: a default
    // ClockShown equals a fresh memo's, yet the label has still to be written.
    if (memo.drawn && last == now) return false;
    last = now;
    return true;
}

// The label drawn anew only when its arguments changed: its visibility follows from them too.
template <typename Key, typename Draw>
void SetTextFrom(Label& label, const PresentMemo& memo, Key& last, const Key& now, const Draw& draw, bool visible = true) {
    if (Changed(memo, last, now)) SetText(label, draw(), visible);
}

std::string_view CaptionText(CaptionKind caption) {
    switch (caption) {
    case CaptionKind::Title: return text::kAppTitle;
    case CaptionKind::Paused: return text::kPausedCaption;
    case CaptionKind::Thinking: return text::kThinkingCaption;
    }
    // Reached only by a value outside the enumeration.
    return text::kAppTitle;
}

// A count shows with a blank where a sign would stand; one not counted yet reads "0".
std::string CountText(const std::optional<int>& count) {
    if (!count) return "0";
    // 12 gives " 12" and 0 gives " 0", while -3 brings its own sign and gets no blank.
    return (*count >= 0 ? " " : "") + std::to_string(*count);
}

std::string ClockLabel(const ClockShown& clock) {
    switch (clock.kind) {
    case ClockShown::Kind::Blank: return {};
    case ClockShown::Kind::Time: return ClockText(clock.seconds);
    case ClockShown::Kind::AfterGame: return std::string(text::kClockAfterGame);
    }
    return {};
}

std::string DealNumberText(uint32_t dealNumber, bool todaysDeal) {
    if (dealNumber == 0) return {};
    return text::Format(todaysDeal ? text::kTodaysDealLabel : text::kDealLabel, {std::to_string(dealNumber)});
}

std::string TimeLimitText(bool optionsRead, int32_t limit) {
    // Tested before the limit, as a limit of 0 would otherwise read as an untimed game although
    // the options are not known yet.
    if (!optionsRead) return std::string(text::kNoTimeLimitYet);
    if (limit == 0) return std::string(text::kUntimedGame);
    return text::TimeLimitLabel(limit);
}

// The hint's ghost while its stick move is still to make, else the computer's last move.
Ghost GhostOnShow(const Moment& moment) {
    const std::optional<ShownHint>& hint = moment.hint;
    // Once stickMoved is set the computer's mark returns, even while the hint still shows its
    // remaining steps. A hint that names no stick leaves the mark in place throughout.
    if (hint && hint->stick != kNoStick && !hint->stickMoved) return {GhostKind::Hint, hint->place, hint->stick};
    return moment.computerMoveMark;
}

// A watched search shows its own figures with the stick it tries in red. Otherwise the selected
// stick is red, and a ghost's stick takes the ghost's colour.
Colour StickColour(const PresentInput& in, const Ghost& ghost, int stick) {
    if (in.moment.watchedFrame) return stick == in.moment.watchedFrame->triedStick ? kSelectedStickColour : kBlack;
    // The selection outranks the ghost: a hinted stick that the player selects changes from the
    // hint's colour to the selected one.
    if (stick == in.round.move.Selected()) return kSelectedStickColour;
    if (ghost.kind != GhostKind::None && ghost.stick == stick)
        return ghost.kind == GhostKind::Hint ? kHintStickColour : kMovedStickColour;
    return kBlack;
}

// Among the computer's card backs, the one card face up.
int ComputerPlays(const Moment& moment) {
    // -1 stands for no such card, both here and when no visible card of the row carries a drawing.
    // With backs at places 0 and 1 and a drawing at place 2 the result is 2.
    if (moment.shownHand != HandView::ComputerBacks) return -1;
    const auto& row = moment.cardRow;
    const auto played = std::find_if(row.begin(), row.end(), [](const CardPicture& card) {
        return card.visible && card.content == CardContent::Drawing;
    });
    return played == row.end() ? -1 : static_cast<int>(played - row.begin());
}

void PresentBoard(const PresentInput& in, Screen& screen) {
    screen.boardWidth = kBoardWidth;
    screen.boardHeight = kBoardHeight;
    // Settled before the loop below, since StickColour reads screen.ghost; set afterwards, the
    // sticks would be coloured by the ghost of the previous publish.
    screen.ghost = GhostOnShow(in.moment);
    screen.refusal = in.moment.refusal;
    screen.reoriented = in.moment.reoriented;
    const Figure& figure = in.moment.watchedFrame ? in.moment.watchedFrame->figure : in.round.board.Sticks();
    for (std::size_t i = 0; i < kSticks; ++i) {
        screen.sticks[i] = {figure[i][X1], figure[i][Y1], figure[i][X2], figure[i][Y2],
                            StickColour(in, screen.ghost, static_cast<int>(i)), in.moment.sticksShown};
    }
}

// The pointer's preview while the pointer is over the board, else the keyboard's target; worked
// out anew each time, so that a turned figure shows at once what a click would do now.
TargetView Target(const PresentInput& in) {
    const PlayerMove& move = in.round.move;
    // An empty view shows no target: without a selected stick, or while the player may not move
    // one, a click would have nothing to move.
    if (!in.PlayerMayAct() || !MayMoveStick(in.round) || move.Selected() == kNoStick) return {};
    const auto view = [](const FigureRow& place, bool refused) {
        return TargetView{place[X1], place[Y1], place[X2], place[Y2], true, refused};
    };
    // Once pointerAt is set the keyboard's target is no longer considered: a pointer position
    // without a preview gives an empty view, not the target.
    if (const auto& at = in.moment.pointerAt) {
        const auto preview = move.PreviewClick(in.round.board, at->first, at->second);
        return preview ? view(preview->place, preview->refused) : TargetView{};
    }
    if (const std::optional<FigureRow>& target = move.Target()) {
        const auto preview = move.PreviewTarget(in.round.board);
        // The target stays visible even when PreviewTarget has no answer; it is then merely not
        // marked as refused.
        return view(*target, preview && preview->refused);
    }
    return {};
}

void PresentWatch(const WatchCounts& counts, WatchLabels& watch, PresentMemo& memo) {
    // One key guards captions and counters alike, so a change of shown hides or reveals them
    // together, and a single new count passes through all of them.
    if (!Changed(memo, memo.watch, counts)) return;
    SetText(watch.flipsCaption, text::kFlips, counts.shown);
    SetText(watch.rotationsCaption, text::kRotations, counts.shown);
    SetText(watch.placementsCaption, text::kPlacements, counts.shown);
    // Three stages: the placeholder until started, then "0" for a value not counted yet, then the
    // number. Flips and rotations go through CountText and keep its blank, so 7 reads " 7" there
    // but "7" for the placements.
    const auto counter = [&counts](const std::optional<int>& value, bool signed_) -> std::string {
        if (!counts.started) return std::string(text::kCounterBeforeWatch);
        if (!value) return "0";
        return signed_ ? CountText(value) : std::to_string(*value);
    };
    SetText(watch.flips, counter(counts.flips, true), counts.shown);
    SetText(watch.rotations, counter(counts.rotations, true), counts.shown);
    SetText(watch.placements, counter(counts.placements, false), counts.shown);
}

void PresentLabels(const PresentInput& in, Screen& screen, PresentMemo& memo) {
    const Moment& moment = in.moment;
    SetText(screen.commentLine, moment.comment);
    const std::optional<ShownHint>& hint = moment.hint;
    // Written on each call without a memo key, because its visibility also hangs on playHidden,
    // which can change while the hint stays the same.
    SetText(screen.hintLine, !hint ? std::string_view() : hint->stickMoved ? hint->remainingSteps : hint->instruction,
            hint.has_value() && !screen.playHidden);
    const std::pair limit{in.options.read, in.round.clock.Limit()};
    SetTextFrom(screen.timeLimit, memo, memo.timeLimit, limit, [&limit] { return TimeLimitText(limit.first, limit.second); });
    SetTextFrom(screen.playClock, memo, memo.clock, moment.clock, [&moment] { return ClockLabel(moment.clock); });
    const std::pair deal{in.round.dealNumber, in.round.todaysDeal};
    // The visibility passed here is derived from the key itself, as SetTextFrom needs: one that
    // rested on anything else would go stale while the key stood still.
    SetTextFrom(
        screen.dealNumber, memo, memo.deal, deal, [&deal] { return DealNumberText(deal.first, deal.second); },
        deal.first != 0);
    // The index picks the label, the count and the memo's key at once, so this order must follow
    // the enumeration or a number would appear at the wrong cards.
    const std::array<Label*, 4> countLabels{&screen.deckCount, &screen.playerCardCount, &screen.computerCardCount,
                                            &screen.discardCount};  // by Count
    for (std::size_t i = 0; i < countLabels.size(); ++i) {
        const std::optional<int>& count = moment.counts[i];
        SetTextFrom(*countLabels[i], memo, memo.counts[i], count, [&count] { return CountText(count); });
    }
    PresentWatch(moment.watch, screen.watch, memo);
}

void PresentCommands(const PresentInput& in, Screen& screen, PresentMemo& memo) {
    for (const CommandRow& row : Commands()) {
        CommandView& view = screen[row.id];
        const text::Message caption = row.captionNow ? row.captionNow(in) : row.caption;
        text::Message& drawn = memo.commandCaptions[static_cast<std::size_t>(row.id)];
        // Comparing messages spares the lookup that the conversion to a string_view makes. A
        // cleared drawn forces it even for the same message, which is how a new language reaches
        // the captions.
        if (!memo.drawn || !drawn.SameMessage(caption)) {
            const std::string_view shown = caption;
            if (view.caption != shown) view.caption.assign(shown);
            drawn = caption;
        }
        // A row without a test counts as enabled and as visible, but as not checked.
        view.enabled = !row.enabled || row.enabled(in);
        view.visible = !row.visible || row.visible(in);
        view.checked = row.checked && row.checked(in);
        view.radio = row.radio;
    }
}

}  // namespace

void Present(const PresentInput& in, Screen& screen, PresentMemo& memo) {
    // Another language reads every text anew.
    if (const unsigned language = text::LanguageChoice(); language != memo.language) {
        // Must come before the first use of Changed: texts already passed over would otherwise
        // keep the former language.
        memo.drawn = false;
        memo.language = language;
    }
    const Moment& moment = in.moment;
    if (Changed(memo, memo.caption, moment.caption)) {
        const std::string_view caption = CaptionText(moment.caption);
        if (screen.caption != caption) screen.caption.assign(caption);
    }
    screen.pointer = moment.pointer;
    screen.windowShown = moment.windowShown;
    screen.dealPromptShown = moment.dealPromptShown;
    // Set ahead of PresentLabels, which hides the hint line by it.
    screen.playHidden = in.TurnPaused();

    PresentBoard(in, screen);
    screen.stickTarget = Target(in);
    PresentLabels(in, screen, memo);
    screen.selectedStick = in.round.move.Selected();
    screen.cardRow = moment.cardRow;
    screen.shownHand = moment.shownHand;
    screen.computerPlays = ComputerPlays(moment);
    PresentCommands(in, screen, memo);

    screen.playClockTicks = {1000, in.round.clock.Running()};
    screen.paradeTicks = moment.parade;
    screen.startupTick = moment.startupTick;
    screen.bannerTicks = {150, moment.banner};
    // Set only after every key has been stored; from here on Changed trusts them.
    memo.drawn = true;
}

// The fresh memo is not drawn, so every text is looked up or formatted again, whatever the screen
// already holds.
void Present(const PresentInput& input, Screen& screen) {
    PresentMemo fresh;
    Present(input, screen, fresh);
}

}  // namespace zendrix
