#pragma once

#include <QObject>

#include <exception>
#include <memory>

class QThread;

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

/**
 * "Delete everything" (AppDatabase::deleteEverything) on a worker thread: on a long history the
 * erase, the VACUUM and the checkpoint take most of a second, which the main thread would spend
 * not answering. The connection is held meanwhile, so whoever starts it must keep the main
 * thread off the database until `finished` (the coordinator skips its ticks; tracking stops).
 *
 * Main thread. The database must outlive it; destroying it waits for a running erase.
 */
class EverythingEraser : public QObject
{
    Q_OBJECT

public:
    explicit EverythingEraser(focuskit::AppDatabase &database, QObject *parent = nullptr);
    ~EverythingEraser() override;

    /** Starts the erase; nothing while one runs. */
    void start();
    [[nodiscard]] bool isRunning() const { return m_worker != nullptr; }
    /** What the last erase threw (see AppDatabase::deleteEverything); null when it succeeded. */
    [[nodiscard]] std::exception_ptr failure() const { return m_failure; }

Q_SIGNALS:
    /** On the main thread, once the erase ended; failure() tells how. */
    void finished();

private:
    void workerEnded();

    focuskit::AppDatabase &m_database;
    std::unique_ptr<QThread> m_worker;
    std::exception_ptr m_failure;
};

} // namespace quillmark
