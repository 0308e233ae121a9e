// The download server's version file: the bytes go through the reader of both
// versions and the update decision for every platform. A version is read from at most
// 4 characters, so its number must stay within what 4 characters can write.
#include "fuzzcommon.h"

#include "versionfile.h"

namespace {
bool plausible(const std::optional<int> &v)
{
    return !v || (*v > -1000 && *v < 10000);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzcommon::init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = fuzzcommon::bytes(data, size);
    const versionfile::Versions v = versionfile::read(file);
    if (!plausible(v.windows) || !plausible(v.mac))
        __builtin_trap();
    for (const char *platform : {"windows", "osx", "linux"}) {
        const bool newer = versionfile::updateAvailable(QString::fromLatin1(platform), v, QStringLiteral("02.92"));
        if (newer && QLatin1String(platform) == QLatin1String("linux"))
            __builtin_trap();
    }
    return 0;
}
