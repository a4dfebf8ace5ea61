#pragma once

#include "App/Shell/Settings/IslandProgressStyle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace quillmark {

/**
 * The user's settings: one INI file, by default "$XDG_CONFIG_HOME/Quillmark/Quillmark.ini".
 *
 * The keys below with a default read that default while nothing is stored; a stored value always
 * wins. Reads never fail: a stored value of the wrong type reads as 0 or false ("yes", "true" and
 * non-zero numbers are true; a number in text is that number), so a hand-edited file cannot stop
 * the application. A file that is not settings at all (see SettingsFile) is moved aside before it
 * is read, never rewritten, and problem() says so. Every setter stores its value (even an equal
 * one) and emits the key's signal only when the value read back differs, so every window bound to
 * one instance follows a change at once. Main thread only.
 */
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates its settings")
    Q_PROPERTY(bool trackingEnabled READ trackingEnabled WRITE setTrackingEnabled NOTIFY trackingEnabledChanged FINAL)
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled WRITE setNotificationsEnabled NOTIFY notificationsEnabledChanged FINAL)
    Q_PROPERTY(int widgetStyle READ widgetStyle WRITE setWidgetStyle NOTIFY widgetStyleChanged FINAL)
    Q_PROPERTY(bool hideDuringScreenShare READ hideDuringScreenShare WRITE setHideDuringScreenShare NOTIFY hideDuringScreenShareChanged FINAL)
    Q_PROPERTY(double graceSeconds READ graceSeconds WRITE setGraceSeconds NOTIFY graceSecondsChanged FINAL)
    Q_PROPERTY(bool automaticStop READ automaticStop WRITE setAutomaticStop NOTIFY automaticStopChanged FINAL)
    Q_PROPERTY(int retentionDays READ retentionDays WRITE setRetentionDays NOTIFY retentionDaysChanged FINAL)
    Q_PROPERTY(bool didOnboardFocus READ didOnboardFocus WRITE setDidOnboardFocus NOTIFY didOnboardFocusChanged FINAL)

public:
    /** Registered defaults. */
    static constexpr bool defaultTrackingEnabled = false;
    static constexpr bool defaultNotificationsEnabled = true;
    static constexpr int defaultWidgetStyle = 0;
    static constexpr bool defaultHideDuringScreenShare = false;
    static constexpr double defaultGraceSeconds = 5.0;
    static constexpr bool defaultAutomaticStop = true;
    static constexpr int defaultRetentionDays = 90;

    /** "$XDG_CONFIG_HOME/Quillmark/Quillmark.ini" (~/.config when the variable is unset or relative). */
    [[nodiscard]] static QString defaultPath();

    explicit Settings(const QString &path = defaultPath(), QObject *parent = nullptr);
    ~Settings() override;

    /** What the user must be told about the file at start, in a sentence: it could not be read
        (and where it was kept), settings cannot be saved there, or its folder is another user's or
        open to others, so that nothing there is read or written; empty when all is well. */
    [[nodiscard]] const QString &problem() const { return m_problem; }

    /** Whether what is set reaches the file; when not, problem() says why, and each start begins
        with what the file held (or the defaults). */
    [[nodiscard]] bool savesChanges() const { return m_savesChanges; }

    /** The file itself, for stores that keep keys of their own in it (browser consent, permissions).
        Writes made through it bypass the signals above. */
    [[nodiscard]] QSettings &store() { return *m_store; }

    [[nodiscard]] bool trackingEnabled() const;
    [[nodiscard]] bool notificationsEnabled() const;
    /** 0 light, 1 dark; any other value is stored as given and shows light. */
    [[nodiscard]] int widgetStyle() const;
    [[nodiscard]] bool hideDuringScreenShare() const;
    /** As stored; the focus calculation uses effectiveGraceSeconds(). */
    [[nodiscard]] double graceSeconds() const;
    /** graceSeconds() capped at 300 when positive and finite, else 0 (NaN and infinities included). */
    [[nodiscard]] double effectiveGraceSeconds() const;
    [[nodiscard]] bool automaticStop() const;
    /** Days of raw activity the daily maintenance keeps; 0 or less keeps it for ever. */
    [[nodiscard]] int retentionDays() const;
    /** Not registered: false until onboarding finished once. */
    [[nodiscard]] bool didOnboardFocus() const;
    /** The day key of the last daily maintenance; none before the first. */
    [[nodiscard]] std::optional<QString> lastMaintenanceDay() const;
    /** The IANA id of the time zone the stored days were keyed in; none before it was first noted. */
    [[nodiscard]] std::optional<QString> dayKeysZone() const;
    /** While "Delete everything" runs: whether tracking was on before it; none otherwise. Still
        there at start when the program stopped in the middle of one. */
    [[nodiscard]] std::optional<bool> trackingBeforeErase() const;
    /** From the end of a "Delete everything" that turned tracking off until tracking is turned on
        again (setTrackingEnabled) or the program ends in order: a start that finds it knows the
        program stopped before the user could see that. */
    [[nodiscard]] bool trackingOffByErase() const;
    /** `rim` only when exactly "rim" is stored; `line` otherwise. */
    [[nodiscard]] IslandProgressStyle islandProgressStyle() const;

    void setTrackingEnabled(bool on);
    void setNotificationsEnabled(bool on);
    void setWidgetStyle(int style);
    void setHideDuringScreenShare(bool on);
    void setGraceSeconds(double seconds);
    void setAutomaticStop(bool on);
    void setRetentionDays(int days);
    void setDidOnboardFocus(bool done);
    void setLastMaintenanceDay(const QString &dayKey);
    void setDayKeysZone(const QString &zoneId);
    void setIslandProgressStyle(IslandProgressStyle style);
    /** Stores or (with none) removes it, and writes the file at once: the erase it guards may be
        cut short by a kill before the event loop would write it. */
    void setTrackingBeforeErase(std::optional<bool> tracking);
    /** Stores or removes it, and writes the file at once, as setTrackingBeforeErase does. */
    void setTrackingOffByErase(bool off);

Q_SIGNALS:
    void trackingEnabledChanged();
    void notificationsEnabledChanged();
    void widgetStyleChanged();
    void hideDuringScreenShareChanged();
    void graceSecondsChanged();
    void automaticStopChanged();
    void retentionDaysChanged();
    void didOnboardFocusChanged();
    void lastMaintenanceDayChanged();
    void dayKeysZoneChanged();
    void islandProgressStyleChanged();

private:
    [[nodiscard]] bool readBool(const QString &key, bool fallback) const;
    [[nodiscard]] int readInt(const QString &key, int fallback) const;
    [[nodiscard]] double readDouble(const QString &key, double fallback) const;
    [[nodiscard]] std::optional<QString> readText(const QString &key) const;

    /** Stores `value` under `key` and emits `changed` when `read` gives another result than before. */
    template<typename Read, typename Value>
    void store(const QString &key, const Value &value, Read read, void (Settings::*changed)());

    std::unique_ptr<QSettings> m_store;
    QString m_problem;
    bool m_savesChanges = true;
    mutable std::optional<double> m_effectiveGraceSeconds;
};

} // namespace quillmark
