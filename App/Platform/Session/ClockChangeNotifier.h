#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace quillmark {

/**
 * Tells at once when the wall clock is set (by hand, by timedatectl, by an NTP step): a timerfd on
 * CLOCK_REALTIME armed far in the future with TFD_TIMER_CANCEL_ON_SET, which the kernel cancels,
 * and so wakes, whenever the clock is set. Slewing (NTP's slow corrections) does not count.
 * Where the kernel refuses it, isActive() is false and the owner's own comparison of the wall
 * clock with a monotonic one is all there is; that comparison stays in place either way.
 * Main thread.
 */
class ClockChangeNotifier : public QObject
{
    Q_OBJECT

public:
    explicit ClockChangeNotifier(QObject *parent = nullptr);
    ~ClockChangeNotifier() override;

    [[nodiscard]] bool isActive() const { return m_fd >= 0; }

Q_SIGNALS:
    /** The wall clock was set; emitted once per wake-up, however many sets it covers. */
    void clockSet();

private:
    bool arm();
    void readable();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace quillmark
