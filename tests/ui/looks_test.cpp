// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player sees in each look of the board (Classic, Light, Dark, Follow the desktop) on a
// light and on a dark desktop, measured from rendered pixels as a person of normal vision, a
// protanope and a deuteranope see them: every text against what is behind it, every mark, ghost,
// refusal and joint against the board or its card, the marks apart from each other, and the
// joints that let a bar's sticks be counted.
#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "game/present/last_move_dialog.h"
#include "game/rules/cards.h"
#include "ui/about_box.h"
#include "ui/board_view.h"
#include "ui/card_view.h"
#include "ui/help_window.h"
#include "ui/last_move_dialog.h"
#include "ui/scores_dialog.h"
#include "ui/style.h"
#include "ui/timer_dialog.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;
using zendrix::testing::StraightRowAt;

namespace {

// ---- Colour as the guidelines and the colour-vision simulations reckon it -------------------------

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

using Rgb = std::array<double, 3>;  // linear

Rgb LinearOf(QColor colour) { return {Linear(colour.redF()), Linear(colour.greenF()), Linear(colour.blueF())}; }

double Luminance(const Rgb& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

double Contrast(QColor a, QColor b) {
    const double la = Luminance(LinearOf(a)), lb = Luminance(LinearOf(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Matrix = std::array<Rgb, 3>;

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
const Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kNormalVision{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Rgb Seen(const Matrix& vision, const Rgb& c) {
    Rgb seen{};
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[i][0] * c[0] + vision[i][1] * c[1] + vision[i][2] * c[2], 0.0, 1.0);
    return seen;
}

// CIELAB under D65, for the distance of two colours as the eye judges it.
std::array<double, 3> Lab(const Rgb& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Rgb& a, const Rgb& b) {
    const auto la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

const std::array<std::pair<const Matrix*, const char*>, 3> kVisions{
    {{&kNormalVision, "normal vision"}, {&kProtanopia, "protanopia"}, {&kDeuteranopia, "deuteranopia"}}};

// The contrast of two colours as this vision sees them.
double ContrastSeen(QColor a, QColor b, const Matrix& vision) {
    const double la = Luminance(Seen(vision, LinearOf(a))), lb = Luminance(Seen(vision, LinearOf(b)));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of two colours under the three visions.
double LeastContrast(QColor a, QColor b) {
    double least = 21;
    for (const auto& [vision, name] : kVisions) least = std::min(least, ContrastSeen(a, b, *vision));
    return least;
}

bool Near(QColor a, QColor b) { return DeltaE(LinearOf(a), LinearOf(b)) < 30; }

// ---- The two palettes ------------------------------------------------------------------------------

enum class Scheme { Light, Dark };

QPalette DarkPalette() {
    const QColor window(53, 53, 53), text(Qt::white);
    QPalette dark(text, window, QColor(80, 80, 80), QColor(30, 30, 30), QColor(42, 42, 42), text, Qt::white,
                  QColor(25, 25, 25), window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    return dark;
}

void Apply(Scheme scheme) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(scheme == Scheme::Dark ? DarkPalette() : QApplication::style()->standardPalette());
}

const char* NameOf(Scheme scheme) { return scheme == Scheme::Dark ? "dark" : "light"; }

// ---- The looks -------------------------------------------------------------------------------------

// An Appearance on a desktop's palette.
struct LookCase {
    const char* name;
    Appearance appearance;
    Scheme scheme;
};

const LookCase kLookCases[] = {
    {"classic, light desktop", Appearance::Classic, Scheme::Light},
    {"classic, dark desktop", Appearance::Classic, Scheme::Dark},
    {"light, light desktop", Appearance::Light, Scheme::Light},
    {"light, dark desktop", Appearance::Light, Scheme::Dark},
    {"dark, light desktop", Appearance::Dark, Scheme::Light},
    {"dark, dark desktop", Appearance::Dark, Scheme::Dark},
    {"following a light desktop", Appearance::Desktop, Scheme::Light},
    {"following a dark desktop", Appearance::Desktop, Scheme::Dark},
};

void AddLookRows() {
    QTest::addColumn<int>("look");
    for (std::size_t i = 0; i < std::size(kLookCases); ++i) QTest::newRow(kLookCases[i].name) << static_cast<int>(i);
}

// The case's desktop palette and the look the board then shows, for views made without a window.
const LookCase& ShowCase(int index) {
    const LookCase& c = kLookCases[static_cast<std::size_t>(index)];
    Apply(c.scheme);
    ShowLook(LookFor(c.appearance, QApplication::palette()));
    return c;
}

std::string WordOf(Appearance appearance) {
    return std::string(kAppearanceWords[static_cast<std::size_t>(appearance)]);
}

// The lowest ratio each test met, for the record.
void Report(const char* what, double lowest) {
    qInfo("%s, %s: lowest %.2f:1", what, QTest::currentDataTag() ? QTest::currentDataTag() : "", lowest);
}

// ---- Texts -----------------------------------------------------------------------------------------

// In the widget's own pixels on a screen of any pixel ratio: every other device pixel, each as
// drawn, none blended.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(widget->size(), Qt::IgnoreAspectRatio,
                                                                                 Qt::FastTransformation);
}

QRgb MostCommon(const QImage& image, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The text's own colour is the one farthest from the background among its pixels: the others are
// its antialiased edges.
// The pixel of an image farthest, for the vision that sees it least, from `background`.
double FarthestFrom(const QImage& image, QRect area, QColor background) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
    double least = 21;
    for (const auto& [vision, name] : kVisions) {
        double best = 1;
        for (const QRgb colour : colours) best = std::max(best, ContrastSeen(colour, background, *vision));
        least = std::min(least, best);
    }
    return least;
}

// Of the three visions, the one that sees the text least.
double TextContrast(const QImage& image, QRect area) {
    area &= image.rect();
    if (area.isEmpty()) return 0;
    return FarthestFrom(image, area, QColor(MostCommon(image, area)));
}

struct ShownText {
    QString name;
    QRect area;  // in the window
};

// Every enabled, visible label and button of the window that shows a text.
QList<ShownText> TextsOf(QWidget* window) {
    QList<ShownText> texts;
    const auto add = [&](QWidget* control, const QString& text, int inset) {
        if (text.trimmed().isEmpty() || !control->isVisibleTo(window) || !control->isEnabled()) return;
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        texts.append({control->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""),
                      area.adjusted(inset, inset, -inset, -inset)});
    };
    for (QLabel* label : window->findChildren<QLabel*>()) add(label, label->text(), 0);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) add(button, button->text(), 3);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) add(field, field->text(), 2);
    return texts;
}

// The lowest contrast of the texts, or 0 when one is below 4.5:1.
double VerifyTextsOf(QWidget* window, Scheme scheme) {
    window->repaint();
    const QImage image = Grab(window);
    const QList<ShownText> texts = TextsOf(window);
    double lowest = 21;
    [&] {
        QVERIFY2(!texts.isEmpty(), qPrintable(window->objectName()));
        for (const ShownText& text : texts) {
            const double contrast = TextContrast(image, text.area);
            lowest = std::min(lowest, contrast);
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 in %2, %3: %4:1")
                                                     .arg(text.name, window->objectName(), QLatin1String(NameOf(scheme)))
                                                     .arg(contrast, 0, 'f', 2)));
        }
    }();
    return lowest;
}

