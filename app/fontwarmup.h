// Reading the system's font database is the first text's job, and the first screen is
// full of texts: done on a thread of its own while the QML engine loads and builds the
// shell, it is ready (or nearly) when the first text is laid out, instead of being paid
// on the way to the first frame. The database guards itself with a lock, so a text that
// needs it earlier simply waits for the reading to end.
#pragma once

#include "appfonts.h"

#include <QFontDatabase>
#include <QThread>

#include <memory>

class FontWarmup
{
public:
    // Start after the application object exists (the database comes from its platform).
    // The application's own font is registered first, on the calling thread, so no
    // text can be laid out before it is there.
    FontWarmup() : m_thread(QThread::create([] { QFontDatabase::families(); }))
    {
        registerAppFonts();
        m_thread->start();
    }
    ~FontWarmup() { m_thread->wait(); }

    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

private:
    std::unique_ptr<QThread> m_thread;
};
