// The application's own text font: Liberation Sans (SIL Open Font License, licence text
// at ":/fonts/LiberationSans-LICENSE.txt"), the same metrics as Arial, compiled into the
// resource tree from the system's fonts-liberation2 at build time. The screens name
// "Arial" (AppStyle.Schriftart); a machine without Arial gets this font for it instead
// of whatever its font configuration offers, so texts have the same size everywhere.
//
// Register before the first engine loads a screen. Registering does not read the
// system's font database (that stays the FontWarmup thread's job): the font data
// is used in place, straight from the program's read-only resources.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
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
        if (!registered.isEmpty())
            QFont::insertSubstitution(QStringLiteral("Arial"), registered);
        return registered;
    }();
    return family;
}
