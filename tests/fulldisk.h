#pragma once
// A disk that is full, for as long as a FullDisk lives: no file of this process grows
// past `bytes` (the process's file-size limit, with SIGXFSZ ignored so that a write
// that would pass it fails instead of ending the process). Both are put back when it
// goes. Tests run as root, whom a read-only file or folder does not stop.

#include <csignal>
#include <sys/resource.h>

class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
        : m_saved(getrlimit(RLIMIT_FSIZE, &m_before) == 0)
        , m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        if (!m_saved)
            return;
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Whether the limit is in force.
    bool active() const { return m_active; }

private:
    rlimit m_before {};
    bool m_saved = false;
    bool m_active = false;
    void (*m_oldHandler)(int) = nullptr;
};
