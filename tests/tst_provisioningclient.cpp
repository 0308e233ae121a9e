// The Wi-Fi provisioning's client: which network it counts as the device's, and its
// runs against a local page.
#include <QSignalSpy>
#include <QtTest>

#include "localhttpserver.h"
#include "provisioningclient.h"
#include "testlog.h"

namespace {

// Runs the provisioning client against an HTTP server on this machine and checks how it sorts
// network names. The client takes its host and key from the stored settings, so a test writes both
// before it sends, with the port its own server got. Each run reports its end through the finished
// signal, whose argument tells success, and the server's request lines show what really went out.
void setPage(const QString &host, const QString &key)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    store.setValue(QStringLiteral("Provisioning/Host"), host);
    store.setValue(QStringLiteral("Provisioning/Key"), key);
    store.sync();
}

} // namespace

class TstProvisioningClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void connectedNetwork_data();
    void connectedNetwork();
    void runSendsGetThenPost();
    void runWithoutKeyEndsAtOnce();
};

void TstProvisioningClient::connectedNetwork_data()
{
    QTest::addColumn<QString>("network");
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("mobile");
    QTest::newRow("not known") << "" << false << false;
    QTest::newRow("home network") << "Garden" << false << false;
    QTest::newRow("filter's access point") << "Quellmoor Filter" << true << false;
    // The device's name need only occur somewhere in the network name, so quotes before it and
    // text after it do no harm.
    QTest::newRow("access point inside a longer name") << "\"Orvane_AP\" 5G" << true << false;
    QTest::newRow("names are case-sensitive") << "orvane_ap" << false << false;
    QTest::newRow("mobile data") << "$mbn$Carrier" << false << true;
}

void TstProvisioningClient::connectedNetwork()
{
    QFETCH(QString, network);
    QFETCH(bool, device);
    QFETCH(bool, mobile);
    ProvisioningClient client;
    client.setConnectedNetwork(network);
    QCOMPARE(client.onDeviceAccessPoint(), device);
    QCOMPARE(client.onMobileData(), mobile);
}

void TstProvisioningClient::runSendsGetThenPost()
{
    LocalHttpServer page;
    QVERIFY(page.start());
    page.setBody("OK");
    setPage(QStringLiteral("127.0.0.1:%1").arg(page.port()), QStringLiteral("abcdefghi"));
    ProvisioningClient client;
    // Auth 2 and dns 0 appear in the expected query as Auth=2 and Dhcp=1.
    client.setProfile({QStringLiteral("Teich"), QStringLiteral("pw 1"), 2, 0});
    // A network must be set here, or the check below that sending clears it would prove nothing.
    client.setConnectedNetwork(QStringLiteral("Quellmoor_AP"));
    QSignalSpy done(&client, &ProvisioningClient::finished);

    client.send();
    QVERIFY(client.running());
    QVERIFY(client.connectedNetwork().isEmpty());   // the device restarts: its network goes
    // No event loop runs between the two calls, so the first run cannot have ended yet; one
    // finished signal and two request lines show that this call started nothing.
    client.send();                                   // a second press while the run goes on
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
    QCOMPARE(done.at(0), QVariantList{true});
    QVERIFY(!client.running());
    QCOMPARE(page.requestLines(),
             (QStringList{QStringLiteral("GET /firstset.cgi?KEY=abcdefghi&SSID=Teich&PWD=pw%201&IP=&MASK=&GW=&DNS="
                                         "&Dhcp=1&IbssAuth=0&Auth=2&Mode=1&confirm=GO%21 HTTP/1.1"),
                          QStringLiteral("POST / HTTP/1.1")}));

    // the run's client is gone once it has ended; the next run starts afresh
    QTRY_COMPARE_WITH_TIMEOUT(client.findChildren<QObject *>().size(), 0, 5000);
    client.send();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 15000);
    // Two runs of one GET and one POST each make four lines.
    QCOMPARE(page.requestLines().size(), 4);
}

void TstProvisioningClient::runWithoutKeyEndsAtOnce()
{
    LocalHttpServer page;
    QVERIFY(page.start());
    setPage(QStringLiteral("127.0.0.1:%1").arg(page.port()), QString());
    ProvisioningClient client;
    QSignalSpy done(&client, &ProvisioningClient::finished);
    client.send();
    // The signal is counted without waiting: with no key, finished is emitted before send returns.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0), QVariantList{false});
    QVERIFY(!client.running());

    // a key stored through the client opens for the next run
    ProvisioningClient::storeKey(QStringLiteral("qwertzuio"));
    // The stored value carries a prefix, yet the request below holds the plain key.
    QVERIFY(QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"))
                .value(QStringLiteral("Provisioning/Key")).toString().startsWith(QLatin1String("sbx:")));
    client.send();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 15000);
    QCOMPARE(done.at(1), QVariantList{true});
    // This is the first line the server received, so the run without a key sent nothing. If no
    // line had come, value(0) would give an empty string and the check would fail.
    QVERIFY(page.requestLines().value(0).startsWith(QLatin1String("GET /firstset.cgi?KEY=qwertzuio&")));

    // an empty key removes it again
    ProvisioningClient::storeKey(QString());
    client.send();
    QCOMPARE(done.count(), 3);
    QCOMPARE(done.at(2), QVariantList{false});
}

QTEST_GUILESS_MAIN(TstProvisioningClient)
#include "tst_provisioningclient.moc"
