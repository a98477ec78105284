// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/log.h"
#include "game/present/texts.h"
#include "storage/help_file.h"
#include "storage/storage_texts.h"
#include "ui/qt_text.h"
#include "ui/screen_area.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

constexpr QSize kLayoutSize{560, 640};
constexpr int kGap = 8;  // between the two windows' frames
// Where a picture keeps the size it has at the text's own size.
constexpr int kNaturalSize = QTextFormat::UserProperty;

}  // namespace

// The page reads every file it names (pictures, further pages) from the help file's folder only,
// with the help file's guards, and draws its pictures at the zoom of its text.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

    // What is refused reads as empty, never as nothing: for nothing the document would open the
    // file itself.
    QVariant loadResource(int type, const QUrl& name) override {
        const bool page = type == QTextDocument::HtmlResource;
        const QVariant refused = page ? QVariant(QString()) : QVariant(QByteArray());
        if (!name.scheme().isEmpty() && !name.isLocalFile()) return refused;
        const QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
        std::string problem;
        std::optional<std::string> read;
        if (!page) read = InShownLook(path.toStdString());
        if (!read) read = ReadHelpResource(folder_, path.toStdString(), page ? kHelpPageLimit : kHelpPictureLimit, problem);
        if (!read) {
            log::Write(log::Area::Ui, "the help does not show " + path.toStdString() + ": " + problem);
            return refused;
        }
        if (page) return QString::fromStdString(BoundNesting(*read));
        return QByteArray::fromStdString(*read);
    }

    // Every picture at its natural size times the text's zoom.
    void FollowZoom() {
        const double base = QApplication::font().pointSizeF();
        const double zoom = base > 0 && font().pointSizeF() > 0 ? font().pointSizeF() / base : 1.0;  // sizes in pixels
        std::vector<std::pair<int, QTextImageFormat>> pictures;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().isImageFormat()) {
                    pictures.emplace_back(fragment.position(), fragment.charFormat().toImageFormat());
                }
            }
        }
        QTextCursor cursor(document());
        for (auto& [position, picture] : pictures) {
            if (!picture.hasProperty(kNaturalSize)) picture.setProperty(kNaturalSize, NaturalSize(picture));
            const QSizeF natural = picture.property(kNaturalSize).toSizeF();
            if (natural.isEmpty()) continue;
            picture.setWidth(natural.width() * zoom);
            picture.setHeight(natural.height() * zoom);
            cursor.setPosition(position);
            cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }

protected:
    void changeEvent(QEvent* event) override {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::FontChange) FollowZoom();
    }

private:
    // A picture as the board's look shows it: the light and the dark look's lie in a folder of
    // that name beside the classic one's.
    std::optional<std::string> InShownLook(const std::string& picture) const {
        const BoardLook look = ShownLook();
        if (look == BoardLook::Classic) return std::nullopt;
        const std::filesystem::path name(picture);
        const std::filesystem::path inLook = name.parent_path() / (look == BoardLook::Light ? "light" : "dark") / name.filename();
        std::string problem;
        return ReadHelpResource(folder_, inLook.string(), kHelpPictureLimit, problem);
    }

    // The size the page gives the picture, else the picture's own.
    QSizeF NaturalSize(const QTextImageFormat& picture) {
        if (picture.width() > 0 && picture.height() > 0) return {picture.width(), picture.height()};
        const QVariant resource = document()->resource(QTextDocument::ImageResource, QUrl(picture.name()));
        QImage image = resource.value<QImage>();
        if (image.isNull()) image = QImage::fromData(resource.toByteArray());
        return image.size();
    }

    std::filesystem::path folder_;
};

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new HelpBrowser(this)),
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
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    auto* escape = new QAction(this);
    escape->setObjectName(QStringLiteral("escapeAction"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &HelpWindow::CloseFindOrWindow);
    addAction(escape);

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

void HelpWindow::CloseFindOrWindow() {
    if (!findBar_->isVisible()) {
        close();
        return;
    }
    findBar_->hide();
    browser_->setFocus(Qt::ShortcutFocusReason);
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
    // The find bar reads at the page's size, as the window's own controls do at its scale.
    for (QWidget* part : {static_cast<QWidget*>(browser_), findBar_}) {
        QFont text = part->font();
        text.setPointSizeF(QApplication::font().pointSizeF() * scale);
        part->setFont(text);
    }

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

HelpResult HelpWindow::Load(const std::filesystem::path& file) {
    std::string problem;
    const std::optional<std::string> page = ReadHelpPage(file, problem);
    if (!page) return {false, text::Format(text::kFileFailure, {file.string(), problem})};
    KeepLinksLegible();
    // The pictures' names are relative to the help file.
    std::error_code error;
    browser_->SetFolder(std::filesystem::absolute(file, error).parent_path());
    browser_->setHtml(QString::fromStdString(*page));
    browser_->FollowZoom();
    file_ = file;
    return {};
}

void HelpWindow::ShowPicturesInShownLook() {
    if (file_.empty()) return;
    QScrollBar* scroll = browser_->verticalScrollBar();
    const int at = scroll->value();
    if (Load(file_)) scroll->setValue(at);
}

// The help follows the palette; a palette whose link colour is too faint on its page gets one
// that reads. The page takes its links' colour when it reads the file, from its style sheet.
void HelpWindow::KeepLinksLegible() {
    const QPalette page = browser_->palette();
    const QColor link = LegibleInk(page.color(QPalette::Link), page.color(QPalette::Base), page.color(QPalette::Text));
    browser_->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name()));
}

}  // namespace zendrix::ui
