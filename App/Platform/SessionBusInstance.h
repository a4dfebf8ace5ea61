#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace quillmark {

/**
 * One Quillmark per desktop session: the session-bus name "app.quillmark.Quillmark". The first
 * launch owns it and serves Activate; a later launch finds it taken and asks the first to come
 * forward instead of starting a second tracker. The name goes when the process ends, however it
 * ends. Without a session bus nothing is claimed (the tracker's file lock still keeps one tracker).
 */
class SessionBusInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillmark.Quillmark")

public:
    static constexpr const char *serviceName = "app.quillmark.Quillmark";
    static constexpr const char *objectPath = "/app/quillmark/Quillmark";

    enum class Claim { owned, takenByAnother, noBus };

    /** dataFile: the database this process records into, which DataFile tells a later launch. */
    explicit SessionBusInstance(QString dataFile, QDBusConnection bus = QDBusConnection::sessionBus(),
                                QObject *parent = nullptr);
    ~SessionBusInstance() override;

    /** Serves Activate, then asks for the name without queueing; the object is in place before
        the name is, so an Activate that arrives at once is answered. */
    Claim claim();

    /** The data file of the name's owner (2 s at most); none when nobody answered. */
    [[nodiscard]] static std::optional<QString> runningDataFile(QDBusConnection bus = QDBusConnection::sessionBus());

    /** Calls Activate on the name's owner (2 s at most); false when nobody answered. */
    static bool activateRunning(QDBusConnection bus = QDBusConnection::sessionBus());

public Q_SLOTS:
    Q_SCRIPTABLE void Activate();
    Q_SCRIPTABLE QString DataFile() const { return m_dataFile; }

Q_SIGNALS:
    void activationRequested();

private:
    QString m_dataFile;
    QDBusConnection m_bus;
    bool m_registered = false;
};

} // namespace quillmark
