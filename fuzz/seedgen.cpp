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
#include "settingsfile.h"
#include "statereply.h"

namespace {

// Turns simulated device replies and freshly written INI files into small seed files, one folder
// per fuzz target. main sets this root folder once, before the first seed() call, because seed()
// builds its paths from it. Reply seeds go from a devsim builder straight to seed(), some behind a
// few leading control bytes, while settings seeds take a detour through iniBytes() and a temporary
// file. The device models are changed between seeds, so moving a block up or down can change the
// bytes it writes.
QString gRoot;

// Creates the target's folder on demand and replaces the file's old content. When the file cannot
// be opened it ends the whole program with code 1, so callers have no result to check.
void seed(const char *target, const char *name, const QByteArray &bytes)
{
    const QString dir = gRoot + QLatin1Char('/') + QLatin1String(target);
    // mkpath also succeeds when the folder is already there; if it fails, the open below fails too
    // and reports the path.
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    f.write(bytes);
}

// Lets QSettings produce the text, so the seed has the exact layout Qt writes. fill is a plain
// function pointer, so only lambdas without captures can be passed.
QByteArray iniBytes(const QString &dir, const char *name, void (*fill)(QSettings &))
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    {
        // The inner block ends the QSettings object before the file is read back, so its keys are
        // on disk by then.
        QSettings s(path, QSettings::IniFormat);
        fill(s);
        s.sync();
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Only name, address and active flag vary between the seed entries; port, PIN and DynDNS address
// are the same for each.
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
    // A wrong call returns 2, which keeps it apart from the 1 that seed() exits with when it
    // cannot write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: seedgen <corpus folder>\n");
        return 2;
    }
    gRoot = QString::fromLocal8Bit(argv[1]);

    SimDeviceModel multi;
    SimDeviceModel filter = SimDeviceModel::filterController();
    // Copied before the register and sensor changes below, so this model does not get them; its
    // clock has to be set separately.
    SimDeviceModel old = multi;
    old.firmware = 40;   // marker-text history, no extra state
    // One fixed moment shared by the three models, so their clocks do not depend on when the tool
    // runs.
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

    // Set only after the state seeds above were built; the later seeds made from this model or its
    // copies include it.
    multi.setReg(1040, 0x12345);
    seed("timertable", "table-multi", devsim::buildTimerTableReply(multi));
    seed("timertable", "table-filter", devsim::buildTimerTableReply(filter));

    seed("sensormonitor", "monitor-multi", devsim::buildSensorMonitorReply(multi));

    seed("eventhistory", "packed-first", devsim::buildEventHistoryReply(multi, 0));
    // Starts three before the end of the history, so the simulated history needs at least three
    // entries to keep the argument from going negative.
    seed("eventhistory", "packed-tail", devsim::buildEventHistoryReply(multi, int(multi.history.size()) - 3));
    seed("eventhistory", "marker-first", devsim::buildEventHistoryReply(old, 0));

    // span takes 1 and 4, then 7 ends the loop, so three slots give six files, from slot0-span1 to
    // slot2-span4.
    for (int slot = 0; slot < 3; ++slot)
        for (int span = 1; span <= 4; span += 3)
            seed("sensorhistory", qPrintable(QStringLiteral("slot%1-span%2").arg(slot).arg(span)),
                 devsim::buildSensorHistoryReply(multi, slot, span));

