// Writes the seed corpora of the fuzz targets from the device simulator's reply
// builders and the device-list writer:
//   seedgen <corpus folder>        (for example: seedgen fuzz/corpus)
// Each seed is one small file; existing files of the same name are replaced.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

#include "devicelistfile.h"
#include "devicesim.h"
#include "records.h"

namespace {

QString gRoot;

void seed(const char *target, const char *name, const QByteArray &bytes)
{
    const QString dir = gRoot + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    f.write(bytes);
}

QByteArray iniBytes(const QString &dir, const char *name, void (*fill)(QSettings &))
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    {
        QSettings s(path, QSettings::IniFormat);
        fill(s);
        s.sync();
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

DeviceConnEntry entry(const char *name, const char *ip, int active)
{
    DeviceConnEntry d;
    d.name = QLatin1String(name);
    d.ipaddress = QLatin1String(ip);
    d.port = QStringLiteral("30000");
    d.pin = QStringLiteral("1234");
    d.dyndnsAddress = QStringLiteral("pond.example");
    d.deviceIsActive = active;
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: seedgen <corpus folder>\n");
        return 2;
    }
    gRoot = QString::fromLocal8Bit(argv[1]);

    SimDeviceModel multi;
    SimDeviceModel filter = SimDeviceModel::filterController();
    SimDeviceModel old = multi;
    old.firmware = 40;   // marker-text history, no extra state
    multi.clock = QDateTime(QDate(2024, 5, 17), QTime(10, 30, 0));
    filter.clock = multi.clock;
    old.clock = multi.clock;
    multi.setReg(128, 0x00510305);   // a few settings words that change texts
    multi.sensors[1].status = 0x3000;

    seed("statereply", "state-multi", devsim::buildStateReply(multi));
    seed("statereply", "state-filter", devsim::buildStateReply(filter));
    seed("statereply", "state-readonly", devsim::readOnlyVariant(devsim::buildStateReply(multi)));
    seed("statereply", "extra-multi", devsim::buildExtraStateReply(multi));
    seed("statereply", "extra-filter", devsim::buildExtraStateReply(filter));

    multi.setReg(1040, 0x12345);
    seed("timertable", "table-multi", devsim::buildTimerTableReply(multi));
    seed("timertable", "table-filter", devsim::buildTimerTableReply(filter));

    seed("sensormonitor", "monitor-multi", devsim::buildSensorMonitorReply(multi));

    seed("eventhistory", "packed-first", devsim::buildEventHistoryReply(multi, 0));
    seed("eventhistory", "packed-tail", devsim::buildEventHistoryReply(multi, int(multi.history.size()) - 3));
    seed("eventhistory", "marker-first", devsim::buildEventHistoryReply(old, 0));

    for (int slot = 0; slot < 3; ++slot)
        for (int span = 1; span <= 4; span += 3)
            seed("sensorhistory", qPrintable(QStringLiteral("slot%1-span%2").arg(slot).arg(span)),
                 devsim::buildSensorHistoryReply(multi, slot, span));

    QTemporaryDir tmp;
    seed("devicelistfile", "array", iniBytes(tmp.path(), "a.ini", [](QSettings &s) {
        writeDeviceArray(s, { entry("Teich", "192.168.1.20", 1), entry("Filter", "10.0.0.7", 0),
                              entry("Teich", "10.0.0.8", 1) });
    }));
    seed("devicelistfile", "legacy", iniBytes(tmp.path(), "b.ini", [](QSettings &s) {
        s.beginGroup(QStringLiteral("DEVICES"));
        s.setValue(QStringLiteral("DeviceIPList"), QStringList{ "192.168.1.2", "192.168.1.3" });
        s.setValue(QStringLiteral("DeviceNameList"), QStringList{ "Alt1", "Alt2" });
        s.setValue(QStringLiteral("DeviceDynDnsAddressList"), QStringList{ "", "x.example" });
        s.setValue(QStringLiteral("DeviceDynDnsPortList"), QStringList{ "30000", "30001" });
        s.setValue(QStringLiteral("DevicePinList"), QStringList{ "1", "2" });
        s.setValue(QStringLiteral("DeviceIsActiveList"), QVariantList{ 1, 0 });
        s.endGroup();
    }));
    seed("devicelistfile", "both", iniBytes(tmp.path(), "c.ini", [](QSettings &s) {
        writeDeviceArray(s, { entry("Neu", "192.168.1.9", 1) });
        s.beginGroup(QStringLiteral("DEVICES"));
        s.setValue(QStringLiteral("DeviceIPList"), QStringList{ "192.168.1.2" });
        s.setValue(QStringLiteral("DeviceNameList"), QStringList{ "Neu" });
        s.endGroup();
        s.setValue(QStringLiteral("AppSetting/Sprache"), 1);
    }));
    return 0;
}
