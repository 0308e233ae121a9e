// Shared set-up of the libFuzzer targets: a fixed time zone, a core application
// object (some Qt classes want one), and a message handler that drops the
// parsers' debug lines so that the fuzzer is not slowed down by writing them.
// The time zone is set explicitly (one with daylight saving time): without TZ
// the C library looks at /etc/localtime again for every local-time conversion,
// which slows the date-heavy targets down many times over.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzzcommon {

inline void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

inline void init(int *argc, char ***argv)
{
    setenv("TZ", "Europe/Berlin", 1);
    qInstallMessageHandler(dropMessage);
    static QCoreApplication app(*argc, *argv);
    Q_UNUSED(app)
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace fuzzcommon

#define ORVANE_FUZZ_INIT                                                   \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)           \
    {                                                                      \
        fuzzcommon::init(argc, argv);                                      \
        return 0;                                                          \
    }
