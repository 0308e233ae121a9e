// The version check: reading the download server's version file, the addresses it
// uses, and the check end to end against a local HTTP server.
#include <QSignalSpy>
#include <QtTest>

#include "localhttpserver.h"
#include "orvane.h"
#include "testlog.h"
#include "versioncheck.h"
#include "versionfile.h"

namespace {
// The settings group both host keys go into: DownloadHost for the app archive and VersionHost for
// the version file.
const QString kGroup = QStringLiteral("AppSetting");
// The running version that offered versions are compared with. It counts as 292, so 2.92 and 0292
// are equal to it, 2.93 (293) is newer and 2.91 (291) is older.
const QString kOwnVersion = QStringLiteral("02.92");

// Ready-made address for the tests that drive VersionCheck directly and so bypass the host
// setting. The server must have been started before, because its port goes into the address.
QUrl serverFile(const LocalHttpServer &server)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/downloads/Qwerm/AppVer.txt").arg(server.port()));
}
} // namespace

// The tests go from the inside out: first the versionfile functions on plain data, then the
// addresses Orvane builds, then a whole check through Orvane. The time-out and double-start cases
// use VersionCheck itself, where the time limit can be shortened. Each _data slot supplies the
// rows for the slot of the same name.
class tst_VersionCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    void readFile_data();
    void readFile();
    void updateAvailable_data();
    void updateAvailable();
    void serverUrl_data();
    void serverUrl();
    void downloadAddress();

    void checkAgainstServer_data();
    void checkAgainstServer();
    void unreachableServer();
    void silentServerTimesOut();
    void tricklingServerTimesOut();
    void secondCallWhileRunning();
};

// -1 in the table: no version.
void tst_VersionCheck::readFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("mac");

    QTest::newRow("both") << QByteArray("WinVersion 2.93\r\nMacVersion 2.91\r\n") << 293 << 291;
    QTest::newRow("order free, text around") << QByteArray("Hello\nMacVersion 3.00 and WinVersion 2.95\n") << 295 << 300;
    QTest::newRow("four digits") << QByteArray("WinVersion 0293") << 293 << -1;
    // Four characters are read after the marker: "02.93" is cut to "02.9", loses its dot and
    // becomes 029, which is 29.
    QTest::newRow("five characters cut to 02.9") << QByteArray("WinVersion 02.93") << 29 << -1;
    QTest::newRow("text ends early") << QByteArray("WinVersion 2.9") << 29 << -1;
    QTest::newRow("one character left") << QByteArray("MacVersion 7") << -1 << 7;
    QTest::newRow("nothing after marker") << QByteArray("WinVersion ") << -1 << -1;
    QTest::newRow("first occurrence counts") << QByteArray("WinVersion 2.93 WinVersion 9.99") << 293 << -1;
    // The extra blank uses up one of the four characters, so " 2.9" still gives 29.
    QTest::newRow("blank before number") << QByteArray("WinVersion  2.9") << 29 << -1;
    // A sign is kept, so the number can be negative. The value -29 stays distinct from the -1 that
    // stands for no version in this table.
    QTest::newRow("sign") << QByteArray("WinVersion -2.9") << -29 << -1;
    QTest::newRow("digits stop at non-digit") << QByteArray("WinVersion 2.9x") << 29 << -1;
    // The four characters are "1.2."; without the first dot they are "12.", and reading stops at
    // the second dot with 12.
    QTest::newRow("only first dot removed") << QByteArray("WinVersion 1.2.3") << 12 << -1;
    // The line break counts as one of the four characters and ends the number, so the 93 behind it
    // is not joined to the 2.
    QTest::newRow("line break inside") << QByteArray("WinVersion 2\n93") << 2 << -1;
    QTest::newRow("garbage after marker") << QByteArray("WinVersion abcd") << -1 << -1;
    QTest::newRow("markers are case-sensitive") << QByteArray("winversion 2.93\nMACVERSION 2.93") << -1 << -1;
    QTest::newRow("marker without its blank") << QByteArray("WinVersion:2.93") << -1 << -1;
    // without a marker nothing is read, not the characters at position 10
    QTest::newRow("no marker") << QByteArray("abcdefghij9.99 and more") << -1 << -1;
    QTest::newRow("error page") << QByteArray("<html><body>404 Not Found</body></html>") << -1 << -1;
    QTest::newRow("empty") << QByteArray() << -1 << -1;
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end: 3 bytes, 11 for the marker with its blank, 2 for the umlaut and 3 for "2.9" make
    // 19. The literal is split so that the 2 is not taken as part of the hex escape.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfeWinVersion \xc3\xa4" "2.9", 19) << -1 << -1;
    QTest::newRow("umlaut counts as one character") << QByteArray("WinVersion \xc3\xa4" "2.9") << -1 << -1;
}

