#pragma once
// The help file in a window of its own beside the game; the game does not wait for it. Escape
// and Ctrl+W close it.

#include <QWidget>
#include <filesystem>

class QTextBrowser;

namespace zendrix::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    // False when the file cannot be read; the window then keeps what it showed.
    bool Load(const std::filesystem::path& file);
    // At the window's scale, no taller than the window and inside the screen's available area,
    // beside the window (to its right, else to its left) where the screen has room, over it only
    // where it has not.
    void PlaceBeside(const QWidget* window, double scale);

private:
    QTextBrowser* browser_;
};

}  // namespace zendrix::ui
