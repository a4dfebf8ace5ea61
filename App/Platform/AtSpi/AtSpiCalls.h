#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace quillmark {

class DirectBusConnection;

/** An object on the accessibility bus: the application that serves it and its path there. */
struct AtSpiObject {
    QString service;
    QString path;

    bool operator==(const AtSpiObject &) const = default;
};

/**
 * The calls of one read over the accessibility bus: each waits at most the bus's timeout, and all
 * of them together at most deadlineMs. A call that times out, or finds the application or the
 * bus gone, fails the whole read: every later call returns none at once. Any other error is
 * about that one object (it went away, or lacks the interface) and fails only that call.
 */
class AtSpiCalls
{
public:
    /** The calls go through bus, which must outlive this. */
    AtSpiCalls(DirectBusConnection &bus, int timeoutMs, int deadlineMs);

    [[nodiscard]] bool failed() const { return m_failed; }

    /** One call of several sent together. */
    struct Request {
        AtSpiObject object;
        QString interface;
        QString method;
        QVariantList args;
    };

    /** The first value of the reply; none when the call failed. */
    std::optional<QVariant> call(const AtSpiObject &object, const QString &interface, const QString &method,
                                 const QVariantList &args = {});
    /** Sends these calls together and then waits for their replies, so they cost one round trip
        instead of one each; in their order, as call() gives each (all none once the read failed). */
    std::vector<std::optional<QVariant>> callAll(const std::vector<Request> &requests);

    [[nodiscard]] static Request childrenRequest(const AtSpiObject &object);
    [[nodiscard]] static Request statesRequest(const AtSpiObject &object);
    /** What children() and states() make of the replies of those requests. */
    [[nodiscard]] static std::optional<QList<AtSpiObject>> childrenFrom(const std::optional<QVariant> &reply,
                                                                        bool *unbuilt = nullptr);
    [[nodiscard]] static std::optional<uint> statesFrom(const std::optional<QVariant> &reply);

    /** None when the call failed; an empty list when the object has no children. Children the
        toolkit has not built yet are left out; unbuilt, when given, tells whether there were any. */
    std::optional<QList<AtSpiObject>> children(const AtSpiObject &object, bool *unbuilt = nullptr);
    std::optional<uint> role(const AtSpiObject &object);
    /** The first word of the object's state set (AtspiStateType bits 0 to 31). */
    std::optional<uint> states(const AtSpiObject &object);
    QMap<QString, QString> attributes(const AtSpiObject &object);
    /** The process behind a bus name. */
    std::optional<qint64> pid(const QString &service);

private:
    DirectBusConnection &m_bus;
    int m_timeoutMs;
    int m_deadlineMs;
    QElapsedTimer m_clock;
    bool m_failed = false;
};

} // namespace quillmark
