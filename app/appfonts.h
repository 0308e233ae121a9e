// The application's own text font: Liberation Sans (SIL Open Font License, licence text
// at ":/fonts/LiberationSans-LICENSE.txt"), the same metrics as Arial, compiled into the
// resource tree from the system's fonts-liberation2 at build time. The screens name
// "Arial" (AppStyle.Schriftart); a machine without Arial gets this font for it instead
// of whatever its font configuration offers, so texts have the same size everywhere. A
// text that names no family (the application's default font) gets it as well.
//
// Register before the first text is laid out (FontWarmup does it on its thread while the
// engine compiles the shell). The font data is used in place, straight from the
// program's read-only resources; the first registration of a process makes the font
// database read the system's font configuration, which is most of its cost. The
// substitution is set without a lock of Qt's: no other thread may lay out text meanwhile.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QString>

#include <cstdio>

// The family the application's font registered under, empty when it could not be
// registered (reported on stderr once). Later calls return the same without work.
inline QString registerAppFonts()
{
    static const QString family = [] {
        QString registered;
        for (const char *path : { ":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf" }) {
            const QResource resource(QString::fromLatin1(path));
            int id = -1;
            if (resource.isValid()) {
                const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                              static_cast<qsizetype>(resource.size()))
                    : resource.uncompressedData();
                id = QFontDatabase::addApplicationFontFromData(data);
            }
            if (id < 0) {
                std::fprintf(stderr, "orvane: the font %s could not be registered\n", path);
                continue;
            }
            if (registered.isEmpty())
                registered = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        if (!registered.isEmpty()) {
            QFont::insertSubstitution(QStringLiteral("Arial"), registered);
            // a text that names no family gets the application's font too, not the
            // system's default one
            QFont::insertSubstitution(QGuiApplication::font().family(), registered);
        }
        return registered;
    }();
    return family;
}
