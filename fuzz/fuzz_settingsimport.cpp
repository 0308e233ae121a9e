// Device settings-file import through the controller: the bytes become a
// settings file in the settings folder of a temporary home, and the controller's
// import turns it into register-writer calls that queue device commands. The
// controller has no saved devices, so nothing is ever sent; the queued commands
// are checked and dropped after each input.
#include "fuzzcommon.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

#include "orvane.h"
#include "orvane_p.h"
#include "records.h"

struct OrvaneTestAccess
{
    static QList<QByteArray> commands(Orvane &o)
    {
        QList<QByteArray> bytes;
        for (const PollScheduler::Command &c : o.d->scheduler.commands())
            bytes << c.bytes;
        return bytes;
    }
    static void clearCommands(Orvane &o) { o.d->scheduler.clearCommands(); }
    static int recordCount(Orvane &o) { return o.d->deviceSlots.size(); }
    static DeviceStruct &record(Orvane &o, int i) { return o.d->deviceSlots[i].record.edit(); }
    static int savedCount(Orvane &o) { return o.d->deviceSlots.savedCount(); }
    static int &readOutCounter(Orvane &o) { return o.d->scheduler.cursorIndex; }
    static QString folder(Orvane &o) { return o.deviceSettingsFolder(); }
};
using A = OrvaneTestAccess;

namespace {
std::unique_ptr<Orvane> gOrvane;
DeviceStruct gRecord;
int gCounter = 0;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const QString home = fuzzcommon::useTemporaryHome();
    fuzzcommon::init(argc, argv);
    gOrvane = std::make_unique<Orvane>();
    atexit([] { gOrvane.reset(); });
    // Without saved devices no job can start: the fuzz input never reaches a socket.
    if (A::savedCount(*gOrvane) > 0 || A::recordCount(*gOrvane) == 0)
        abort();
    const QString folder = A::folder(*gOrvane);
    if (folder.isEmpty() || !folder.startsWith(home) || !QDir().mkpath(folder))
        abort();
    A::readOutCounter(*gOrvane) = 0;
    gRecord = A::record(*gOrvane, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Orvane &o = *gOrvane;
    const QString folder = A::folder(o);
    // A new name each time: the settings classes cache files by path.
    const QString name = QStringLiteral("fuzz%1.orvaneZenta").arg(gCounter++);
    {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    DeviceStruct record = gRecord;
    record.deviceType = 1 + int(size % 7);   // the type decides the slots the import writes
    record.fw = 180;
    A::record(o, 0) = record;
    A::readOutCounter(o) = 0;

    o.importDeviceSetting(name);

    // Every queued command is one whole command: no PIN block or line end smuggled in
    // from the file.
    for (const QByteArray &command : A::commands(o)) {
        if (!command.endsWith("$sc$") || command.contains("$PW$") || command.contains('\n'))
            __builtin_trap();
    }
    A::clearCommands(o);
    QFile::remove(folder + QLatin1Char('/') + name);
    return 0;
}
