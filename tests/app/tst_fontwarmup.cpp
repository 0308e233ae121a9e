// The application's start as app/main.cpp does it (FontWarmup: the font registered on a
// thread of its own while the engine compiles the window, FontWarmup::load creating the
// window once it is there), on a machine whose only fonts are the URW base fonts: their
// "Arial" is another font, so a text laid out before the registration would keep it.
#include <QtTest>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include "../../app/fontwarmup.h"

namespace {

const char *kUrwDir = "/usr/share/fonts/opentype/urw-base35";

// Set before the application object exists: fontconfig reads it once.
QTemporaryDir *fontConfigDir = nullptr;
bool urwOnly = false;

void useUrwFontsOnly()
{
    if (!QFileInfo(QString::fromLatin1(kUrwDir)).isDir())
        return;
    fontConfigDir = new QTemporaryDir;
    QFile conf(fontConfigDir->filePath(QStringLiteral("fonts.conf")));
    if (!fontConfigDir->isValid() || !conf.open(QIODevice::WriteOnly))
        return;
    conf.write(QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
        .arg(QString::fromLatin1(kUrwDir), fontConfigDir->filePath(QStringLiteral("cache"))).toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
    urwOnly = true;
}

} // namespace

class TstFontWarmup : public QObject
{
    Q_OBJECT

private slots:
    void firstTextsUseTheApplicationsFont()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile qml(dir.filePath(QStringLiteral("window.qml")));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        // each text keeps the height it was laid out with when the window was made
        qml.write("import QtQuick\nimport QtQuick.Window\n"
                  "Window {\n  width: 600; height: 200\n"
                  "  Text { objectName: \"plain\"; property real heightAtStart: 0\n"
                  "         font.family: \"Arial\"; font.pixelSize: 40; text: \"Teich Filterkammer\"\n"
                  "         Component.onCompleted: heightAtStart = implicitHeight }\n"
                  "  Text { objectName: \"bold\"; property real heightAtStart: 0\n"
                  "         font.family: \"Arial\"; font.pixelSize: 40; font.bold: true; text: \"Teich Filterkammer\"\n"
                  "         Component.onCompleted: heightAtStart = implicitHeight }\n"
                  "  Text { objectName: \"nameless\"; property real heightAtStart: 0\n"
                  "         font.pixelSize: 40; text: \"Teich Filterkammer\"\n"
                  "         Component.onCompleted: heightAtStart = implicitHeight }\n"
                  "}\n");
        qml.close();

        FontWarmup fonts;
        QQmlApplicationEngine engine;
        fonts.load(engine, QUrl::fromLocalFile(qml.fileName()));
        QCOMPARE(engine.rootObjects().size(), 1);
        const QString family = registerAppFonts();
        QCOMPARE(family, QStringLiteral("Liberation Sans"));

        // a text that names no family gets the application's font as well
        for (const char *name : { "plain", "bold", "nameless" }) {
            auto *text = engine.rootObjects().first()->findChild<QQuickItem *>(QLatin1String(name));
            QVERIFY2(text, name);
            QFont font(family);
            font.setPixelSize(40);
            font.setBold(QByteArray(name) == "bold");
            QCOMPARE(QFontInfo(font).family(), family);
            QCOMPARE(QFontInfo(text->property("font").value<QFont>()).family(), family);
            // Liberation Sans: 44.7 px a line at 40 px; the URW fonts' "Arial" (Nimbus
            // Sans) takes 55 px
            const double expected = QFontMetricsF(font).height();
            const double atStart = text->property("heightAtStart").toDouble();
            QVERIFY2(qAbs(atStart - expected) < 3,
                     qPrintable(QStringLiteral("%1: %2 px a line, %3 with the application's font")
                                    .arg(QLatin1String(name)).arg(atStart).arg(expected)));
        }
        if (urwOnly) {
            // the machine's own Liberation Sans (with its italics) is out of sight here:
            // what was found is the application's regular and bold
            const QStringList styles = QFontDatabase::styles(family);
            QVERIFY2(!styles.join(QLatin1Char(' ')).contains(QLatin1String("Italic")),
                     qPrintable(styles.join(QLatin1Char(','))));
        } else {
            qInfo("no URW base fonts on this machine: checked with the machine's fonts");
        }
    }
};

int main(int argc, char *argv[])
{
    useUrwFontsOnly();
    QGuiApplication app(argc, argv);
    TstFontWarmup test;
    const int rc = QTest::qExec(&test, argc, argv);
    delete fontConfigDir;
    return rc;
}

#include "tst_fontwarmup.moc"
