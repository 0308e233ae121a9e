// A process ended for good at any step of a save's writes (a device added, deleted or
// edited, a Wi-Fi profile saved): the next start lists the list before the save or after
// it, never offers a device the user deleted nor a value the user replaced, never loses a
// device the user kept, and removes the temporary and lock files the writes left.
//
// The saves run in a helper process (tools/storestep.cpp) in a folder of their own, which
// ends itself at the n-th step of its writes; the next start runs in another.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include "ownerfile.h"
#include "settingsarray.h"

namespace {

constexpr int EndedCode = 77;

// A device as the helper prints it.
struct Device
{
    QString name, ip, port, pin;
    int active = 1;
    bool operator==(const Device &o) const
    {
        return name == o.name && ip == o.ip && port == o.port && pin == o.pin && active == o.active;
    }
};

QList<Device> devicesOf(const QJsonArray &array)
{
    QList<Device> devices;
    for (const QJsonValue &value : array) {
        const QJsonObject d = value.toObject();
        devices.append({ d["name"].toString(), d["ip"].toString(), d["port"].toString(), d["pin"].toString(),
            d["active"].toInt() });
    }
    return devices;
}

QString describe(const QList<Device> &devices)
{
    QStringList out;
    for (const Device &d : devices)
        out.append(d.name + QLatin1Char('/') + d.port + QLatin1Char('/') + d.pin);
    return out.join(QStringLiteral(", "));
}

// The three devices the helper's setup saves, as the user typed them.
QList<Device> threePonds()
{
    QList<Device> devices;
    for (int i = 1; i <= 3; ++i) {
        devices.append({ QStringLiteral("Pond %1").arg(i), QStringLiteral("192.168.1.1%1").arg(i),
            QStringLiteral("3000%1").arg(i), QString(4, QLatin1Char('0' + i)), 1 });
    }
    return devices;
}

QString helper() { return QStringLiteral(ORVANE_STORESTEP); }

// The environment of a run in `root`: its own HOME, config, data and Documents folder.
QProcessEnvironment environmentIn(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root + "/home");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("XDG_DOCUMENTS_DIR", root + "/home/Documents");
    return env;
}

// Runs the helper in `root`; its exit code, -1 when it did not end normally.
int runHelper(const QString &root, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environmentIn(root));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(helper(), args);
    if (!process.waitForFinished(120000))
        return -1;
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries = source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
        if (!entry.isDir())
            QFile::setPermissions(target, entry.permissions());
    }
    return true;
}

// Files that writes leave while they run: lock files and new files not yet in place.
QStringList writeLeftovers(const QString &root)
{
    QStringList found;
    for (const QString &folder : { root + "/config/Orvane", root + "/home/Documents/Orvane" }) {
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            if (name.endsWith(QLatin1String(".lock")) || name.endsWith(QLatin1String(".new")))
                found.append(name);
        }
    }
    return found;
}

QStringList profilesIn(const QString &root)
{
    QSettings store(root + "/config/Orvane/AppSettings.conf", QSettings::IniFormat);
    QStringList ssids;
    for (const QVariantMap &profile : settingsarray::read(store, QStringLiteral("WlanSettingsArray"), 100))
        ssids.append(profile.value(QStringLiteral("ssid")).toString());
    return ssids;
}

} // namespace

class tst_StoreKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noEndOfASaveOffersWhatTheUserDropped_data();
    void noEndOfASaveOffersWhatTheUserDropped();
    void leftoversOfRunningWritersAndOtherFilesStay();

private:
    QTemporaryDir m_dir;
    QString m_setup;
};

void tst_StoreKill::initTestCase()
{
    QVERIFY(QFileInfo(helper()).isExecutable());
    QVERIFY(m_dir.isValid());
    m_setup = m_dir.filePath("setup");
    QVERIFY(QDir().mkpath(m_setup + "/home/Documents"));
    QCOMPARE(runHelper(m_setup, { "setup" }), 0);
    QByteArray out;
    QCOMPARE(runHelper(m_setup, { "start" }, &out), 0);
    const QJsonObject start = QJsonDocument::fromJson(out).object();
    QCOMPARE(describe(devicesOf(start["listed"].toArray())), describe(threePonds()));
    QCOMPARE(start["kept"].toArray().size(), 0);
    QCOMPARE(profilesIn(m_setup), QStringList { "Net 1" });
    QVERIFY(QFileInfo::exists(m_setup + "/home/Documents/Orvane/Default.ini"));
}

void tst_StoreKill::noEndOfASaveOffersWhatTheUserDropped_data()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QList<Device>>("after");      // the list the save makes
    QTest::addColumn<QStringList>("profiles");     // the Wi-Fi profiles it makes

    const QList<Device> before = threePonds();
    QList<Device> added = before;
    added.append({ "New", "192.168.1.30", "30030", "3030", 1 });
    QList<Device> deleted = before;
    deleted.removeAt(1);
    QList<Device> edited = before;
    edited[2].port = "31003";
    edited[2].pin = "3131";
    QTest::newRow("device added") << "add" << added << QStringList { "Net 1" };
    QTest::newRow("device deleted") << "delete" << deleted << QStringList { "Net 1" };
    QTest::newRow("port and PIN edited") << "edit" << edited << QStringList { "Net 1" };
    QList<Device> renamed = before;
    renamed[0].name = "Koi pond";
    QTest::newRow("device renamed") << "rename" << renamed << QStringList { "Net 1" };
    QTest::newRow("list exported under another name") << "export" << before << QStringList { "Net 1" };
    QTest::newRow("Wi-Fi profile saved") << "wifi" << before << QStringList { "Net 1", "Net 2" };
}

