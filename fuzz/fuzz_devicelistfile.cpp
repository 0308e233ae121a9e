// Device-list file import: the bytes become a list file inside the list folder
// (of a temporary home), which then goes through the checks and readers that
// the import uses: the device count, the readability check, the checks of the
// entries, then the device array and the old device lists of the file. The controller object itself is not used: an
// imported list would start polling whatever addresses the file holds.
#include "fuzzcommon.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

#include "devicelistfile.h"
#include "overviewrow.h"
#include "records.h"
#include "safepath.h"

namespace {
QString gFolder;
int gCounter = 0;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const QString home = fuzzcommon::useTemporaryHome();
    fuzzcommon::init(argc, argv);
    gFolder = deviceListFolder();
    if (!gFolder.startsWith(home) || !QDir().mkpath(gFolder))
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A new name each time: the settings classes cache files by path.
    const QString name = QStringLiteral("fuzz%1.ini").arg(gCounter++);
    const QString path = safeChildPath(gFolder, name);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    if (isRegularFileInside(gFolder, path) && deviceListCountRefusal(path).isEmpty()
        && isReadableDeviceListFile(path)) {
        (void)deviceListEntriesRefusal(path);   // names, PINs, ports and addresses
        QSettings file(path, QSettings::IniFormat);
        int skipped = 0;
        QList<DeviceConnEntry> devices = readDeviceArray(file, 200, &skipped);
        // what an import takes besides the devices, and what it leaves out
        const QVariantMap legacyLists = legacyListValues(file);
        const int foreign = foreignListKeyCount(file);
        if (foreign < 0 || foreign + legacyLists.size() > file.allKeys().size())
            __builtin_trap();
        bool legacy = false;
        appendLegacyDevices(file, devices, 200, &legacy);
        if (devices.size() > 200)
            __builtin_trap();
        const QStringList names = deviceNames(devices);
        for (int i = 0; i < devices.size(); ++i) {
            if (names.indexOf(devices.at(i).name) != i)
                __builtin_trap();   // names stay unique
            overviewrow::savedDeviceRow(devices.at(i), nullptr, nullptr, nullptr, nullptr);
        }
    }
    QFile::remove(path);
    return 0;
}
