#include "ui/help_window.h"

#include <QApplication>
#include <QFile>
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

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(ToQString(text::kHelpTitle));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kLayoutSize);
}

void HelpWindow::PlaceBeside(const QWidget* window, double scale) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect beside = window->frameGeometry();
    // This window is not decorated yet; its frame will be as large as the main window's.
    const QSize frame = beside.size() - window->size();
    resize((kLayoutSize * scale).boundedTo(area.size() - frame));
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
