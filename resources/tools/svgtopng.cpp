// Build-time image generator: renders one SVG drawing of resources/images/ into the PNG
// file that the screens name. The picture's size is the SVG's own width and height,
// drawn on a transparent background.
//
// usage: orvane_svgtopng <input.svg> <output.png>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvane_svgtopng <input.svg> <output.png>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "orvane_svgtopng: %s is not a valid SVG drawing\n", argv[1]);
        return 1;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096) {
        std::fprintf(stderr, "orvane_svgtopng: %s has no usable size\n", argv[1]);
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
    }
    QDir().mkpath(QFileInfo(out).absolutePath());
    // Write beside the target first, so a failed run never leaves a half-written image.
    const QString tmp = out + QStringLiteral(".part");
    if (!image.save(tmp, "PNG")) {
        std::fprintf(stderr, "orvane_svgtopng: cannot write %s\n", argv[2]);
        return 1;
    }
    QFile::remove(out);
    if (!QFile::rename(tmp, out)) {
        QFile::remove(tmp);
        std::fprintf(stderr, "orvane_svgtopng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