    // Each iniBytes() call below uses its own file name: QSettings keeps the keys of a file that
    // already exists, so a reused name would mix two seeds.
    QTemporaryDir tmp;
    // Two entries share the name Teich but have different addresses, so the name alone does not
    // identify a device in this seed.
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
        // Closing the group first keeps the next key from landing under DEVICES.
        s.endGroup();
        s.setValue(QStringLiteral("AppSetting/Sprache"), 1);
    }));
    // Framing: the first byte picks the cut and the receive limit (0xFF: the
    // last terminator and the real limit, 0xFE the first and the real limit).
    seed("framing", "state-last", "\xff" + devsim::buildStateReply(multi));
    // More data follows the first terminator here, so cutting at the first or at the last one
    // gives different results.
    seed("framing", "two-replies-first", "\xfe" "$OK$" + devsim::buildExtraStateReply(multi) + "$OK$tail");
    seed("framing", "pin-error", "\xff$PinError$");
    // 0x20 is neither of the two special values, and the reply is cut to its first 40 bytes.
    seed("framing", "small-limit", "\x20" + devsim::buildTimerTableReply(multi).left(40));

    // Log pages: write address (LE32), days, firmware choice, O2 unit, air pressure (LE16), reply.
    auto logSeed = [](const SimDeviceModel &m, quint32 writeAddress, int days, qint64 page) {
        // The header is nine bytes: four of address, three single bytes and two of pressure. A
        // change of order or width here has to match what the fuzz target reads.
        QByteArray head;
        // Lowest byte first: 0x100 becomes 00 01 00 00.
        for (int i = 0; i < 4; ++i)
            head.append(char((writeAddress >> (8 * i)) & 0xFF));
        // Stored one lower, so 1 day is written as 0 and 3 days as 2.
        head.append(char(days - 1));
        head.append(char(m.firmware >= 178 ? 1 : 0));
        head.append(char(1));
        // Low byte first: 0x03F5 is 3 * 256 + 245 = 1013.
        head.append(char(0xF5)).append(char(0x03));   // 1013 mbar
        return head + devsim::buildLogPageReply(m, page);
    };
    SimDeviceModel logOld = multi;
    logOld.firmware = 170;
    // Start of the page that ends at the write address; the signed 64-bit type keeps the
    // subtraction from wrapping round.
    const qint64 lastPage = qint64(multi.logWriteAddress) - multi.logPageSize();
    seed("logpage", "page-new", logSeed(multi, multi.logWriteAddress, 1, lastPage));
    seed("logpage", "page-old", logSeed(logOld, logOld.logWriteAddress, 3, qint64(logOld.logWriteAddress) - 0x800));
    // The header claims a write address of 0x100 while the page is asked for at 0x700000, far
    // beyond it.
    seed("logpage", "page-erased", logSeed(multi, 0x100, 1, 0x700000));

    seed("historyblock", "block-first", devsim::buildEventHistoryReply(multi, 0));
    seed("historyblock", "block-tail", devsim::buildEventHistoryReply(multi, int(multi.history.size()) - 5));

    // A settings file as the export writes it, from the simulated device's record.
    DeviceStruct record;
    // Both replies go into the same record, so the export below draws on the two together. The
    // date passed with the second is the day of the model's clock.
    statereply::applyStateReply(devsim::buildStateReply(multi), record);
    statereply::applyExtraStateReply(devsim::buildExtraStateReply(multi), record, QDate(2024, 5, 17), 0);
    // Static because the lambda below must stay without captures to fit iniBytes(), and a static
    // local can be used without one.
    static DeviceStruct exported;
    exported = record;
    seed("settingsimport", "export-multi", iniBytes(tmp.path(), "d.ini", [](QSettings &s) {
        for (const auto &entry : settingsfile::exportEntries(exported))
            s.setValue(entry.first, entry.second);
    }));
    seed("settingsimport", "few-keys", iniBytes(tmp.path(), "e.ini", [](QSettings &s) {
        s.setValue(QStringLiteral("AktorName0"), QStringLiteral("Pumpe"));
        s.setValue(QStringLiteral("Aktor_IntervallPause0"), 8202);
        s.setValue(QStringLiteral("Aktor_MultiIntervallStart2i1"), 480);
        s.setValue(QStringLiteral("SensorName0"), QStringLiteral("Teich"));
        s.setValue(QStringLiteral("Sensor_Offset10"), -12);
        s.setValue(QStringLiteral("Filter_Zwangspuelpegel"), 77);
    }));
    // Controller reply path: first byte = screen index (bits 0-2), device choice
    // (bits 3-4), sensor slot (bits 5-7), single-device mode (bit 7 set with slot 4..7).
    seed("dispatch", "state", "\x00" + devsim::buildStateReply(multi));
    // 0x84 is binary 100 00 100: slot bits 4, which switches on single-device mode, device choice
    // 0 and screen 4.
    seed("dispatch", "state-single", "\x84" + devsim::buildStateReply(multi));
    seed("dispatch", "extra", "\x04" + devsim::buildExtraStateReply(multi));
    seed("dispatch", "timertable", "\x01" + devsim::buildTimerTableReply(multi));
    seed("dispatch", "history", "\x02" + devsim::buildEventHistoryReply(multi, 0));
    // 0x27 is binary 001 00 111: slot 1, device 0, screen 7. The slot agrees with the one the
    // reply is built for.
    seed("dispatch", "sensorhistory", "\x27" + devsim::buildSensorHistoryReply(multi, 1, 2));
    seed("dispatch", "logpage", "\x05" + devsim::buildLogPageReply(multi, qint64(multi.logWriteAddress) - 0x200));
    seed("dispatch", "register", "\x00" + devsim::buildRegisterReadReply(multi, 128));
    seed("dispatch", "monitor", "\x00" + devsim::buildSensorMonitorReply(multi));
    // 0x08 sets only the device bits, to 1, so the PIN error arrives with the second device
    // choice.
    seed("dispatch", "pin-error", QByteArray("\x08$PinError$"));
    return 0;
}
