#pragma once

#include "App/Platform/TabUrlSource.h"

#include <QMutex>
#include <QWaitCondition>

#include <optional>

namespace quillmark {

/** Test double for the worker side: answers every read with the reading the test set, can hold
    reads until the test releases them, and sends the browser's events when the test says so.
    Thread-safe. */
class FakeTabUrlSource : public TabUrlSource
{
public:
    void setReading(const Reading &reading)
    {
        QMutexLocker lock(&m_mutex);
        m_reading = reading;
    }
    void setUrl(const QString &url) { setReading({Reading::Outcome::url, url}); }

    /** Reads started from now on wait in read() until release(). */
    void hold()
    {
        QMutexLocker lock(&m_mutex);
        m_held = true;
    }
    void release()
    {
        QMutexLocker lock(&m_mutex);
        m_held = false;
        m_released.wakeAll();
    }

    [[nodiscard]] int reads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reads;
    }
    [[nodiscard]] qint64 lastPid() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastPid;
    }
    [[nodiscard]] QString lastAttribute() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastAttribute;
    }

    /** The process watched; none before the first watch. */
    [[nodiscard]] std::optional<qint64> watchedPid() const
    {
        QMutexLocker lock(&m_mutex);
        return m_watchedPid;
    }
    /** What the watched browser's event does: the watch's function is called (from the test's
        thread; the reader passes it on to its own). False when nothing is watched. */
    bool sendEvent()
    {
        QMutexLocker lock(&m_mutex);
        if (!m_changed)
            return false;
        m_changed();
        return true;
    }

    void watch(qint64 pid, std::function<void()> changed) override
    {
        QMutexLocker lock(&m_mutex);
        m_watchedPid = pid;
        m_changed = std::move(changed);
    }

    Reading read(qint64 pid, const QString &urlAttribute) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_reads;
        m_lastPid = pid;
        m_lastAttribute = urlAttribute;
        while (m_held)
            m_released.wait(&m_mutex);
        return m_reading;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    Reading m_reading{Reading::Outcome::noPage, {}};
    bool m_held = false;
    int m_reads = 0;
    qint64 m_lastPid = 0;
    QString m_lastAttribute;
    std::optional<qint64> m_watchedPid;
    std::function<void()> m_changed;
};

} // namespace quillmark
