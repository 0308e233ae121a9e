// Runner of the QML tests. It creates a QApplication before the tests run (chart views
// need the widgets application object), compiles in the application's own resources, so
// tests load "qrc:/main.qml" and its screens exactly as the application does, and offers
// the device simulator to the tests as the context property "simHarness".
//
// Every warning the QML engine reports (binding loops, undefined references, failed
// types) makes the run fail, even when the test functions themselves pass.
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqml.h>
#include <cstdio>

#include "../../app/appfonts.h"
#include "orvane.h"
#include "qmltypes.h"
#include "orvaneenums.h"
#include "seriesbuffer.h"
#include "simharness.h"

namespace {
int qmlWarningCount = 0;
}

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(ORVANE_QML_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("simHarness"), &harness);
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDir"),
                                                  QStringLiteral(ORVANE_SCREENSHOT_DIR));
        connect(engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &warnings) {
            for (const QQmlError &w : warnings) {
                ++qmlWarningCount;
                std::fprintf(stderr, "QML WARNING: %s\n", qPrintable(w.toString()));
            }
        });
    }
    void cleanupTestCase() { harness.stopAll(); }

private:
    SimHarness harness;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane Control App"));
    registerOrvaneQmlTypes();
    registerOrvaneViewTypes();
    // the application's own font, as the application registers it
    if (registerAppFonts().isEmpty())
        return 1;
    Setup setup;
    const int rc = quick_test_main_with_setup(argc, argv, "orvane_qml", QUICK_TEST_SOURCE_DIR, &setup);
    if (rc == 0 && qmlWarningCount > 0) {
        std::fprintf(stderr, "FAIL: the QML engine reported %d warning(s)\n", qmlWarningCount);
        return 1;
    }
    return rc;
}

#include "tst_qml.moc"
