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
#include "shellchoice.h"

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

    // "--shell quellmoor" loads the filter line's shell instead of the default one.
    const ShellChoice shell = chooseShell(QCoreApplication::arguments());
    if (!shell.error.isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(shell.error));
        return 2;
    }

    FontWarmup fonts;
    int rc = 0;
    {
        QQmlApplicationEngine engine;
        if (shell.quellmoor() && !shell.startFilter.isEmpty())
            engine.setInitialProperties({ { QStringLiteral("startFilterName"), shell.startFilter } });
        fonts.load(engine, QUrl(shell.document));
        if (engine.rootObjects().isEmpty()) {
            // The engine has printed why; without a window there is nothing to run.
            std::fprintf(stderr, "orvane: the user interface (%s) could not be loaded\n", qPrintable(shell.document));
            return 1;
        }
        rc = app.exec();
    }
    return rc;
}
