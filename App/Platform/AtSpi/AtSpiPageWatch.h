#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quillmark {

/**
 * Listens on the accessibility bus for what may change the page one application shows: the focus
 * moving to an object, a document finishing to load, one of its windows coming to the front, and
 * the title of the given window changing (a tab switch, a page of the same site).
 *
 * Toolkits send events only while someone registered for them with the registry, and then send
 * them to everyone on the bus; so the events are registered once per bus connection, and the
 * signals matched by the bus itself to the application's bus name (and the title to its window),
 * so nothing else on the desktop wakes this process.
 *
 * Lives on the thread that created it and calls `changed` there. Registration calls wait at most
 * the bus's timeout.
 */
class AtSpiPageWatch : public QObject
{
    Q_OBJECT

public:
    /** The events registered with the registry; the application sends them from then on. */
    static const QStringList &events();

    AtSpiPageWatch(std::function<void()> changed, int timeoutMs);
    /** Withdraws the registrations (without waiting) and every match. */
    ~AtSpiPageWatch() override;

    /** Listens to the application with bus name service on this connection (generation as the
        bus counts its connections), and to title changes of its window at windowPath (none: no
        window known yet). Does nothing when it listens so already. */
    void follow(const QDBusConnection &bus, quint64 generation, const QString &service,
                const std::optional<QString> &windowPath);
    /** Listens to nothing until the next follow(). */
    void stop();

    [[nodiscard]] std::optional<QString> followedService() const { return m_service; }

private Q_SLOTS:
    void handleEvent(const QDBusMessage &message);

private:
    struct Match {
        QString path;
        QString interface;
        QString member;
        QStringList arguments;
    };

    void registerEvents();
    void connectMatch(const Match &match);
    void disconnectMatch(const Match &match);
    [[nodiscard]] QList<Match> applicationMatches() const;
    [[nodiscard]] std::optional<Match> windowMatch() const;

    std::function<void()> m_changed;
    int m_timeoutMs;
    std::optional<QDBusConnection> m_bus;
    quint64 m_generation = 0;
    bool m_registered = false;
    std::optional<QString> m_service;
    std::optional<QString> m_windowPath;
};

} // namespace quillmark
