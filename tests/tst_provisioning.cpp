// Requests of the Wi-Fi provisioning: percent-encoding, GET query and POST body.
#include <QtTest>

#include "provisioning.h"

// Compares the text of the provisioning requests, byte for byte, with fixed strings; nothing is
// sent. Qt Test fills a table from each _data slot and runs the slot of the same name once per
// row, so the column names must match those fetched. The request rows vary only auth and dns, so a
// changed field order or spelling fails all of them.
class TstProvisioning : public QObject
{
    Q_OBJECT

private slots:
    void percentEncoding_data();
    void percentEncoding();
    void getQueryAndPostBody_data();
    void getQueryAndPostBody();
    void loggableQueryHoldsNoSecret();
};

void TstProvisioning::percentEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters digits point") << "AZaz09." << "AZaz09.";
    QTest::newRow("ssid with blank") << "My Pond!" << "My%20Pond%21";
    QTest::newRow("blank percent ampersand") << "a b%c&d" << "a%20b%25c%26d";
    QTest::newRow("quote minus tab") << "\"-\t" << "%22%2D%09";
    // U+00E4 fits in one byte and is expected as that byte, not as its UTF-8 pair %C3%A4; the euro
    // sign, U+20AC, does not fit and becomes three UTF-8 bytes.
    QTest::newRow("umlaut a") << QString::fromUtf8("\xC3\xA4") << "%E4";
    // QUrl::toPercentEncoding would leave minus, underscore and tilde as they are, so it cannot
    // simply replace this encoding.
    QTest::newRow("underscore tilde plus equals") << "_~+=" << "%5F%7E%2B%3D";
    QTest::newRow("euro sign as UTF-8") << QString::fromUtf8("\xE2\x82\xAC") << "%E2%82%AC";
    QTest::newRow("emoji pair as UTF-8") << QString::fromUtf8("\xF0\x9F\x90\x9F") << "%F0%9F%90%9F";
    QTest::newRow("empty") << "" << "";
}

void TstProvisioning::percentEncoding()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(provisioning::lowerPercentEncoding(text), expected);
}

void TstProvisioning::getQueryAndPostBody_data()
{
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("dns");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("body");

    // dns 0 gives Dhcp=1 in the query but Dhcp=2 in the body, so the two cannot share one value.
    QTest::newRow("open, DHCP on") << 0 << 0
        << QByteArray("KEY=abcdefghi&SSID=My%20Pond%21&PWD=p%20w%25d%26&IP=&MASK=&GW=&DNS=&Dhcp=1"
                      "&IbssAuth=0&Auth=0&Mode=1&confirm=GO%21")
        << QByteArray("Key=abcdefghi&Ssid=My%20Pond%21&Pwd=p%20w%25d%26&Dhcp=2&IbssAuth=0&Auth=0&Mode=1&Reboot=Push");
    QTest::newRow("WEP, DHCP off") << 1 << 1
        << QByteArray("KEY=abcdefghi&SSID=My%20Pond%21&PWD=p%20w%25d%26&IP=&MASK=&GW=&DNS=&Dhcp=0"
                      "&IbssAuth=0&Auth=1&Mode=1&confirm=GO%21")
        << QByteArray("Key=abcdefghi&Ssid=My%20Pond%21&Pwd=p%20w%25d%26&Dhcp=0&IbssAuth=0&Auth=1&Mode=1&Reboot=Push");
    // Auth 5 is sent as 2, and dns 7 gives Dhcp=0 just as dns 1 does.
    QTest::newRow("auth 5 is WPA") << 5 << 7
        << QByteArray("KEY=abcdefghi&SSID=My%20Pond%21&PWD=p%20w%25d%26&IP=&MASK=&GW=&DNS=&Dhcp=0"
                      "&IbssAuth=0&Auth=2&Mode=1&confirm=GO%21")
        << QByteArray("Key=abcdefghi&Ssid=My%20Pond%21&Pwd=p%20w%25d%26&Dhcp=0&IbssAuth=0&Auth=2&Mode=1&Reboot=Push");
}

void TstProvisioning::getQueryAndPostBody()
{
    QFETCH(int, auth);
    QFETCH(int, dns);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, body);
    const provisioning::Profile p{QStringLiteral("My Pond!"), QStringLiteral("p w%d&"), auth, dns};
    QCOMPARE(provisioning::getQuery(QStringLiteral("abcdefghi"), p), query);
    QCOMPARE(provisioning::postBody(QStringLiteral("abcdefghi"), p), body);
}

void TstProvisioning::loggableQueryHoldsNoSecret()
{
    const provisioning::Profile p{QStringLiteral("Teich"), QStringLiteral("geheim99"), 2, 0};
    const QByteArray logged = provisioning::loggableQuery(p);
    // Key and password keep their field names with empty values, while the network name stays
    // readable.
    QCOMPARE(logged, QByteArray("KEY=&SSID=Teich&PWD=&IP=&MASK=&GW=&DNS=&Dhcp=1&IbssAuth=0&Auth=2&Mode=1&confirm=GO%21"));
    QVERIFY(!logged.contains("geheim99"));
}

QTEST_GUILESS_MAIN(TstProvisioning)
#include "tst_provisioning.moc"
