#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <optional>

namespace quillmark {

/**
 * One Quillmark per desktop session: the session-bus name "app.quillmark.Quillmark". The first
 * launch owns it and serves Activate; a later launch finds it taken and asks the first to come
 * forward instead of starting a second tracker, passing on the desktop's launch token so the first
 * can end the launch feedback and take the keyboard. The name goes when the process ends, however
 * it ends. Without a session bus nothing is claimed (the tracker's file lock still keeps one
 * tracker).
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

    /** The launch token this launch was given, as Activate takes it ("desktop-startup-id" from
        DESKTOP_STARTUP_ID, "activation-token" from XDG_ACTIVATION_TOKEN). Read it before the GUI
        starts: Qt takes DESKTOP_STARTUP_ID out of the environment. */
    [[nodiscard]] static QVariantMap launchPlatformData();

    /** The data file of the name's owner (2 s at most); none when nobody answered. */
    [[nodiscard]] static std::optional<QString> runningDataFile(QDBusConnection bus = QDBusConnection::sessionBus());

    /** Calls Activate on the name's owner with platformData (2 s at most); false when nobody
        answered. */
    static bool activateRunning(const QVariantMap &platformData, QDBusConnection bus = QDBusConnection::sessionBus());

public Q_SLOTS:
    /** platformData: "desktop-startup-id" and "activation-token" (strings), as a launch had them;
        either may be missing. */
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE QString DataFile() const { return m_dataFile; }

Q_SIGNALS:
    /** launchId: the launch's token to complete (the startup id, else the activation token);
        none when it had none, or none that a launcher could have made. */
    void activationRequested(const std::optional<QByteArray> &launchId);

private:
    QString m_dataFile;
    QDBusConnection m_bus;
    bool m_registered = false;
};

} // namespace quillmark
