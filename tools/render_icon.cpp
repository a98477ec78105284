// Renders the program's scalable icon into a square PNG for the desktop's icon theme.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// Loads the SVG, paints it once onto a transparent image and saves that, returning 2 for bad
// arguments and 1 for a failed read or write.
int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[3]) < 1) {
        std::fprintf(stderr, "usage: zendrix-render-icon ICON.svg OUT.png SIZE\n");
        return 2;
    }
    // Must precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so it takes none of the file arguments as its own options.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zendrix-render-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    // A drawing that is not square is fitted inside the image, not stretched.
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    const int size = std::atoi(argv[3]);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zendrix-render-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