void tst_VersionCheck::readFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, windows);
    QFETCH(int, mac);
    const versionfile::Versions v = versionfile::read(file);
    // An absent version is turned into -1 so that one int column can express both cases.
    QCOMPARE(v.windows.has_value() ? *v.windows : -1, windows);
    QCOMPARE(v.mac.has_value() ? *v.mac : -1, mac);
}

void tst_VersionCheck::updateAvailable_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("newer");

    QTest::newRow("windows newer") << "windows" << QByteArray("WinVersion 2.93") << true;
    QTest::newRow("windows equal") << "windows" << QByteArray("WinVersion 2.92") << false;
    QTest::newRow("windows equal, four digits") << "windows" << QByteArray("WinVersion 0292") << false;
    QTest::newRow("windows older") << "windows" << QByteArray("WinVersion 2.91") << false;
    // 02.93 looks newer than 02.92, but is cut and read as 29, which is below 292.
    QTest::newRow("windows 02.93 reads 29") << "windows" << QByteArray("WinVersion 02.93") << false;
    QTest::newRow("windows 3.00") << "windows" << QByteArray("WinVersion 3.00") << true;
    // four characters on the application's scale: "10.0" reads as 100
    QTest::newRow("windows 10.0 reads 100") << "windows" << QByteArray("WinVersion 10.0") << false;
    // The Windows entry alone would be newer (293); the Mac entry equals the own version, so the
    // answer shows which marker was used.
    QTest::newRow("mac looks at its own marker") << "osx" << QByteArray("WinVersion 2.93\nMacVersion 2.92") << false;
    QTest::newRow("mac newer") << "osx" << QByteArray("WinVersion 2.90\nMacVersion 3.00") << true;
    QTest::newRow("other platform") << "linux" << QByteArray("WinVersion 9.99\nMacVersion 9.99") << false;
    QTest::newRow("no marker") << "windows" << QByteArray("abcdefghij9.99") << false;
    QTest::newRow("empty") << "windows" << QByteArray() << false;
}

void tst_VersionCheck::updateAvailable()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, file);
    QFETCH(bool, newer);
    QCOMPARE(versionfile::updateAvailable(platform, versionfile::read(file), kOwnVersion), newer);
}

void tst_VersionCheck::serverUrl_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("url");

    // The address built from the default host. An unusable setting leads to this address as a
    // whole; it is neither repaired nor answered with an empty address.
    const QString fallback = QStringLiteral("https://download.orvane.example/downloads/Qwerm/AppVer.txt");
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("host") << "files.example.org" << "https://files.example.org/downloads/Qwerm/AppVer.txt";
    QTest::newRow("blanks around") << "  files.example.org " << "https://files.example.org/downloads/Qwerm/AppVer.txt";
    QTest::newRow("host and port") << "files.example.org:8443" << "https://files.example.org:8443/downloads/Qwerm/AppVer.txt";
    QTest::newRow("https named") << "https://files.example.org" << "https://files.example.org/downloads/Qwerm/AppVer.txt";
    QTest::newRow("loopback over http") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/downloads/Qwerm/AppVer.txt";
    QTest::newRow("localhost over http") << "http://localhost" << "http://localhost/downloads/Qwerm/AppVer.txt";
    // Plain http is accepted in the two loopback rows above, but not for another host.
    QTest::newRow("http elsewhere refused") << "http://files.example.org" << fallback;
    QTest::newRow("path") << "files.example.org/other?x=" << fallback;
    QTest::newRow("user part") << "user@files.example.org" << fallback;
    QTest::newRow("other scheme") << "ftp://files.example.org" << fallback;
    // Port numbers end at 65535.
    QTest::newRow("port too large") << "files.example.org:99999" << fallback;
    QTest::newRow("blank inside") << "files example.org" << fallback;
    QTest::newRow("leading dot") << ".example.org" << fallback;
}

