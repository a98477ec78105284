// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/board_view.h"
#include "ui/card_view.h"

namespace zendrix::ui {

namespace {

// Decides what screen readers find in the widget tree and gives them announcements to read.
// Widgets are marked with the dynamic properties named here, and ViewFactory, which Qt asks for an
// object's interface, picks an interface by class or by mark. The containers among these filter
// their children afresh at each question, so hiding or marking a child later takes effect without
// a new interface. The factory has to be installed before Qt makes interfaces for these widgets.
constexpr const char* kSaidElsewhere = "zendrixSaidElsewhere";
constexpr const char* kShownChildrenOnly = "zendrixShownChildrenOnly";
constexpr const char* kAnnouncer = "zendrixAnnouncer";
constexpr const char* kAnnouncements = "zendrixAnnouncements";

// A widget for readers alone: it draws nothing and takes no input.
void TakeNoInput(QWidget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(0, 0, 1, 1);
}

// A child that is only invisible because its parent is hidden does not count as hidden in Qt and
// stays listed. Windows are left out even when they have this parent.
bool Listed(const QObject* child) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    return widget && !widget->isWindow() && !widget->isHidden() && !widget->property(kSaidElsewhere).toBool();
}

// A container whose hidden children and children said elsewhere are not in the tree.
class ShownChildren : public QAccessibleWidget {
public:
    explicit ShownChildren(QWidget* widget, QAccessible::Role role = QAccessible::Pane)
        : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(ListedChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ListedChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // An object that is no widget casts to null, which the list never holds, so the answer is
        // -1 as for an unlisted child. Indexes must come from the same filtered list that child()
        // uses.
        return static_cast<int>(ListedChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> ListedChildren() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            if (Listed(object)) children.append(static_cast<QWidget*>(object));
        }
        return children;
    }
};

// The board takes the focus for the stick keys; its value is what those keys change.
class BoardAccessible : public ShownChildren {
public:
    explicit BoardAccessible(BoardView* board) : ShownChildren(board, QAccessible::Canvas) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return static_cast<const BoardView*>(widget())->SelectionWords();
        return ShownChildren::text(kind);
    }
};

// A card picture: a button while it can be played, its shape in words.
class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(CardView* card) : QAccessibleWidget(card, QAccessible::Button) {
    }

    // The card is a single item to a reader, whatever widgets it may contain.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    QStringList actionNames() const override {
        // A disabled card offers no action, so a reader does not present it as something to press.
        if (!widget()->isEnabled()) return {};
        return {pressAction()};
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<CardView*>(widget())->Press();
    }
};

// The two classes are tested before the marks, so a mark on a board or card does not change its
// interface. Returning null lets Qt go on to its own interfaces for ordinary widgets.
QAccessibleInterface* ViewFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardView*>(object)) return new BoardAccessible(board);
    if (auto* card = qobject_cast<CardView*>(object)) return new CardAccessible(card);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kShownChildrenOnly).toBool())
        return new ShownChildren(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Pane);
    if (widget && widget->property(kAnnouncer).toBool()) return new QAccessibleWidget(widget, QAccessible::Notification);
    if (widget && widget->property(kAnnouncements).toBool()) return new ShownChildren(widget, QAccessible::StatusBar);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), notification_(new QWidget(this)) {
    setObjectName(QStringLiteral("announcements"));
    setProperty(kAnnouncements, true);
    TakeNoInput(this);
    notification_->setObjectName(QStringLiteral("announcer"));
    notification_->setProperty(kAnnouncer, true);
    TakeNoInput(notification_);
    // Hidden until there are words, so the status bar lists no child before the first
    // announcement.
    notification_->hide();
}

void Announcer::Announce(const QString& words) {
    if (words.isEmpty()) return;
    // Hiding first makes show() a real change each time, even for the same words twice. The name
    // is set in between, so that it is already there when the widget appears.
    notification_->hide();
    notification_->setAccessibleName(words);
    notification_->show();
}

// Qt keeps a factory once, however often it is installed.
void InstallAccessibleViews() { QAccessible::installFactory(ViewFactory); }

void Say(QWidget* widget, const QString& name, const QString& description) {
    // Setting only what differs keeps repeated calls with the same words from touching the widget.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void SaidElsewhere(QWidget* widget) { widget->setProperty(kSaidElsewhere, true); }

// Qt keeps the interface it has made for an object, so the mark must be set before the container
// is first queried.
void ListShownChildrenOnly(QWidget* container) { container->setProperty(kShownChildrenOnly, true); }

}  // namespace zendrix::ui