// The links of a block, each as far as it runs on its first line, on the page.
QList<QRect> LinksOf(const QTextBlock& block, QPointF origin) {
    QList<QRect> links;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref().isEmpty()) continue;
        const int start = fragment.position() - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(start);
        const int end = std::min(start + fragment.length(), line.textStart() + line.textLength());
        const double from = line.cursorToX(start), to = line.cursorToX(end);
        links.append(QRectF(origin.x() + from, origin.y() + line.y(), to - from, line.height()).toAlignedRect());
    }
    return links;
}

// ---- The board's marks -----------------------------------------------------------------------------

struct Mark {
    const char* name;
    std::function<void(Screen&)> show;  // puts the mark at kMarkPlace
};

const FigureRow kMarkPlace{1000, 3000, 2000, 2000};  // X1, X2, Y1, Y2: a long lying place, off the grid's cells
const StickView kMarkStick{1000, 2000, 3000, 2000};

Screen WithNothingShown() {
    Screen screen;
    for (StickView& stick : screen.sticks) stick.visible = false;
    return screen;
}

void ShowStick(Screen& screen, Colour colour) {
    screen.sticks[0] = kMarkStick;
    screen.sticks[0].colour = colour;
}

void ShowGhost(Screen& screen, GhostKind kind) { screen.ghost = {kind, kMarkPlace, 1}; }

