#include "App/Shell/Maintenance/EverythingEraser.h"

#include "FocusKit/Facade/AppDatabase.h"

#include <QThread>

namespace quillmark {

EverythingEraser::EverythingEraser(focuskit::AppDatabase &database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

EverythingEraser::~EverythingEraser()
{
    if (m_worker)
        m_worker->wait();
}

void EverythingEraser::start()
{
    if (m_worker)
        return;
    m_failure = nullptr;
    m_worker.reset(QThread::create([this] {
        try {
            m_database.deleteEverything();
        } catch (...) {
            m_failure = std::current_exception();
        }
    }));
    // Queued to this object's thread: the slot runs on the main thread after the worker's last step.
    connect(m_worker.get(), &QThread::finished, this, &EverythingEraser::workerEnded, Qt::QueuedConnection);
    m_worker->start();
}

void EverythingEraser::workerEnded()
{
    m_worker->wait();
    m_worker.reset();
    Q_EMIT finished();
}

} // namespace quillmark
