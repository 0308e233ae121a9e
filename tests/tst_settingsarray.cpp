// A settings array read and written as a list of elements: the file it leaves (stored
// files of earlier versions rely on that layout) and how it reads a damaged array.
#include <QTemporaryDir>
#include <QtTest>

#include "settingsarray.h"
#include "testlog.h"

namespace {

QByteArray fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TstSettingsArray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void writeReplacesTheArray_data();
    void writeReplacesTheArray();
    void readSkipsMissingElementsAndDistrustsTheSize_data();
    void readSkipsMissingElementsAndDistrustsTheSize();
    void arrayReadInPart_data();
    void arrayReadInPart();
};

void TstSettingsArray::writeReplacesTheArray_data()
{
    QTest::addColumn<QList<QVariantMap>>("elements");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray general = "[General]\nother=1\n\n";
    QTest::newRow("two over three") << QList<QVariantMap>{{{QStringLiteral("ssid"), QStringLiteral("Pond")},
                                                           {QStringLiteral("authindex"), 2}},
                                                          {{QStringLiteral("ssid"), QStringLiteral("Garden")},
                                                           {QStringLiteral("authindex"), 0}}}
                                    << general + "[List]\n1\\authindex=2\n1\\ssid=Pond\n"
                                                 "2\\authindex=0\n2\\ssid=Garden\nsize=2\n";
    QTest::newRow("none over three") << QList<QVariantMap>() << general + "[List]\nsize=0\n";
}

void TstSettingsArray::writeReplacesTheArray()
{
    QFETCH(QList<QVariantMap>, elements);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    // A longer array whose elements hold a key the new ones do not have.
    QVERIFY(writeFile(path, "[General]\nother=1\n\n[List]\n1\\ssid=a\n1\\password=p\n2\\ssid=b\n3\\ssid=c\n"
                            "3\\password=q\nsize=3\n"));
    {
        QSettings store(path, QSettings::IniFormat);
        settingsarray::write(store, QStringLiteral("List"), elements);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    QCOMPARE(fileText(path), expected);
}

void TstSettingsArray::readSkipsMissingElementsAndDistrustsTheSize_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("texts");

    // The file claims nine elements and holds the first, third and fourth.
    QTest::newRow("all held") << 100 << QStringList{QStringLiteral("first"), QStringLiteral("third"),
                                                    QStringLiteral("fourth")};
    QTest::newRow("at most three") << 3 << QStringList{QStringLiteral("first"), QStringLiteral("third")};
    QTest::newRow("none") << 0 << QStringList();
}

void TstSettingsArray::readSkipsMissingElementsAndDistrustsTheSize()
{
    QFETCH(int, max);
    QFETCH(QStringList, texts);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    QVERIFY(writeFile(path, "[List]\n1\\text=first\n3\\text=third\n3\\source=Koi\n4\\text=fourth\nsize=9\n"));

    QSettings store(path, QSettings::IniFormat);
    int storedCount = -1;
    const QList<QVariantMap> elements = settingsarray::read(store, QStringLiteral("List"), max, &storedCount);
    QCOMPARE(storedCount, 9);
    QStringList read;
    for (const QVariantMap &element : elements)
        read << element.value(QStringLiteral("text")).toString();
    QCOMPARE(read, texts);
    if (elements.size() > 1)
        QCOMPARE(elements.at(1).value(QStringLiteral("source")).toString(), QStringLiteral("Koi"));
    // The store is back at its root.
    QCOMPARE(store.group(), QString());
}

// An array read only in part: its count is gone (a file cut short, a quote never
// closed, a malformed section line), or the whole array is gone from what was read
// while the file's bytes still hold it. Without its count the array gives the elements
// it holds that have the needed key; with its count nothing above it is read.
void TstSettingsArray::arrayReadInPart_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("inPart");
    QTest::addColumn<QStringList>("names");

    const QByteArray one("1\\name=Koi\n1\\pin=1\n");
    const QByteArray two("2\\name=Filter\n2\\pin=2\n");
    QTest::newRow("whole") << "[List]\n" + one + two + "size=2\n" << false << QStringList { "Koi", "Filter" };
    QTest::newRow("count below the elements") << "[List]\n" + one + two + "size=1\n" << false << QStringList { "Koi" };
    QTest::newRow("empty list") << QByteArray("[List]\nsize=0\n") << false << QStringList();
    QTest::newRow("no list at all") << QByteArray("[Other]\nx=1\n") << false << QStringList();
    QTest::newRow("cut before the count") << "[List]\n" + one + two << true << QStringList { "Koi", "Filter" };
    QTest::newRow("cut inside the second element") << "[List]\n" + one + "2\\pin=2\n" << true << QStringList { "Koi" };
    QTest::newRow("quote never closed in the second element")
        << "[List]\n" + one + "2\\name=Filter\n2\\pin=\"2\nsize=2\n" << true << QStringList { "Koi", "Filter" };
    QTest::newRow("quote never closed before the second element's name")
        << "[List]\n" + one + "2\\a=\"x\n" + two + "size=2\n" << true << QStringList { "Koi" };
    QTest::newRow("quote never closed before the list")
        << "[Other]\nx=\"1\n[List]\n" + one + two + "size=2\n" << true << QStringList();
    QTest::newRow("element lines of the list swallowed without their section")
        << "[Other]\nx=\"1\n" + one + two << true << QStringList();
    QTest::newRow("lines of another key swallowed") << QByteArray("[Other]\nx=\"1\n1\\names=a\n") << false << QStringList();
    QTest::newRow("malformed section line heads the list")
        << "[List]\n[[broken\n" + one + two + "size=2\n" << true << QStringList();
    QTest::newRow("malformed section line inside the list")
        << "[List]\n" + one + "[[broken\n" + two + "size=2\n" << true << QStringList { "Koi" };
    // a count that is no whole number from 0 up is no count: the elements held are read
    QTest::newRow("count of no digit") << "[List]\n" + one + two + "size=\n" << true << QStringList { "Koi", "Filter" };
    QTest::newRow("count of a letter") << "[List]\n" + one + two + "size=x\n" << true << QStringList { "Koi", "Filter" };
    QTest::newRow("count below zero") << "[List]\n" + one + two + "size=-1\n" << true << QStringList { "Koi", "Filter" };
    QTest::newRow("count with a sign") << "[List]\n" + one + two + "size=+2\n" << true << QStringList { "Koi", "Filter" };
    // the file ends inside the count's line: what it says is not the count
    QTest::newRow("count cut with no line end") << "[List]\n" + one + two + "size=1" << true << QStringList { "Koi", "Filter" };
    QTest::newRow("other section's key cut with no line end")
        << "[List]\n" + one + two + "size=2\n[Other]\nsize=1" << false << QStringList { "Koi", "Filter" };
}

void TstSettingsArray::arrayReadInPart()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, inPart);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    QVERIFY(writeFile(path, file));
    QSettings store(path, QSettings::IniFormat);
    QCOMPARE(settingsarray::readInPart(store, QStringLiteral("List"), QStringLiteral("name"), file), inPart);
    QStringList read;
    const QList<QVariantMap> elements = settingsarray::read(store, QStringLiteral("List"), 100, nullptr,
        QStringLiteral("name"));
    for (const QVariantMap &element : elements)
        read << element.value(QStringLiteral("name")).toString();
    QCOMPARE(read, names);
    QCOMPARE(store.group(), QString());
}

QTEST_GUILESS_MAIN(TstSettingsArray)
#include "tst_settingsarray.moc"