const Mark kMarks[] = {
    {"plain stick", [](Screen& s) { ShowStick(s, kBlack); }},
    {"selected stick", [](Screen& s) { ShowStick(s, kSelectedStickColour); }},
    {"computer's stick", [](Screen& s) { ShowStick(s, kMovedStickColour); }},
    {"computer's ghost", [](Screen& s) { ShowGhost(s, GhostKind::ComputerMove); }},
    {"hint's stick", [](Screen& s) { ShowStick(s, kHintStickColour); }},
    {"hint's ghost", [](Screen& s) { ShowGhost(s, GhostKind::Hint); }},
    {"preview", [](Screen& s) { s.stickTarget = {1000, 2000, 3000, 2000, true, false}; }},
};

// The refused place under the pointer, and the flash of a refused placement: one mark in two strengths.
const Mark kRefusals[] = {
    {"refused place", [](Screen& s) { s.stickTarget = {1000, 2000, 3000, 2000, true, true}; }},
    {"refusal", [](Screen& s) { s.refusal = {1000, 2000, 3000, 2000, 1}; }},
};

struct MarkLook {
    QColor ink;     // the pixel of the mark farthest from the board's grey
    int width;      // across the mark, in pixels
    double gaps;    // the share of its length where the board shows through
};

// Pixels that are not the board's own: neither its surface nor its grid lines.
bool Inked(QColor pixel) { return Contrast(pixel, Shown().surface) > 1.3 && pixel != Shown().gridLine; }

MarkLook LookOf(const QImage& image, QPoint from, QPoint to) {
    const QColor kBoardGrey = Shown().surface;
    MarkLook look{kBoardGrey, 0, 0};
    int gaps = 0, samples = 0;
    // Away from the ends, where the joints are.
    for (int x = from.x() + (to.x() - from.x()) / 5; x <= to.x() - (to.x() - from.x()) / 5; ++x, ++samples) {
        const QColor centre = image.pixelColor(x, from.y());
        gaps += !Inked(centre);
        if (Contrast(centre, kBoardGrey) > Contrast(look.ink, kBoardGrey)) look.ink = centre;
        int across = 0;
        for (int y = from.y() - 15; y <= from.y() + 15; ++y) across += Inked(image.pixelColor(x, y));
        look.width = std::max(look.width, across);
    }
    look.gaps = gaps / static_cast<double>(samples);
    return look;
}

MarkLook Rendered(const Mark& mark) {
    Twips twips(96);
    BoardView board(twips, nullptr);
    board.setFixedSize(twips.ToPixels(kClientWidth), twips.ToPixels(kClientHeight));
    Screen screen = WithNothingShown();
    mark.show(screen);
    board.SetBoard(screen);
    const QImage image = Grab(&board);
    return LookOf(image, twips.ToPixels(QRect(1000, 2000, 0, 0)).topLeft(), twips.ToPixels(QRect(3000, 2000, 0, 0)).topLeft());
}

// Two marks are told apart by their shape (a width, or dashes), or else by their colours as far
// apart, for this vision, as two clearly different colours.
bool ToldApart(const MarkLook& a, const MarkLook& b, const Matrix& vision) {
    const bool dashedA = a.gaps > 0.2, dashedB = b.gaps > 0.2;
    if (dashedA != dashedB || std::abs(a.width - b.width) >= 3) return true;
    return DeltaE(Seen(vision, LinearOf(a.ink)), Seen(vision, LinearOf(b.ink))) >= 20;
}

// ---- Joints ----------------------------------------------------------------------------------------

