#include "ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "storage/settings.h"
#include "game/texts.h"
#include "ui/qt_text.h"
#include "ui/screen_area.h"

namespace zendrix::ui {

namespace {

constexpr QSize kLayoutSize{560, 640};
constexpr int kGap = 8;  // between the two windows' frames

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(ToQString(text::kHelpTitle));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kLayoutSize);
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("closeHelp"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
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
    browser_->setHtml(QString::fromUtf8(help.readAll()));
    return true;
}

}  // namespace zendrix::ui