void tst_VersionCheck::serverUrl()
{
    QFETCH(QString, setting);
    QFETCH(QString, url);
    QCOMPARE(versionfile::serverUrl(setting, QLatin1String(versionfile::DefaultVersionHost),
                                    QLatin1String(versionfile::FilePath))
                 .toString(),
             url);
}

void tst_VersionCheck::downloadAddress()
{
    Orvane o;
    // The default host is expected here, so these comparisons have to come before DownloadHost is
    // set below.
    QCOMPARE(o.appDownloadAddress(QStringLiteral("windows")),
             QStringLiteral("https://download.orvane.example/downloads/App/OrvaneControlApp.zip"));
    QCOMPARE(o.appDownloadAddress(QStringLiteral("osx")),
             QStringLiteral("https://download.orvane.example/downloads/App/OrvaneControlApp.dmg"));
    // A platform without a download gets an empty address, not the default one.
    QCOMPARE(o.appDownloadAddress(QStringLiteral("linux")), QString());
    o.setSettingValue(kGroup, QStringLiteral("DownloadHost"), QStringLiteral("files.example.org"));
    QCOMPARE(o.appDownloadAddress(QStringLiteral("windows")),
             QStringLiteral("https://files.example.org/downloads/App/OrvaneControlApp.zip"));
    // the version file's host is a setting of its own
    o.setSettingValue(kGroup, QStringLiteral("VersionHost"), QStringLiteral("other.example.org"));
    QCOMPARE(o.appDownloadAddress(QStringLiteral("osx")),
             QStringLiteral("https://files.example.org/downloads/App/OrvaneControlApp.dmg"));
}

void tst_VersionCheck::checkAgainstServer_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // Here a version that was not found is 0, as the signal reports it, and not -1 as in the
    // readFile table.
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("mac");
    QTest::addColumn<bool>("newer");

    const QByteArray file("Orvane Control App\r\nWinVersion 2.93\r\nMacVersion 2.92\r\n");
    QTest::newRow("windows newer") << "windows" << file << 200 << 293 << 292 << true;
    QTest::newRow("mac equal") << "osx" << file << 200 << 293 << 292 << false;
    QTest::newRow("older") << "windows" << QByteArray("WinVersion 2.91") << 200 << 291 << 0 << false;
    QTest::newRow("no marker") << "windows" << QByteArray("abcdefghij9.99") << 200 << 0 << 0 << false;
    // the status is not looked at: an error page is read like any text
    QTest::newRow("error page") << "windows" << QByteArray("<html>Not Found</html>") << 404 << 0 << 0 << false;
    QTest::newRow("error page with marker") << "windows" << QByteArray("WinVersion 2.93") << 500 << 293 << 0 << true;
    QByteArray huge("WinVersion 2.93\n");
    // The body is 16 bytes over the limit. Its marker stands at the very front, so a read that
    // merely cut the file off would still find 293; the expected 0 means an oversized file is
    // dropped entirely.
    huge += QByteArray(versionfile::MaxFileBytes, 'x');
    QTest::newRow("too large") << "windows" << huge << 200 << 0 << 0 << false;
    QByteArray justFits("WinVersion 2.93\n");
    // The filler brings the body to exactly MaxFileBytes, which shows that the limit itself is
    // still allowed.
    justFits += QByteArray(versionfile::MaxFileBytes - justFits.size(), 'x');
    QTest::newRow("largest read") << "windows" << justFits << 200 << 293 << 0 << true;
}

