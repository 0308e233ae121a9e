// Runner of the QML tests. It creates a QApplication before the tests run,
// because chart views need the widgets application object.
#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqml.h>

#include "orvane.h"
#include "orvaneenums.h"

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(ORVANE_QML_DIR));
        engine->rootContext();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qmlRegisterType<OrvaneEnums>("OrvaneQmlEnums", 1, 0, "OrvaneEnums");
    qmlRegisterType<Orvane>("orvane.lib", 1, 0, "Orvane");
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "orvane_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qml.moc"
