// The fonts, read beside the QML engine's work. Registering the application's own font
// is the first use of the system's font database and makes it read the whole font
// configuration (tens of ms); listing the families afterwards reads the rest. Both run
// on a thread of its own, started before the engine exists, while the main thread builds
// the engine and compiles the shell's types; the main thread waits for the registration
// only before the first object, and so the first text, is created (`load`). The
// database guards itself with a lock, so a text that needs it earlier simply waits.
#pragma once

#include "appfonts.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSemaphore>
#include <QThread>
#include <QUrl>

#include <memory>

class FontWarmup
{
public:
    // Start after the application object exists (the database comes from its platform).
    FontWarmup()
        : m_thread(QThread::create([this] {
              registerAppFonts();
              m_registered.release();
              QFontDatabase::families();
          }))
    {
        m_thread->start();
    }
    ~FontWarmup() { m_thread->wait(); }

    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

    // Returns once the application's font is registered (or could not be).
    void waitRegistered()
    {
        if (m_waited)
            return;
        m_registered.acquire();
        m_waited = true;
    }

    // Loads `url` into `engine` as QQmlApplicationEngine::load does, but with the
    // application's font registered before the first text is laid out: the types of the
    // window and everything it imports are compiled first (creating nothing), then the
    // registration is waited for, then the window is created from the compiled types.
    void load(QQmlApplicationEngine &engine, const QUrl &url)
    {
        const QQmlComponent compiled(&engine, url);
        waitRegistered();
        engine.load(url);
    }

private:
    QSemaphore m_registered;
    bool m_waited = false;
    std::unique_ptr<QThread> m_thread;
};
