// Which shell the process entry loads from its arguments: the default shell unless
// "--shell quellmoor" asks for the filter line's one; unknown shells and a filter
// without that shell are refused before anything loads.
#include <QtTest>

#include "../app/shellchoice.h"

class TestShellChoice : public QObject
{
    Q_OBJECT
private slots:
    // A refused row is judged by its last column alone, because choice() skips the document and
    // filter when refused is true. The addresses in such rows are therefore not checked.
    void choice_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("refused");
        const QString main = QStringLiteral("qrc:/main.qml");
        const QString q = QStringLiteral("qrc:/quellmoor/mainQuellmoor.qml");
        QTest::newRow("no arguments") << QStringList{"orvane"} << main << QString() << false;
        QTest::newRow("default shell") << QStringList{"orvane", "--shell", "default"} << main << QString() << false;
        QTest::newRow("quellmoor") << QStringList{"orvane", "--shell", "quellmoor"} << q << QString() << false;
        QTest::newRow("quellmoor with =") << QStringList{"orvane", "--shell=quellmoor"} << q << QString() << false;
        QTest::newRow("with a filter") << QStringList{"orvane", "--shell", "quellmoor", "--filter", "Teich 1"}
                                       << q << QStringLiteral("Teich 1") << false;
        QTest::newRow("filter first") << QStringList{"orvane", "--filter=Teich", "--shell=quellmoor"}
                                      << q << QStringLiteral("Teich") << false;
        // An argument that chooseShell does not know must not count as an error, otherwise Qt's
        // own switches such as -platform could not be passed.
        QTest::newRow("other arguments left to Qt") << QStringList{"orvane", "-platform", "offscreen"}
                                                    << main << QString() << false;
        QTest::newRow("unknown shell") << QStringList{"orvane", "--shell", "other"} << main << QString() << true;
        QTest::newRow("shell without value") << QStringList{"orvane", "--shell"} << main << QString() << true;
        QTest::newRow("filter without value") << QStringList{"orvane", "--shell", "quellmoor", "--filter"}
                                              << q << QString() << true;
        QTest::newRow("filter for the default shell") << QStringList{"orvane", "--filter", "Teich"}
                                                      << main << QStringLiteral("Teich") << true;
        // The shell name is compared exactly: "Quellmoor" is refused like an unknown shell, not
        // mapped to the lower-case one.
        QTest::newRow("case matters") << QStringList{"orvane", "--shell", "Quellmoor"} << main << QString() << true;
    }

    void choice()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, document);
        QFETCH(QString, filter);
        QFETCH(bool, refused);
        const ShellChoice c = chooseShell(args);
        // A refusal is recognised by a non-empty error text, so an accepted choice has to leave
        // error empty.
        QCOMPARE(!c.error.isEmpty(), refused);
        if (!refused) {
            QCOMPARE(c.document, document);
            QCOMPARE(c.startFilter, filter);
            // The flag is derived from the expected document, which saves a column:
            // "qrc:/main.qml" lacks the word and gives false, the other document contains it in
            // lower case and gives true.
            QCOMPARE(c.quellmoor(), document.contains(QLatin1String("quellmoor")));
        }
    }
};

// The guiless main makes a QCoreApplication, so no display is needed. The "-platform" in the table
// is list data and does not reach Qt.
QTEST_GUILESS_MAIN(TestShellChoice)
#include "tst_shellchoice.moc"
