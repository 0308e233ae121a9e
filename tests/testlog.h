// Messages from the controller's worker thread in a Qt Test run.
//
// Qt Test's message handler labels every message with the current test object, function and
// data tag, state that only the main thread changes. The socket worker logs from its own
// thread and may do so at any moment, also while a run ends and that state is being torn
// down; the handler then reads a null name and the test process dies. Called from
// initTestCase (Qt Test installs its handler when the run starts, just before), this passes
// the main thread's messages on to Qt Test and writes every other thread's message straight
// to stderr. When the run ends, Qt Test puts back the default handler, which is thread-safe.
#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace TestLog {

inline QtMessageHandler &testHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QCoreApplication *app = QCoreApplication::instance();
    const bool mainThread = app && QThread::currentThread() == app->thread();
    if (mainThread && testHandler()) {
        testHandler()(type, context, message);
        return;
    }
    static const char *const kinds[] = {"QDEBUG ", "QWARN  ", "QCRITICAL", "QFATAL ", "QINFO  "};
    const int kind = int(type) >= 0 && int(type) < 5 ? int(type) : 0;
    std::fprintf(stderr, "%s: (thread) %s\n", kinds[kind], message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

// Installs the routing once per run; a second call keeps the first one's Qt Test handler.
inline void routeOtherThreads()
{
    const QtMessageHandler previous = qInstallMessageHandler(&handler);
    if (previous != &handler)
        testHandler() = previous;
}

// Collects every message, from any thread, while it lives (the lines of a check that no
// secret is logged). The previous handler is put back when it goes.
class Capture
{
public:
    Capture()
    {
        QMutexLocker lock(&mutex());
        store().clear();
        m_previous = qInstallMessageHandler(&Capture::collect);
    }
    ~Capture() { qInstallMessageHandler(m_previous); }
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&mutex());
        return store();
    }
    QString all() const { return lines().join(QLatin1Char('\n')); }

private:
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &store()
    {
        static QStringList s;
        return s;
    }
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&mutex());
        store().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace TestLog
