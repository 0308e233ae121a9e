// Shared set-up of the libFuzzer targets: a fixed time zone, a core application
// object (some Qt classes want one), and a message handler that drops the
// parsers' debug lines so that the fuzzer is not slowed down by writing them.
// The time zone is set explicitly (one with daylight saving time): without TZ
// the C library looks at /etc/localtime again for every local-time conversion,
// which slows the date-heavy targets down many times over.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>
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

// Points HOME and the configuration folder at a new temporary folder (never the
// user's own Documents or settings) and removes it at exit. Call before init().
inline QString useTemporaryHome()
{
    static QString home;
    char tmpl[] = "/tmp/orvane-fuzz-home-XXXXXX";
    const char *made = mkdtemp(tmpl);
    if (!made)
        abort();
    home = QString::fromLocal8Bit(made);
    setenv("HOME", made, 1);
    setenv("XDG_CONFIG_HOME", (QByteArray(made) + "/.config").constData(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    atexit([] { QDir(home).removeRecursively(); });
    return home;
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace fuzzcommon

// A smaller AddressSanitizer quarantine than the default 256 MB: freed memory is
// still held back long enough to catch a use after free within one input, and the
// targets run several times faster with a steady resident size.
// An allocation above 2 GiB returns null, as it does from the C library on a
// machine that cannot serve it: a file can make Qt's value decoder reserve what a
// length field claims (up to four billion list entries), which the decoder
// survives when the allocation fails; a use of the null pointer would still be
// caught. (Served, such a reservation is never touched, but the sanitizer's own
// bookkeeping for it would exceed the fuzzer's memory limit.) ASAN_OPTIONS
// overrides these.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=32:allocator_may_return_null=1:max_allocation_size_mb=2048";
}

#define ORVANE_FUZZ_INIT                                                   \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)           \
    {                                                                      \
        fuzzcommon::init(argc, argv);                                      \
        return 0;                                                          \
    }
