#include "ui/help_window.h"

#include <QFile>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "storage/settings.h"
#include "game/texts.h"
#include "ui/qt_text.h"

namespace zendrix::ui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(ToQString(text::kAppTitle) + QStringLiteral(" Help"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 640);
}

void HelpWindow::PlaceBeside(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QRect beside = window->frameGeometry();
    // This window is not decorated yet; its frame will be as large as the main window's.
    QSize outer = size() + (beside.size() - window->size());
    int x = std::max(area.left(), std::min(beside.right() + 8, area.right() + 1 - outer.width()));
    int y = std::max(area.top(), std::min(beside.top(), area.bottom() + 1 - outer.height()));
    move(x, y);
}

bool HelpWindow::Load(const std::filesystem::path& file) {
    QFile help(QString::fromStdString(file.string()));
    if (!help.open(QIODevice::ReadOnly)) return false;
    browser_->setHtml(QString::fromUtf8(help.readAll()));
    return true;
}

}  // namespace zendrix::ui
