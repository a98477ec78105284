#pragma once
// The help file in a window of its own beside the game; the game does not wait for it.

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
    // To the right of the window where the screen has room, else as far right as it fits.
    void PlaceBeside(const QWidget* window);

private:
    QTextBrowser* browser_;
};

}  // namespace zendrix::ui