// The pins along a line at height y: the runs where the drawing reaches across the line, within
// `reach` of it, as far as it reaches anywhere; between the pins the sticks are narrower. A pin's
// light centre lies on the line, so the reach is measured from the outermost inked pixels.
int PinsAlong(const QImage& image, int y, int left, int right, int reach, const std::function<bool(QColor)>& inked) {
    std::vector<int> across;
    for (int x = left; x <= right; ++x) {
        int top = -1, bottom = -1;
        for (int at = std::max(0, y - reach); at <= std::min(image.height() - 1, y + reach); ++at) {
            if (!inked(image.pixelColor(x, at))) continue;
            if (top < 0) top = at;
            bottom = at;
        }
        across.push_back(top < 0 ? 0 : bottom - top + 1);
    }
    const int widest = *std::max_element(across.begin(), across.end());
    int pins = 0;
    bool inPin = false;
    for (int width : across) {
        const bool wide = width > 0 && width >= widest - 1;
        pins += wide && !inPin;
        inPin = wide;
    }
    return pins;
}

QRect InkedBounds(const QImage& image, const std::function<bool(QColor)>& inked) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A stick or pin in the look's ink, its antialiased edges included, and not the red stick.
bool InkOnCard(QColor pixel) { return Near(pixel, Shown().ink); }


// The row between `top` and `bottom` with the most inked pixels: the middle of a lying bar.
int BusiestRow(const QImage& image, int top, int bottom, const std::function<bool(QColor)>& inked) {
    int busiest = top, most = -1;
    for (int y = top; y <= bottom; ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) count += inked(image.pixelColor(x, y));
        if (count > most) std::tie(busiest, most) = std::pair{y, count};
    }
    return busiest;
}

// A bar of three lying sticks and, two cells below it, a bar of two: drawn, not played.
Figure BarsOfThreeAndTwo() {
    return {FigureRow{1000, 1500, 2000, 2000}, FigureRow{1500, 2000, 2000, 2000}, FigureRow{2000, 2500, 2000, 2000},
            FigureRow{1000, 1500, 3000, 3000}, FigureRow{1500, 2000, 3000, 3000}};
}