void tst_VersionCheck::checkAgainstServer()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, windows);
    QFETCH(int, mac);
    QFETCH(bool, newer);

    LocalHttpServer server;
    QVERIFY(server.start());
    server.setBody(body, status);
    Orvane o;
    // http works here because the host is the loopback address; the setting holds only scheme,
    // host and port, and the path is added by the check.
    o.setSettingValue(kGroup, QStringLiteral("VersionHost"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    // The spy has to be connected before the check starts, or a signal could be missed.
    QSignalSpy done(&o, &Orvane::appVersionChecked);
    o.startVersionCheck(platform, kOwnVersion);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.at(0), (QVariantList{windows, mac, newer}));
    // Exactly one request with the fixed path, so nothing is fetched twice, not even after an
    // error status.
    QCOMPARE(server.requestLines(), QStringList{QStringLiteral("GET /downloads/Qwerm/AppVer.txt HTTP/1.1")});
}

void tst_VersionCheck::unreachableServer()
{
    quint16 port = 0;
    {
        // This server lives only in the inner block. Once it is destroyed, its port number is left
        // over as an address where nothing answers.
        LocalHttpServer gone;
        QVERIFY(gone.start());
        port = gone.port();
    }
    Orvane o;
    o.setSettingValue(kGroup, QStringLiteral("VersionHost"), QStringLiteral("http://127.0.0.1:%1").arg(port));
    QSignalSpy done(&o, &Orvane::appVersionChecked);
    o.startVersionCheck(QStringLiteral("windows"), kOwnVersion);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    // A failed connection still ends with the signal, carrying zeros and no update, so a caller
    // waiting for the result is not left hanging.
    QCOMPARE(done.at(0), (QVariantList{0, 0, false}));
}

void tst_VersionCheck::silentServerTimesOut()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setSilent(true);
    VersionCheck check;
    check.setTimeoutMs(300);
    QSignalSpy done(&check, &VersionCheck::finished);
    QVERIFY(check.start(serverFile(server), QStringLiteral("windows"), kOwnVersion));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.at(0), (QVariantList{0, 0, false}));
    // The request did arrive, so the zeros come from the time-out and not from a failed
    // connection.
    QCOMPARE(server.requestLines().size(), 1);
    QVERIFY(!check.running());

    // a new check after the end runs again
    server.setSilent(false);
    server.setBody("WinVersion 2.93");
    // The same object is used again, so the spy's count goes on to 2 and the new result is at
    // index 1. The Mac version is 0 because the body names only Windows.
    QVERIFY(check.start(serverFile(server), QStringLiteral("windows"), kOwnVersion));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 20000);
    QCOMPARE(done.at(1), (QVariantList{293, 0, true}));
}

void tst_VersionCheck::tricklingServerTimesOut()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    // a newer version whose file never ends in time: one byte every 100 ms
    server.setBody("WinVersion 2.93\n" + QByteArray(200, 'x'));
    // The 216 bytes would take about 21.6 seconds, longer than the 20 seconds the test waits. As a
    // byte comes every 100 ms, a limit on silence alone would not fire; the 500 ms must cover the
    // whole transfer.
    server.setTrickle(true);
    VersionCheck check;
    check.setTimeoutMs(500);
    QSignalSpy done(&check, &VersionCheck::finished);
    QVERIFY(check.start(serverFile(server), QStringLiteral("windows"), kOwnVersion));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.at(0), (QVariantList{0, 0, false}));
}

void tst_VersionCheck::secondCallWhileRunning()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setSilent(true);
    VersionCheck check;
    // Long enough for the second start to fall into the running check, and short enough for the
    // silent server to be given up soon.
    check.setTimeoutMs(1000);
    QSignalSpy done(&check, &VersionCheck::finished);
    QVERIFY(check.start(serverFile(server), QStringLiteral("windows"), kOwnVersion));
    // Waiting for the request makes sure that the first check is really under way before the
    // second start.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestLines().size(), 1, 20000);
    // The second start is refused with false; it is not queued and does not replace the running
    // check.
    QVERIFY(!check.start(serverFile(server), QStringLiteral("windows"), kOwnVersion));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    // Leaves time for a surplus signal to show up before the count is compared again.
    QTest::qWait(200);
    QCOMPARE(done.count(), 1);
    QCOMPARE(server.requestLines().size(), 1);
}

// Runs the tests with a QCoreApplication, which provides the event loop for network and timers
// without needing a display.
QTEST_GUILESS_MAIN(tst_VersionCheck)
#include "tst_versioncheck.moc"
