// Process entry: registers the backend types for QML, loads the shell and runs the event loop.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqml.h>

#include <cstdio>

#include "fontwarmup.h"
#include "qmltypes.h"
#include "orvane.h"
#include "orvaneenums.h"
#include "seriesbuffer.h"

#ifndef ORVANE_ORGANIZATION_DOMAIN
#define ORVANE_ORGANIZATION_DOMAIN "orvane.invalid"
#endif

int main(int argc, char *argv[])
{
    registerOrvaneQmlTypes();
    registerOrvaneViewTypes();

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(ORVANE_ORGANIZATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane Control App"));

    FontWarmup fonts;
    int rc = 0;
    {
        QQmlApplicationEngine engine;
        fonts.load(engine, QUrl(QStringLiteral("qrc:/main.qml")));
        if (engine.rootObjects().isEmpty()) {
            // The engine has printed why; without a window there is nothing to run.
            std::fprintf(stderr, "orvane: the user interface (qrc:/main.qml) could not be loaded\n");
            return 1;
        }
        rc = app.exec();
    }
    return rc;
}
