// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/flows/game.h"
#include "game/present/result_texts.h"
#include "game/present/statistics_table.h"
#include "game/present/texts.h"
#include "game/rules/deal_number.h"
#include "storage/statistics.h"
#include "ui/qt_text.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

// The size the dialog has at least, in twips; the layout makes it larger where its texts need it.
constexpr int kWidth = 6000;
constexpr int kHeight = 4200;

// Takes a new snapshot of the settings at each call, so nothing shown here comes from a stored
// copy.
StatisticsTable TableNow(Game& game) { return StatisticsTableOf(ReadAllStatistics(game.settings().Snapshot())); }

// The deal number is worked out from the host's date at each call, so figures shown again after
// midnight are those of the new day.
DailyTable DailyTableNow(Game& game) {
    return DailyTableOf(LoadDailyStatistics(game.settings().Snapshot()),
                        static_cast<int32_t>(TodaysDealNumber(game.host().Today())));
}

}  // namespace

// The two Build calls make the captions and empty cells, and ShowFigures fills the cells they have
// stored, so it must follow both. The labels and buttons have the dialog as their parent from the
// start; the layouts only place them.
StatisticsDialog::StatisticsDialog(Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kStatisticsTitle), kWidth, kHeight), game_(game) {
    setObjectName(QStringLiteral("statisticsDialog"));
    auto* grid = new QGridLayout;
    BuildTable(*grid);
    auto* dailyGrid = new QGridLayout;
    BuildDailyTable(*dailyGrid);
    // The figures are in their cells before the layout fixes the dialog's size, so that the
    // widest (ten digits) take their room rather than squeezing the row captions.
    ShowFigures();

    resetButton_ = new QPushButton(ToQString(text::kStatisticsReset), this);
    resetButton_->setObjectName(QStringLiteral("resetButton"));
    connect(resetButton_, &QPushButton::clicked, this, &StatisticsDialog::AskToReset);
    auto* close = new QPushButton(ToQString(text::kClose), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* whole = new QVBoxLayout;
    whole->addLayout(grid);
    whole->addSpacing(twips_.ToPixels(120));
    whole->addLayout(dailyGrid);
    // Takes up spare height, which keeps the tables at the top and the buttons at the bottom.
    whole->addStretch();
    whole->addLayout(buttons);
    UseLayout(*whole);
    close->setFocus();
}

void StatisticsDialog::BuildTable(QGridLayout& grid) {
    const StatisticsTable table = TableNow(game_);
    for (std::size_t level = 0; level < table.headings.size(); ++level) {
        auto* heading = NewLabel(ToQString(table.headings[level]), this);
        heading->setObjectName(QStringLiteral("levelHeading%1").arg(level));
        heading->setFont(Font(kLayoutPoints, true));
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(heading, 0, static_cast<int>(level) + 1);
    }
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const int line = static_cast<int>(row) + 1;
        auto* caption = NewLabel(ToQString(table.rows[row].label), this);
        caption->setObjectName(QStringLiteral("rowCaption%1").arg(row));
        grid.addWidget(caption, line, 0);
        // The reference holds only until cells_ grows again, which happens at the start of the
        // next pass; it must not be kept beyond this one.
        std::vector<QLabel*>& cells = cells_.emplace_back();
        for (std::size_t level = 0; level < table.headings.size(); ++level) {
            auto* cell = NewLabel(QString(), this);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setObjectName(QStringLiteral("cell%1_%2").arg(row).arg(level));
            grid.addWidget(cell, line, static_cast<int>(level) + 1);
            cells.push_back(cell);
        }
    }
    // The caption column takes all the spare width, which keeps the figures together at the right.
    grid.setColumnStretch(0, 1);
    grid.setHorizontalSpacing(twips_.ToPixels(240));
}

// Today's deals under a heading of their own, one figure to a row.
void StatisticsDialog::BuildDailyTable(QGridLayout& grid) {
    // Each row is a pair: first is the caption, used here, and second the figure, which
    // ShowFigures puts in.
    const DailyTable table = DailyTableNow(game_);
    auto* heading = NewLabel(ToQString(table.heading), this);
    heading->setObjectName(QStringLiteral("todaysDealHeading"));
    heading->setFont(Font(kLayoutPoints, true));
    grid.addWidget(heading, 0, 0);
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const int line = static_cast<int>(row) + 1;
        auto* caption = NewLabel(ToQString(table.rows[row].first), this);
        caption->setObjectName(QStringLiteral("dailyCaption%1").arg(row));
        grid.addWidget(caption, line, 0);
        auto* cell = NewLabel(QString(), this);
        cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cell->setObjectName(QStringLiteral("dailyCell%1").arg(row));
        grid.addWidget(cell, line, 1);
        dailyCells_.push_back(cell);
    }
    grid.setColumnStretch(0, 1);
    grid.setHorizontalSpacing(twips_.ToPixels(240));
}

// Writes the current figures into the existing cells, at construction and after a reset. The loops
// run over the stored cells and index the new tables with them, so the tables must have at least
// the rows and levels they had when the grids were built. A row that comes and goes with the data
// would break this.
void StatisticsDialog::ShowFigures() {
    const StatisticsTable table = TableNow(game_);
    for (std::size_t row = 0; row < cells_.size(); ++row)
        for (std::size_t level = 0; level < cells_[row].size(); ++level)
            cells_[row][level]->setText(ToQString(table.rows[row].cells[level]));
    const DailyTable daily = DailyTableNow(game_);
    for (std::size_t row = 0; row < dailyCells_.size(); ++row)
        dailyCells_[row]->setText(ToQString(daily.rows[row].second));
}

// Both at() calls throw std::out_of_range for an index past the end. A negative one becomes a huge
// unsigned number and throws as well.
QString StatisticsDialog::Cell(int row, int column) const {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column))->text();
}

// The question goes through the host like every message of the game; its answer may come after
// the dialog has closed.
void StatisticsDialog::AskToReset() {
    const MessageBox question{std::string(text::kResetStatisticsQuestion), Icon::Question, Buttons::YesNo,
                              std::string(text::kAppTitle)};
    // The callback holds a QPointer and not a bare `this`: it turns null once the dialog is
    // deleted, and a late answer then does nothing. A dialog that is closed but not yet deleted
    // still carries out the reset.
    game_.host().Ask(question, [dialog = QPointer<StatisticsDialog>(this)](Answer answer) {
        if (dialog && answer == Answer::Yes) dialog->Reset();
    });
}

// A failed write is told to the player, and the figures are read again either way, so the cells
// show what the settings hold and not what the reset was meant to leave. The dialog stays open.
void StatisticsDialog::Reset() {
    if (const WriteResult written = ResetStatistics(game_.settings()); !written)
        game_.Tell(text::SettingNotWritten(written.Message()), Icon::Exclamation);
    ShowFigures();
}

}  // namespace zendrix::ui
