// Test helper of tst_storekill: one run of the application's saves in the HOME and
// config folder of its environment, stopped for good at a named step of its writes.
//
//   orvane_storestep setup        a start, then three devices and a Wi-Fi profile saved
//   orvane_storestep <save> <n>   a start, then the save ("add", "delete", "edit", "rename",
//                                 "export" (the list exported as Garden.ini), "wifi"),
//                                 the process ended (_exit, code 77) at the n-th step of
//                                 its writes; n = 0 ends it nowhere. Prints "steps <count>".
//   orvane_storestep start        a start as the shell makes it, its list export run; prints
//                                 the listed devices and the list files its notices name as
//                                 one line of JSON.
//
// A write step (ownerfile.h) is "sync" (the settings library is about to write a file:
// ended there, the process holds the library's lock of the file, as it does while it
// writes), "synced" or "fresh" (a new file written whole beside its place).
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

#include "devicelistfile.h"
#include "orvane.h"
#include "orvanetestaccess.h"
#include "orvanetestsetup.h"
#include "ownerfile.h"

namespace {

constexpr int EndedCode = 77;

using A = OrvaneTestAccess;

// The shell has drawn its first frame: the start's list export runs, and what the start
// tells is delivered.
void runStart(Orvane &o)
{
    o.windowShown();
    while (A::listExportPending(o))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

QJsonObject deviceJson(const DeviceConnEntry &d)
{
    return QJsonObject { { "name", d.name }, { "ip", d.ipaddress }, { "port", d.port }, { "pin", d.pin },
        { "active", d.deviceIsActive } };
}

void addDevice(Orvane &o, const QString &name, const QString &ip, const QString &port, const QString &pin,
    const QString &editedName = QString())
{
    o.addDeviceToSettings(ip, name, QString(), port, pin, false, !editedName.isEmpty(), editedName);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString what = args.value(0);
    Orvane o;
    QJsonArray kept;
    QObject::connect(&o, &Orvane::listFileKept,
        [&kept](QString, QString path, QString copyPath, int, int, QStringList) {
            QJsonArray devices;
            QSettings file(copyPath.isEmpty() ? path : copyPath, QSettings::IniFormat);
            for (const DeviceConnEntry &d : readDeviceArray(file, MaxDeviceListEntries))
                devices.append(deviceJson(d));
            kept.append(QJsonObject { { "path", path }, { "copy", copyPath }, { "devices", devices } });
        });
    runStart(o);

    if (what == QLatin1String("setup")) {
        for (int i = 1; i <= 3; ++i) {
            addDevice(o, QStringLiteral("Pond %1").arg(i), QStringLiteral("192.168.1.1%1").arg(i),
                QStringLiteral("3000%1").arg(i), QString(4, QLatin1Char('0' + i)));
        }
        o.saveWlanSettings(QStringLiteral("Net 1"), QStringLiteral("pw-1"), 2, 0);
        return 0;
    }
    if (what == QLatin1String("start")) {
        QJsonArray listed;
        for (const DeviceConnEntry &d : QList<DeviceConnEntry>(testsetup::devices(o)))
            listed.append(deviceJson(d));
        const QJsonObject out { { "listed", listed }, { "kept", kept } };
        std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
        return 0;
    }

    const int endAt = args.value(1).toInt();
    int steps = 0;
    setWriteStepHook([&steps, endAt](const char *step, const QString &path) {
        if (qEnvironmentVariableIsSet("ORVANE_STORESTEP_TRACE"))
            std::fprintf(stderr, "step %d %s %s\n", steps + 1, step, qPrintable(path));
        if (++steps != endAt)
            return;
        // inside the library's write its lock is held: ended there, the lock stays
        QLockFile lock(path + QStringLiteral(".lock"));
        if (qstrcmp(step, "sync") == 0 && !lock.tryLock(0))
            std::_Exit(2);
        std::fflush(stdout);
        std::_Exit(EndedCode);
    });
    if (what == QLatin1String("add"))
        addDevice(o, QStringLiteral("New"), QStringLiteral("192.168.1.30"), QStringLiteral("30030"),
            QStringLiteral("3030"));
    else if (what == QLatin1String("delete"))
        o.removeDeviceFromSettings(QStringLiteral("Pond 2"));
    else if (what == QLatin1String("edit"))
        addDevice(o, QStringLiteral("Pond 3"), QStringLiteral("192.168.1.13"), QStringLiteral("31003"),
            QStringLiteral("3131"), QStringLiteral("Pond 3"));
    else if (what == QLatin1String("rename"))
        o.changeDeviceName(QString(), QStringLiteral("Pond 1"), QStringLiteral("Koi pond"));
    else if (what == QLatin1String("export"))
        o.exportListFile(QStringLiteral("Garden"));
    else if (what == QLatin1String("wifi"))
        o.saveWlanSettings(QStringLiteral("Net 2"), QStringLiteral("pw-2"), 2, 0);
    else
        return 2;
    setWriteStepHook(nullptr);
    std::printf("steps %d\n", steps);
    return 0;
}
