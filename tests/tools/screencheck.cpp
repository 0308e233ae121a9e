// Looks at an X display the way a user would: grabs the whole screen until the shell's
// window shows its bars and a first screen with content, then saves the picture.
//
// usage: orvane_screencheck <out.png> [seconds] [quellmoor]
// With "quellmoor" it looks for the filter line's shell showing a filter's status
// instead (white logo box and rule line, the status rows above a row of three buttons).
// Exit code 0 when the shell was seen within the time (10 s by default), 1 otherwise
// (the last picture is saved either way). The window is expected at the top left of a
// 480 x 800 screen, as Xvfb without a window manager places it.
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {

bool nearColour(QRgb p, int r, int g, int b)
{
    return std::abs(qRed(p) - r) < 40 && std::abs(qGreen(p) - g) < 40 && std::abs(qBlue(p) - b) < 40;
}

// Share of the pixels of a row span in the accent colour (the separator lines).
double accentShare(const QImage &img, int y, int x0, int x1)
{
    if (y < 0 || y >= img.height())
        return 0;
    int hits = 0;
    for (int x = x0; x < x1; ++x)
        if (nearColour(img.pixel(x, y), 0x5F, 0x8B, 0xC8))
            ++hits;
    return double(hits) / double(x1 - x0);
}

double brightShare(const QImage &img, const QRect &r)
{
    long hits = 0;
    long all = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
            ++all;
            if (qGray(img.pixel(x, y)) > 60)
                ++hits;
        }
    return all ? double(hits) / double(all) : 0;
}

struct Verdict {
    bool ok = false;
    QString why;
    QString figures;
};

Verdict judge(const QImage &img)
{
    Verdict v;
    if (img.width() < 480 || img.height() < 800) {
        v.why = QStringLiteral("screen smaller than the window");
        return v;
    }
    const int h = 800;
    const int bar = h / 12;   // 66
    // the separator under the top bar and the one above the bottom bar
    double top = 0;
    for (int y = bar - 2; y <= bar + 3; ++y)
        top = qMax(top, accentShare(img, y, 10, 470));
    double bottom = 0;
    for (int y = h - bar - 4; y <= h - bar + 1; ++y)
        bottom = qMax(bottom, accentShare(img, y, 10, 470));
    const double topBar = brightShare(img, QRect(0, 0, 480, bar - 2));
    const double bottomBar = brightShare(img, QRect(0, h - bar + 2, 480, bar - 4));
    const double content = brightShare(img, QRect(0, bar + 4, 480, h - 2 * bar - 8));
    v.figures = QString::asprintf("separators %.2f %.2f, lit share of top bar %.3f, bottom bar %.3f, "
                                  "content %.3f", top, bottom, topBar, bottomBar, content);
    if (top < 0.8 || bottom < 0.8)
        v.why = QStringLiteral("no separator lines: the shell's bars are not shown");
    else if (topBar < 0.02 || bottomBar < 0.02)
        v.why = QStringLiteral("empty bars");
    else if (content < 0.01)
        v.why = QStringLiteral("empty content area: no first screen");
    else
        v.ok = true;
    return v;
}

double accentRectShare(const QImage &img, const QRect &r)
{
    long hits = 0;
    long all = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
            ++all;
            if (nearColour(img.pixel(x, y), 0x5F, 0x8B, 0xC8))
                ++hits;
        }
    return all ? double(hits) / double(all) : 0;
}

double whiteShare(const QImage &img, const QRect &r)
{
    long hits = 0;
    long all = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
            ++all;
            if (nearColour(img.pixel(x, y), 0xFF, 0xFF, 0xFF))
                ++hits;
        }
    return all ? double(hits) / double(all) : 0;
}

// The filter line's shell (800 px high window): the white logo box (y 10 to 143), the
// white rule line 5 px below the headline (y 262 to 266), the content area from y 267,
// 520 px high; the filter status screen has its rows in the upper third of that area
// (black with white text) and its three buttons in the accent colour directly above
// the logo strip (y 569 to 729).
Verdict judgeQuellmoor(const QImage &img)
{
    Verdict v;
    if (img.width() < 480 || img.height() < 800) {
        v.why = QStringLiteral("screen smaller than the window");
        return v;
    }
    const double logo = whiteShare(img, QRect(30, 20, 420, 110));
    double rule = 0;
    for (int y = 258; y <= 270; ++y)
        rule = qMax(rule, whiteShare(img, QRect(35, y, 410, 1)));
    const double rows = brightShare(img, QRect(10, 272, 460, 160));
    const double rowsAccent = accentRectShare(img, QRect(10, 272, 460, 160));
    const double buttons = accentRectShare(img, QRect(20, 590, 440, 110));
    v.figures = QString::asprintf("logo box white %.2f, rule line %.2f, status rows lit %.3f (accent %.3f), "
                                  "button row accent %.2f", logo, rule, rows, rowsAccent, buttons);
    if (logo < 0.5)
        v.why = QStringLiteral("no white logo box: the filter line's shell is not shown");
    else if (rule < 0.8)
        v.why = QStringLiteral("no rule line under the headline");
    else if (rows < 0.01 || rowsAccent > 0.05)
        v.why = QStringLiteral("no status rows in the content area: not the filter status screen");
    else if (buttons < 0.3)
        v.why = QStringLiteral("no button row: not the filter status screen");
    else
        v.ok = true;
    return v;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvane_screencheck <out.png> [seconds] [quellmoor]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    const bool quellmoor = argc > 3 && QByteArray(argv[3]) == "quellmoor";
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "orvane_screencheck: no screen\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    QImage last;
    Verdict v;
    while (true) {
        last = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        v = quellmoor ? judgeQuellmoor(last) : judge(last);
        if (v.ok || clock.elapsed() > seconds * 1000)
            break;
        QThread::msleep(250);
        app.processEvents();
    }
    last.save(out, "PNG");
    std::printf("%s\n", qPrintable(v.figures));
    if (!v.ok) {
        std::fprintf(stderr, "orvane_screencheck: %s\n", qPrintable(v.why));
        return 1;
    }
    std::printf("orvane_screencheck: the shell and its first screen are shown (%lld ms)\n",
                static_cast<long long>(clock.elapsed()));
    return 0;
}