void tst_StoreKill::noEndOfASaveOffersWhatTheUserDropped()
{
    QFETCH(QString, save);
    QFETCH(QList<Device>, after);
    QFETCH(QStringList, profiles);
    const QList<Device> before = threePonds();
    const QStringList profilesBefore { "Net 1" };

    int ended = 0;
    for (int n = 1;; ++n) {
        QVERIFY2(n < 100, "the save ends");
        const QString root = m_dir.filePath(QStringLiteral("%1-%2").arg(save).arg(n));
        QVERIFY(copyTree(m_setup, root));
        QByteArray out;
        const int code = runHelper(root, { save, QString::number(n) }, &out);
        if (code == 0) {
            // the save ran to its end: it has n - 1 steps
            QCOMPARE(out.trimmed(), QByteArray("steps ") + QByteArray::number(n - 1));
            break;
        }
        QCOMPARE(code, EndedCode);
        ++ended;
        const QString where = QStringLiteral("%1, ended at step %2").arg(save).arg(n);

        QVERIFY2(runHelper(root, { "start" }, &out) == 0, qPrintable(where));
        QVERIFY2(writeLeftovers(root).isEmpty(), qPrintable(where + ": left " + writeLeftovers(root).join(", ")));
        const QJsonObject start = QJsonDocument::fromJson(out).object();
        const QList<Device> listed = devicesOf(start["listed"].toArray());
        // the list before the save or after it, whole
        // (the devices the save keeps are in both; one it adds or changes is lost only
        // where the process ended before the store took it)
        QVERIFY2(listed == before || listed == after, qPrintable(where + ": listed " + describe(listed)));
        // a notice offers only what the user made: each device of a file it names that
        // the list lacks or holds otherwise is in the save's list with these values
        QList<Device> offered;
        for (const QJsonValue &notice : start["kept"].toArray()) {
            for (const Device &d : devicesOf(notice.toObject()["devices"].toArray())) {
                if (!listed.contains(d))
                    offered.append(d);
            }
        }
        for (const Device &d : std::as_const(offered))
            QVERIFY2(after.contains(d), qPrintable(where + ": offered " + describe({ d })));
        const QStringList stored = profilesIn(root);
        QVERIFY2(stored == profilesBefore || stored == profiles, qPrintable(where + ": profiles " + stored.join(", ")));
    }
    // the writes of the save have steps to end at: the store, the list file or both
    QVERIFY(ended >= 2);
}

// What the start removes is what a write of an ended process left: not the lock of a
// writer that runs, not its new file, not a file of another name.
void tst_StoreKill::leftoversOfRunningWritersAndOtherFilesStay()
{
    const QString folder = m_dir.filePath("leftovers");
    QVERIFY(QDir().mkpath(folder));
    // an ended process's id: a child that has run to its end
    QProcess child;
    child.start(helper(), { "unknown" });
    QVERIFY(child.waitForStarted());
    const qint64 endedPid = child.processId();
    QVERIFY(child.waitForFinished(120000));
    const QString runningPid = QString::number(::getppid());
    const auto touch = [&folder](const QString &name, const QByteArray &bytes = "x") {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    touch(".Default.ini." + QString::number(endedPid) + ".aB3xYz.new");
    touch(".OrvaneApp.conf." + QString::number(endedPid) + ".Qw12er.new");
    touch(".Default.ini." + runningPid + ".aB3xYz.new");
    touch(".Default.ini.aB3xYz.new");   // an earlier version's, new
    // an earlier version's, two hours old; a file of the user's of that shape
    for (const QString name : { ".Default.ini.Zx9yW8.new", ".notes.Zx9yW8.new" }) {
        touch(name);
        QFile old(folder + QLatin1Char('/') + name);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    }
    touch("Default.ini.new");
    touch("notes.lock");
    touch("Garden.ini.lock", "no lock\n");
    // lock files of the settings library: one of an ended holder, one of a running one
    touch("OrvaneApp.conf.lock", QByteArray::number(endedPid) + "\norvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    QLockFile held(folder + "/AppSettings.conf.lock");
    QVERIFY(held.tryLock(0));

    QStringList removed = removeStaleWriteLeftovers(folder);
    removed.sort();
    QCOMPARE(removed, (QStringList { ".Default.ini." + QString::number(endedPid) + ".aB3xYz.new",
                          ".Default.ini.Zx9yW8.new", ".OrvaneApp.conf." + QString::number(endedPid) + ".Qw12er.new",
                          "OrvaneApp.conf.lock" }));
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList { ".Default.ini." + runningPid + ".aB3xYz.new", ".Default.ini.aB3xYz.new",
                       ".notes.Zx9yW8.new", "AppSettings.conf.lock", "Default.ini.new", "Garden.ini.lock",
                       "notes.lock" }));
    held.unlock();
}

QTEST_GUILESS_MAIN(tst_StoreKill)
#include "tst_storekill.moc"
