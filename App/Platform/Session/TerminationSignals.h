#pragma once

#include <QObject>

class QSocketNotifier;

namespace quillmark {

/**
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread and then ends the event
 * loop, so what runs on quit (closing the open activity interval) also runs at logout, on Ctrl-C
 * and when the terminal goes away, instead of being left to crash recovery.
 *
 * The handler only writes to a socket; everything else happens in the event loop. Further signals
 * while quitting are ignored rather than killing the process halfway. One instance per process;
 * the previous handlers come back when it is destroyed.
 */
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    /** A termination signal arrived: signalNumber is SIGTERM, SIGINT or SIGHUP, secondsAgo how long
        before this emission the handler ran, on the monotonic clock (a set wall clock between the
        two must not move the moment). Emitted once, just before the event loop is asked to quit. */
    void received(int signalNumber, double secondsAgo);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    bool m_received = false;
};

} // namespace quillmark