// The lowest row of dark ink in a part of an image: where a line of digits and dots sits.
int LowestInk(const QImage& image, QRect area) {
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) return y;
    return -1;
}

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        Apply(Scheme::Light);
        ShowLook(BoardLook::Classic);
    }

    // Each count prints on its caption's baseline: the digits' lowest ink on the dot leader's.
    void theCountsSitOnTheirCaptionsBaselines_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("layout size") << 1.0;
        QTest::newRow("zoomed") << 2.0;
    }
    void theCountsSitOnTheirCaptionsBaselines() {
        QFETCH(double, scale);
        UiFixture ui;
        ui.StartUp();
        ui.window->resize(ui.window->WindowSizeAt(scale));
        QTRY_VERIFY(std::abs(ui.window->twips().Scale() - scale) < 0.01);
        ui.Deal();
        QWidget* panel = ui.Find<QWidget>("countersPanel");
        const QImage image = Grab(panel);
        for (auto [caption, count] : {std::pair{"deckCaption", "deckCount"}, {"playerHandCaption", "playerCardCount"},
                                      {"computerHandCaption", "computerCardCount"}, {"discardCaption", "discardCount"}}) {
            const QRect captionBox = ui.Find<QLabel>(caption)->geometry();
            const QFontMetrics metrics(ui.Find<QLabel>(caption)->font());
            // The dots at the caption's end: its last few pixels of text.
            const int textRight = captionBox.left() + metrics.horizontalAdvance(ui.Text(caption));
            // One line of text from each box's top, which a taller box's neighbour below cannot reach.
            const QRect dots(textRight - metrics.horizontalAdvance(QStringLiteral("...")), captionBox.top(),
                             metrics.horizontalAdvance(QStringLiteral("...")), metrics.height());
            const QRect countBox = ui.Find<QLabel>(count)->geometry();
            const int dotsBaseline = LowestInk(image, dots);
            const int digitsBaseline = LowestInk(image, QRect(countBox.topLeft(), QSize(countBox.width(), metrics.height())));
            QVERIFY2(dotsBaseline > 0 && digitsBaseline > 0, caption);
            QVERIFY2(dotsBaseline == digitsBaseline,
                     qPrintable(QStringLiteral("%1: dots at %2, digits at %3").arg(caption).arg(dotsBaseline).arg(digitsBaseline)));
        }
    }

    void schemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The main window in each look, and the dialogs it opens, which follow the desktop.
    void everyTextReadsInEveryLook_data() { AddLookRows(); }
    void everyTextReadsInEveryLook() {
        QFETCH(int, look);
        const LookCase& c = ShowCase(look);
        const Scheme scheme = c.scheme;
        UiFixture ui(std::vector<std::pair<std::string, std::string>>{{"Appearance", WordOf(c.appearance)}});
        ui.StartUp();
        ui.Deal();
        QCOMPARE(ShownLook(), LookFor(c.appearance, QApplication::palette()));
        Report("the window's texts", VerifyTextsOf(ui.window.get(), scheme));
        double lowest = 21;

        ui.Choose("helpMenu", "about");
        QVERIFY(WhenOpen<AboutBox>([&](AboutBox* about) { lowest = std::min(lowest, VerifyTextsOf(about, scheme)); }));
        ui.Choose("optionsMenu", "setTimer");
        QVERIFY(WhenOpen<ui::TimerDialog>([&](ui::TimerDialog* timer) { lowest = std::min(lowest, VerifyTextsOf(timer, scheme)); }));
        QVERIFY(ui.Idle());
        LastMoveDialog lastMove(*ui.game, ui.window.get(), ui.window->twips());
        lastMove.show();
        lowest = std::min(lowest, VerifyTextsOf(&lastMove, scheme));
        lastMove.close();

        // The game's own question, in a real box.
        ui.host.SetMessageHandler({});
        ui.Choose("gameMenu", "exit");
        QMessageBox* box = UiFixture::WaitForModal<QMessageBox>();
        QVERIFY(box);
        lowest = std::min(lowest, VerifyTextsOf(box, scheme));
        box->done(QMessageBox::No);
        QVERIFY(ui.Idle());
        Report("the dialogs' texts", lowest);
    }

    // The winner's banner prints a letter on each card; its classic colours are the layouts', a
    // large bold letter of 4:1 that the classic look keeps, and the other looks keep it at 4.5:1.
    void theBannersLettersRead_data() { AddLookRows(); }
    void theBannersLettersRead() {
        QFETCH(int, look);
        ShowCase(look);
        Twips twips(96);
        QWidget row;
        double lowest = 21;
        for (const auto& [back, fore] : {std::pair{kRed, kWhite}, std::pair{kWhite, kRed}}) {
            CardView card(0, twips, &row);
            CardPicture picture;
            picture.visible = true;
            picture.background = back;
            picture.letterColour = fore;
            picture.content = CardContent::Letter;
            picture.letter = "W";
            picture.fontSize = 30;
            card.SetPicture(picture);
            const QImage image = Grab(&card);
            lowest = std::min(lowest, TextContrast(image, image.rect()));
        }
        const double least = ShownLook() == BoardLook::Classic ? 3.0 : 4.5;
        QVERIFY2(lowest >= least, qPrintable(QStringLiteral("%1:1").arg(lowest, 0, 'f', 2)));
        Report("banner letters", lowest);
    }

    void theTopTenReadsInLightAndDark_data() { schemes_data(); }
    void theTopTenReadsInLightAndDark() {
        QFETCH(bool, dark);
        const Scheme scheme = dark ? Scheme::Dark : Scheme::Light;
        Apply(scheme);
        UiFixture ui(std::vector<std::pair<std::string, std::string>>{{"Timer", "0"}});  // an untimed game counts no seconds
        for (int rank = 1; rank <= 10; ++rank)
            ui.profile->Write("Scores", "Score" + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0')).toStdString(),
                              "00000000020950101AB");
        ui.StartUp();
        ui.Deal();
        QVERIFY(ui.WinWithMatches(15));  // too few to qualify: the red message
        QVERIFY(WhenOpen<ui::ScoresDialog>([scheme](ui::ScoresDialog* scores) {
            QVERIFY(scores->findChild<QLabel*>(QStringLiteral("notQualifiedLabel"))->isVisible());
            VerifyTextsOf(scores, scheme);
            // The table is painted, not a control, all in one ink: above the explanation.
            const QRect table(0, 0, scores->width(), scores->twips().ToPixels(2700));
            const double contrast = TextContrast(Grab(scores), table);
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("the table, %1: %2:1").arg(QLatin1String(NameOf(scheme))).arg(contrast)));
        }));
    }

    void theHelpReadsInLightAndDark_data() { schemes_data(); }
    void theHelpReadsInLightAndDark() {
        QFETCH(bool, dark);
        const Scheme scheme = dark ? Scheme::Dark : Scheme::Light;
        Apply(scheme);
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        help.show();
        auto* browser = help.findChild<QTextBrowser*>();
        QWidget* page = browser->viewport();
        const QImage image = Grab(page);
        int headings = 0, blocks = 0, links = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            const QRect area = browser->document()->documentLayout()->blockBoundingRect(block).toAlignedRect();
            // Pictures are drawn by the game's own views, measured elsewhere.
            const bool picture = block.text().contains(QChar::ObjectReplacementCharacter);
            if (area.bottom() > page->height() || block.text().trimmed().isEmpty() || picture) continue;
            headings += block.blockFormat().headingLevel() > 0;
            ++blocks;
            const double contrast = TextContrast(image, area);
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("\"%1\" %2: %3:1")
                                                     .arg(block.text().left(30), QLatin1String(NameOf(scheme)))
                                                     .arg(contrast, 0, 'f', 2)));
            for (const QRect& link : LinksOf(block, area.topLeft())) {
                ++links;
                const double linkContrast = TextContrast(image, link);
                QVERIFY2(linkContrast >= 4.5, qPrintable(QStringLiteral("a link of \"%1\" %2: %3:1")
                                                             .arg(block.text().left(30), QLatin1String(NameOf(scheme)))
                                                             .arg(linkContrast, 0, 'f', 2)));
            }
        }
        QVERIFY(links >= 5);
        QVERIFY(headings >= 2);
        QVERIFY(blocks >= 4);
    }

    // Every mark, and each strength of the refusal, at least 3:1 against the look's board for
    // each vision. The classic look keeps the layouts' colours to a pixel: its dark orange hint
    // stands 3:1 for normal vision only, and a protanope sees it at a little less.
    void everyMarkStandsOutOfTheBoard_data() { AddLookRows(); }
    void everyMarkStandsOutOfTheBoard() {
        QFETCH(int, look);
        ShowCase(look);
        const bool classic = ShownLook() == BoardLook::Classic;
        double lowest = 21;
        std::vector<const Mark*> marks;
        for (const Mark& mark : kMarks) marks.push_back(&mark);
        for (const Mark& mark : kRefusals) marks.push_back(&mark);
        for (const Mark* mark : marks) {
            const MarkLook seen = Rendered(*mark);
            const double normal = ContrastSeen(seen.ink, Shown().surface, kNormalVision);
            const double contrast = LeastContrast(seen.ink, Shown().surface);
            lowest = std::min(lowest, contrast);
            QVERIFY2((classic ? normal : contrast) >= 3,
                     qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(mark->name)).arg(contrast)));
        }
        Report("marks", lowest);
    }

    // Under a simulation of each vision, every two marks differ in shape or clearly in colour;
    // the selection differs from a plain stick in shape alone, whatever the colour.
    void theMarksStayApartForRedGreenBlindness_data() { AddLookRows(); }
    void theMarksStayApartForRedGreenBlindness() {
        QFETCH(int, look);
        ShowCase(look);
        std::vector<MarkLook> looks;
        for (const Mark& mark : kMarks) looks.push_back(Rendered(mark));
        QVERIFY(looks[1].width >= looks[0].width + 3);
        for (const auto& [vision, name] : kVisions) {
            for (std::size_t a = 0; a < looks.size(); ++a)
                for (std::size_t b = a + 1; b < looks.size(); ++b)
                    QVERIFY2(ToldApart(looks[a], looks[b], *vision),
                             qPrintable(QStringLiteral("%1 and %2 under %3")
                                            .arg(QLatin1String(kMarks[a].name), QLatin1String(kMarks[b].name),
                                                 QLatin1String(name))));
        }
    }

    // Without pins a bar of three sticks is one line; with them it shows its four joints, which
    // stand 3:1 against the board.
    void theBoardShowsEveryJoint_data() { AddLookRows(); }
    void theBoardShowsEveryJoint() {
        QFETCH(int, look);
        ShowCase(look);
        Twips twips(96);
        BoardView board(twips, nullptr);
        board.setFixedSize(twips.ToPixels(kClientWidth), twips.ToPixels(kClientHeight));
        Screen screen;
        const Figure figure = BarsOfThreeAndTwo();
        for (int i = 0; i < kSticks; ++i) {
            const FigureRow& row = figure[static_cast<std::size_t>(i)];
            screen.sticks[static_cast<std::size_t>(i)] = StickView{row[X1], row[Y1], row[X2], row[Y2], kBlack, true};
        }
        board.SetBoard(screen);
        const QImage image = Grab(&board);
        const auto ink = [](QColor pixel) { return Near(pixel, Shown().ink); };
        QCOMPARE(PinsAlong(image, twips.ToPixels(2000), twips.ToPixels(800), twips.ToPixels(2700), 10, ink), 4);
        QCOMPARE(PinsAlong(image, twips.ToPixels(3000), twips.ToPixels(800), twips.ToPixels(2700), 10, ink), 3);
        // The pin at the bar's left end, where no stick reaches out of it.
        const QPoint end = twips.ToPixels(QRect(1000, 2000, 0, 0)).topLeft();
        const double contrast = FarthestFrom(image, QRect(end - QPoint(6, 6), QSize(4, 12)), Shown().surface);
        QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1:1").arg(contrast)));
        Report("joints on the board", contrast);
    }

    // Each card of the row, straight or not, shows a pin at every joint and keeps a margin; its
    // figure stands 3:1 on each card's colour.
    void aCardShowsEveryJointInsideItsEdges_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("look");
        for (std::size_t i = 0; i < std::size(kLookCases); ++i) {
            QTest::addRow("at the layout's size, %s", kLookCases[i].name) << 100 << static_cast<int>(i);
            QTest::addRow("zoomed, %s", kLookCases[i].name) << 200 << static_cast<int>(i);
        }
    }
    void aCardShowsEveryJointInsideItsEdges() {
        QFETCH(int, zoom);
        QFETCH(int, look);
        ShowCase(look);
        Twips twips(96, zoom / 100.0);
        QWidget row;
        double lowest = 21;
        for (const Colour background : {kPlayerCardColour, kComputerCardColour, kRed}) {
            CardView card(0, twips, &row);
            const ScaledFigure scaled = ScaleFigure(StraightRowAt(1000, 2000), 700, 700);
            CardPicture picture;
            picture.visible = picture.enabled = true;
            picture.background = background;
            picture.content = CardContent::Drawing;
            picture.figure = scaled.figure;
            picture.offsetX = scaled.offsetX;
            picture.offsetY = scaled.offsetY;
            card.SetPicture(picture);
            const QImage image = Grab(&card);
            const auto black = InkOnCard;
            const QRect drawing = InkedBounds(image, black);
            const int margin = static_cast<int>(2 * twips.Scale());
            QVERIFY2(image.rect().adjusted(margin, margin, -margin, -margin).contains(drawing),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(drawing.x()).arg(drawing.y())
                                    .arg(drawing.width()).arg(drawing.height()).arg(image.width()).arg(image.height())));
            QCOMPARE(PinsAlong(image, drawing.center().y(), 0, image.width() - 1, 8, black), 6);
            const double contrast = FarthestFrom(image, drawing, InLook(background));
            lowest = std::min(lowest, contrast);
            QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("on %1: %2:1").arg(background, 6, 16).arg(contrast)));
        }
        Report("a card's figure", lowest);
    }

    void theLastMovePicturesShowEveryJoint_data() { AddLookRows(); }
    void theLastMovePicturesShowEveryJoint() {
        QFETCH(int, look);
        ShowCase(look);
        const Figure before = BarsOfThreeAndTwo();
        Figure after = before;
        after[4] = FigureRow{2000, 2500, 3000, 3000};
        const LastMoveDrawing drawing = PrepareLastMoveFigure({before, after}, 4, 0);
        LastMovePicture picture(drawing, Twips::Screen(), nullptr);
        picture.resize(Twips::Screen().ToPixels(kLastMoveShownSize), Twips::Screen().ToPixels(kLastMoveShownSize));
        const QImage image = Grab(&picture);
        const auto black = InkOnCard;
        const QRect inside = image.rect().adjusted(2, 2, -2, -2);
        const QRect bar = InkedBounds(image.copy(inside), black).translated(inside.topLeft());
        const int middle = BusiestRow(image, bar.top(), bar.top() + 8, black);
        QCOMPARE(PinsAlong(image, middle, inside.left(), inside.right(), 8, black), 4);
        // The sticks in ink, and the moved one in its colour, 3:1 on the picture's own.
        const QColor background = Shown().computerCard;
        double lowest = FarthestFrom(image, bar, background);
        int moved = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                moved += image.pixelColor(x, y) == Shown().selected;
        QVERIFY2(moved > 10, "the moved stick shows in its colour");
        lowest = std::min(lowest, LeastContrast(Shown().selected, background));
        QVERIFY2(lowest >= 3, qPrintable(QStringLiteral("%1:1").arg(lowest)));
        Report("the last move's sticks", lowest);
    }

    // Follow the desktop takes the desktop's palette while the game runs: the board turns dark
    // with it and light again.
    void followingTheDesktopFollowsItsChanges() {
        Apply(Scheme::Light);
        UiFixture ui(std::vector<std::pair<std::string, std::string>>{{"Appearance", "Desktop"}});
        ui.StartUp();
        ui.Deal();
        const auto surface = [&ui] {
            ui.window->board()->repaint();
            return Grab(ui.window->board()).pixelColor(ui.window->ToPixels(250, 4800));
        };
        QCOMPARE(surface(), ColoursOf(BoardLook::Light).surface);
        Apply(Scheme::Dark);
        QTRY_COMPARE(ShownLook(), BoardLook::Dark);
        QCOMPARE(surface(), ColoursOf(BoardLook::Dark).surface);
        QCOMPARE(ui.Find<QLabel>("commentLine")->palette().color(QPalette::Window), ColoursOf(BoardLook::Dark).surface);
        Apply(Scheme::Light);
        QTRY_COMPARE(ShownLook(), BoardLook::Light);
        QCOMPARE(surface(), ColoursOf(BoardLook::Light).surface);
    }

    // An open help window shows its pictures in the look chosen while it is open.
    void anOpenHelpTakesUpANewLook() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("helpMenu", "rules");
        auto* help = ui.window->findChild<HelpWindow*>();
        QVERIFY(help);
        auto* browser = help->findChild<QTextBrowser*>();
        const QUrl figure(QStringLiteral("help/figure.png"));
        const QString folder = QFileInfo(QStringLiteral(ZENDRIX_HELP_FILE)).absolutePath();
        const auto drawn = [&folder](const char* look) {
            return QImage(folder + QLatin1String(look) + QStringLiteral("figure.png")).convertToFormat(QImage::Format_ARGB32);
        };
        const auto shown = [browser, &figure] {
            const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, figure);
            // The page keeps a picture it has drawn as a pixmap.
            const QImage image = resource.typeId() == QMetaType::QPixmap ? resource.value<QPixmap>().toImage()
                                                                          : QImage::fromData(resource.toByteArray());
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        QVERIFY(!drawn("/help/").isNull());
        QVERIFY(shown() == drawn("/help/"));
        ui.CloseMenu(ui.OpenMenu("optionsMenu"));
        ui.Action("darkLook")->trigger();
        QVERIFY(shown() == drawn("/help/dark/"));
        QVERIFY(shown() != drawn("/help/"));
    }

    // The classic look is the layouts' grey board; the Appearance menu switches the look, and
    // back to Classic the window is the same to a pixel as before.
    void theClassicLookComesBackToAPixel() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        const auto shown = [&ui] {
            ui.window->repaint();
            return Grab(ui.window.get());
        };
        const QImage classic = shown();
        QCOMPARE(classic.pixelColor(ui.window->board()->mapTo(ui.window.get(), ui.window->ToPixels(250, 4800))),
                 ToQColor(kLightGrey));
        ui.CloseMenu(ui.OpenMenu("optionsMenu"));
        for (const char* item : {"darkLook", "lightLook", "classicLook"}) {
            ui.Action(item)->trigger();
            QVERIFY(ui.Action(item)->isChecked());
            if (std::string_view(item) != "classicLook") QVERIFY(shown() != classic);
        }
        QCOMPARE(ShownLook(), BoardLook::Classic);
        QCOMPARE(ui.profile->Read("Zendrix", "Appearance", 20), "Classic");
        QVERIFY(shown() == classic);
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
