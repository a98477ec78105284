// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "storage/settings.h"
#include "game/texts.h"
#include "ui/qt_text.h"
#include "ui/screen_area.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

constexpr QSize kLayoutSize{560, 640};
constexpr int kGap = 8;  // between the two windows' frames

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      findBar_(new QWidget(this)),
      findField_(new QLineEdit(findBar_)),
      notFound_(NewLabel(ToQString(text::kHelpNotFound), findBar_)) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(ToQString(text::kHelpTitle));
    browser_->setObjectName(QStringLiteral("pageBrowser"));
    findBar_->setObjectName(QStringLiteral("findBar"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    layout->addWidget(findBar_);
    resize(kLayoutSize);
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("closeAction"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto* findLayout = new QHBoxLayout(findBar_);
    auto* findCaption = NewLabel(ToQString(text::kHelpFind), findBar_);
    findCaption->setObjectName(QStringLiteral("findCaption"));
    findLayout->addWidget(findCaption);
    findLayout->addWidget(findField_, 1);
    findLayout->addWidget(notFound_);
    findField_->setObjectName(QStringLiteral("findField"));
    findField_->setAccessibleName(ToQString(text::kHelpFind));
    notFound_->setObjectName(QStringLiteral("notFoundLabel"));
    notFound_->hide();
    findBar_->hide();
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &HelpWindow::OpenFind);
    // Each letter typed finds from the start again, so that the first place shows as it grows.
    connect(findField_, &QLineEdit::textEdited, this, [this] {
        browser_->moveCursor(QTextCursor::Start);
        Find(false);
    });
    connect(findField_, &QLineEdit::returnPressed, this, [this] {
        Find(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
}

void HelpWindow::OpenFind() {
    findBar_->show();
    findField_->setFocus(Qt::ShortcutFocusReason);
    findField_->selectAll();
}

void HelpWindow::Find(bool backwards) {
    const QString wanted = findField_->text();
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = wanted.isEmpty() || browser_->find(wanted, flags);
    if (!found) {
        browser_->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
        found = browser_->find(wanted, flags);
    }
    notFound_->setVisible(!found);
}

void HelpWindow::PlaceBeside(const QWidget* window, double scale) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect beside = window->frameGeometry();
    // This window is not decorated yet; its frame will be as large as the main window's.
    const QSize frame = beside.size() - window->size();
    const QSize room(area.width() - frame.width(), std::min(area.height(), beside.height()) - frame.height());
    resize((kLayoutSize * scale).boundedTo(room));
    QFont text = browser_->font();
    text.setPointSizeF(QApplication::font().pointSizeF() * scale);
    browser_->setFont(text);

    const QSize outer = size() + frame;
    const int rightOf = beside.right() + 1 + kGap;
    const int leftOf = beside.left() - kGap - outer.width();
    int x = area.right() + 1 - outer.width();  // over the window, as far right as it fits
    if (rightOf + outer.width() <= area.right() + 1) {
        x = rightOf;
    } else if (leftOf >= area.left()) {
        x = leftOf;
    }
    move(KeptInside(QRect(QPoint(x, beside.top()), outer), area));
}

bool HelpWindow::Load(const std::filesystem::path& file) {
    QFile help(QString::fromStdString(file.string()));
    if (!help.open(QIODevice::ReadOnly)) return false;
    KeepLinksLegible();
    // The pictures' names are relative to the help file.
    browser_->setSearchPaths({QFileInfo(help).absolutePath()});
    browser_->setHtml(QString::fromUtf8(help.readAll()));
    return true;
}

// The help follows the palette; a palette whose link colour is too faint on its page gets one
// that reads. The page takes its links' colour when it reads the file, from its style sheet.
void HelpWindow::KeepLinksLegible() {
    const QPalette page = browser_->palette();
    const QColor link = LegibleInk(page.color(QPalette::Link), page.color(QPalette::Base), page.color(QPalette::Text));
    browser_->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name()));
}

}  // namespace zendrix::ui
