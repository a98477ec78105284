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

void SetText(Label& label, std::string_view text, bool visible = true) {
    if (label.text != text) label.text.assign(text);
    label.visible = visible;
}

std::string_view CaptionText(CaptionKind caption) {
    switch (caption) {
    case CaptionKind::Title: return text::kAppTitle;
    case CaptionKind::Paused: return text::kPausedCaption;
    case CaptionKind::Thinking: return text::kThinkingCaption;
    }
    return text::kAppTitle;
}

// A count shows with a blank where a sign would stand; one not counted yet reads "0".
std::string CountText(const std::optional<int>& count) {
    if (!count) return "0";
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

std::string DealNumberText(const Round& round) {
    if (round.dealNumber == 0) return {};
    return text::Format(round.todaysDeal ? text::kTodaysDealLabel : text::kDealLabel, {std::to_string(round.dealNumber)});
}

std::string TimeLimitText(const PresentInput& in) {
    if (!in.options.read) return std::string(text::kNoTimeLimitYet);
    if (!in.round.clock.Timed()) return std::string(text::kUntimedGame);
    return text::TimeLimitLabel(in.round.clock.Limit());
}

// The hint's ghost while its stick move is still to make, else the computer's last move.
Ghost GhostOnShow(const Moment& moment) {
    const std::optional<ShownHint>& hint = moment.hint;
    if (hint && hint->stick != kNoStick && !hint->stickMoved) return {GhostKind::Hint, hint->place, hint->stick};
    return moment.computerMoveMark;
}

// A watched search shows its own figures with the stick it tries in red. Otherwise the selected
// stick is red, and a ghost's stick takes the ghost's colour.
Colour StickColour(const PresentInput& in, const Ghost& ghost, int stick) {
    if (in.moment.watchedFrame) return stick == in.moment.watchedFrame->triedStick ? kSelectedStickColour : kBlack;
    if (stick == in.round.move.Selected()) return kSelectedStickColour;
    if (ghost.kind != GhostKind::None && ghost.stick == stick)
        return ghost.kind == GhostKind::Hint ? kHintStickColour : kMovedStickColour;
    return kBlack;
}

// Among the computer's card backs, the one card face up.
int ComputerPlays(const Moment& moment) {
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
    if (!in.PlayerMayAct() || !MayMoveStick(in.round) || move.Selected() == kNoStick) return {};
    const auto view = [](const FigureRow& place, bool refused) {
        return TargetView{place[X1], place[Y1], place[X2], place[Y2], true, refused};
    };
    if (const auto& at = in.moment.pointerAt) {
        const auto preview = move.PreviewClick(in.round.board, at->first, at->second);
        return preview ? view(preview->place, preview->refused) : TargetView{};
    }
    if (const std::optional<FigureRow>& target = move.Target()) {
        const auto preview = move.PreviewTarget(in.round.board);
        return view(*target, preview && preview->refused);
    }
    return {};
}

void PresentLabels(const PresentInput& in, Screen& screen) {
    const Moment& moment = in.moment;
    SetText(screen.commentLine, moment.comment);
    const std::optional<ShownHint>& hint = moment.hint;
    SetText(screen.hintLine, !hint ? std::string_view() : hint->stickMoved ? hint->remainingSteps : hint->instruction,
            hint.has_value() && !screen.playHidden);
    SetText(screen.timeLimit, TimeLimitText(in));
    SetText(screen.playClock, ClockLabel(moment.clock));
    SetText(screen.dealNumber, DealNumberText(in.round), in.round.dealNumber != 0);
    SetText(screen.deckCount, CountText(moment.counts[static_cast<std::size_t>(Count::Deck)]));
    SetText(screen.playerCardCount, CountText(moment.counts[static_cast<std::size_t>(Count::PlayerHand)]));
    SetText(screen.computerCardCount, CountText(moment.counts[static_cast<std::size_t>(Count::ComputerHand)]));
    SetText(screen.discardCount, CountText(moment.counts[static_cast<std::size_t>(Count::Discards)]));

    const WatchCounts& counts = moment.watch;
    WatchLabels& watch = screen.watch;
    SetText(watch.flipsCaption, text::kFlips, counts.shown);
    SetText(watch.rotationsCaption, text::kRotations, counts.shown);
    SetText(watch.placementsCaption, text::kPlacements, counts.shown);
    const auto counter = [&counts](const std::optional<int>& value, bool signed_) -> std::string {
        if (!counts.started) return std::string(text::kCounterBeforeWatch);
        if (!value) return "0";
        return signed_ ? CountText(value) : std::to_string(*value);
    };
    SetText(watch.flips, counter(counts.flips, true), counts.shown);
    SetText(watch.rotations, counter(counts.rotations, true), counts.shown);
    SetText(watch.placements, counter(counts.placements, false), counts.shown);
}

void PresentCommands(const PresentInput& in, Screen& screen) {
    for (const CommandRow& row : Commands()) {
        CommandView& view = screen[row.id];
        const std::string_view caption = row.captionNow ? row.captionNow(in) : row.caption;
        if (view.caption != caption) view.caption.assign(caption);
        view.enabled = !row.enabled || row.enabled(in);
        view.visible = !row.visible || row.visible(in);
        view.checked = row.checked && row.checked(in);
        view.radio = row.radio;
    }
}

}  // namespace

void Present(const PresentInput& in, Screen& screen) {
    const Moment& moment = in.moment;
    const std::string_view caption = CaptionText(moment.caption);
    if (screen.caption != caption) screen.caption.assign(caption);
    screen.pointer = moment.pointer;
    screen.windowShown = moment.windowShown;
    screen.dealPromptShown = moment.dealPromptShown;
    screen.playHidden = in.TurnPaused();

    PresentBoard(in, screen);
    screen.stickTarget = Target(in);
    PresentLabels(in, screen);
    screen.cardRow = moment.cardRow;
    screen.computerPlays = ComputerPlays(moment);
    PresentCommands(in, screen);

    screen.playClockTicks = {1000, in.round.clock.Running()};
    screen.paradeTicks = moment.parade;
    screen.startupTick = moment.startupTick;
    screen.bannerTicks = {150, moment.banner};
}

}  // namespace zendrix
