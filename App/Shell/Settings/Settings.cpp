#include "App/Shell/Settings/Settings.h"

#include "App/Shell/Settings/SettingsFile.h"
#include "FocusKit/Focus/FocusGrace.h"
#include "FocusKit/Storage/Files/PrivateFiles.h"
#include "FocusKit/Storage/Files/XdgBaseDirectories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace quillmark {

namespace {

const QString trackingEnabledKey = QStringLiteral("trackingEnabled");
const QString notificationsEnabledKey = QStringLiteral("notificationsEnabled");
const QString widgetStyleKey = QStringLiteral("widgetStyle");
const QString hideDuringScreenShareKey = QStringLiteral("hideDuringScreenShare");
const QString graceSecondsKey = QStringLiteral("graceSeconds");
const QString automaticStopKey = QStringLiteral("automaticStop");
const QString retentionDaysKey = QStringLiteral("retentionDays");
const QString didOnboardFocusKey = QStringLiteral("didOnboardFocus");
const QString lastMaintenanceDayKey = QStringLiteral("lastMaintenanceDay");
const QString dayKeysZoneKey = QStringLiteral("dayKeysZone");
const QString islandProgressStyleKey = QStringLiteral("islandProgressStyle");
const QString trackingBeforeEraseKey = QStringLiteral("trackingBeforeErase");
const QString trackingOffByEraseKey = QStringLiteral("trackingOffByErase");

/** A stored scalar as text; none for what INI gives back as a list (a value with a comma in it). */
std::optional<QString> scalarText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return std::nullopt;
    return value.toString().trimmed();
}

std::optional<double> number(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    const std::optional<QString> text = scalarText(value);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double parsed = text->toDouble(&ok);
    return ok ? std::optional<double>(parsed) : std::nullopt;
}

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
template<typename T>
bool same(const T &a, const T &b)
{
    return a == b;
}

} // namespace

QString Settings::defaultPath()
{
    return QDir(focuskit::XdgBaseDirectories::configHome()).filePath(QStringLiteral("Quillmark/Quillmark.ini"));
}

namespace {
// The file holds the browser grants. Created here, it is private from the start, and QSettings keeps
// an existing file's mode when it rewrites it. A new file gets a section line at once: an empty
// file is then never Quillmark's own, but one cut short.
QString privateFile(const QString &path)
{
    if (QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        if (!QFileInfo::exists(path) && focuskit::PrivateFiles::ensureFile(path)) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("[General]\n");
        }
        focuskit::PrivateFiles::tighten(path);
    }
    return path;
}

// Why the settings must not be read from `path` nor written there: its folder is another user's or
// open to others, who could change the browser grants or turn tracking on. Makes the folder when
// it is missing.
std::optional<QString> refusal(const QString &path)
{
    using Unfit = focuskit::PrivateFiles::Unfit;
    const QString folder = QFileInfo(path).absolutePath();
    const std::optional<Unfit> unfit = focuskit::PrivateFiles::ensureFolder(folder);
    // a folder that cannot be made takes no file either: saving fails and says so
    if (!unfit || unfit->reason == Unfit::Reason::cannotCreate)
        return std::nullopt;
    const QString described = focuskit::PrivateFiles::describe(folder, *unfit);
    const QString remedy = unfit->reason == Unfit::Reason::openToOthers
        ? Settings::tr("Make it yours alone (chmod 700 %1) or remove it.").arg(QDir::toNativeSeparators(folder))
        : Settings::tr("Remove it, or the link that leads there, so that Quillmark can make one of your own.");
    return Settings::tr("Quillmark doesn\u2019t read or save its settings where someone else could change them: %1. "
                        "It starts with its default settings and keeps what you change only until it quits. %2")
        .arg(described, remedy);
}

// Reads and writes nothing: the settings of a file that could neither be read nor moved aside stay
// in memory, and the file stays as it is.
bool readNothing(QIODevice &, QSettings::SettingsMap &) { return true; }
bool writeNothing(QIODevice &, const QSettings::SettingsMap &) { return false; }

std::unique_ptr<QSettings> memoryOnly(const QString &path)
{
    static const QSettings::Format unsaved = QSettings::registerFormat(QStringLiteral("unsaved"), readNothing,
                                                                       writeNothing);
    return std::make_unique<QSettings>(path, unsaved);
}

} // namespace

Settings::Settings(const QString &path, QObject *parent)
    : QObject(parent)
{
    if (const std::optional<QString> refused = refusal(path)) {
        qWarning().noquote() << QStringLiteral("[Quillmark] settings not read nor saved: %1").arg(*refused);
        m_problem = *refused;
        m_store = memoryOnly(path);
        m_savesChanges = false;
    } else if (const std::optional<QString> reason = SettingsFile::unreadableReason(path)) {
        if (const std::optional<QString> kept = SettingsFile::setAside(path)) {
            qWarning().noquote() << QStringLiteral("[Quillmark] cannot read the settings file (%1); kept it as %2")
                                        .arg(*reason, *kept);
            m_problem = tr("Quillmark couldn't read its settings file (%1), so it starts with its default settings. "
                           "The file as it was is kept as %2.").arg(*reason, *kept);
        } else {
            qWarning().noquote() << QStringLiteral("[Quillmark] cannot read the settings file %1 (%2) nor move it")
                                        .arg(path, *reason);
            m_problem = tr("Quillmark couldn't read its settings file %1 (%2) and couldn't move it aside, so it "
                           "uses its default settings and saves none until that file is moved away.").arg(path, *reason);
            m_store = memoryOnly(path);
            m_savesChanges = false;
        }
    }
    if (!m_store) {
        m_store = std::make_unique<QSettings>(privateFile(path), QSettings::IniFormat);
        if (const std::optional<QString> reason = SettingsFile::unsavableReason(path)) {
            qWarning().noquote() << QStringLiteral("[Quillmark] cannot save settings at %1 (%2)").arg(path, *reason);
            m_problem = tr("Quillmark can't save its settings in %1 (%2), so what you change there lasts only "
                           "until it quits.").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), *reason);
            m_savesChanges = false;
        }
    }
    // Every start begins with what is stored now: say what that means for what matters most.
    if (!m_savesChanges && !trackingEnabled())
        m_problem += u' ' + tr("Tracking is off until you turn it on.");
}

Settings::~Settings() = default;

bool Settings::readBool(const QString &key, bool fallback) const
{
    const QVariant value = m_store->value(key);
    if (!value.isValid())
        return fallback;
    const std::optional<QString> text = scalarText(value);
    if (!text)
        return false;
    const QString lower = text->toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("yes"))
        return true;
    const std::optional<double> parsed = number(value);
    return parsed && *parsed != 0 && !std::isnan(*parsed);
}

int Settings::readInt(const QString &key, int fallback) const
{
    const QVariant value = m_store->value(key);
    if (!value.isValid())
        return fallback;
    const std::optional<double> parsed = number(value);
    if (!parsed || !std::isfinite(*parsed))
        return 0;
    // out-of-range values saturate instead of wrapping around
    return int(std::clamp(std::trunc(*parsed), double(INT_MIN), double(INT_MAX)));
}

double Settings::readDouble(const QString &key, double fallback) const
{
    const QVariant value = m_store->value(key);
    if (!value.isValid())
        return fallback;
    return number(value).value_or(0.0);
}

std::optional<QString> Settings::readText(const QString &key) const
{
    const QVariant value = m_store->value(key);
    if (!value.isValid())
        return std::nullopt;
    return scalarText(value);
}

template<typename Read, typename Value>
void Settings::store(const QString &key, const Value &value, Read read, void (Settings::*changed)())
{
    const auto before = read();
    m_store->setValue(key, value);
    if (!same(before, read()))
        Q_EMIT(this->*changed)();
}

bool Settings::trackingEnabled() const { return readBool(trackingEnabledKey, defaultTrackingEnabled); }
bool Settings::notificationsEnabled() const { return readBool(notificationsEnabledKey, defaultNotificationsEnabled); }
int Settings::widgetStyle() const { return readInt(widgetStyleKey, defaultWidgetStyle); }
bool Settings::hideDuringScreenShare() const { return readBool(hideDuringScreenShareKey, defaultHideDuringScreenShare); }
double Settings::graceSeconds() const { return readDouble(graceSecondsKey, defaultGraceSeconds); }
double Settings::effectiveGraceSeconds() const
{
    // Read by the live outcome every second; only setGraceSeconds changes it.
    if (!m_effectiveGraceSeconds)
        m_effectiveGraceSeconds = focuskit::FocusGrace::sanitized(graceSeconds());
    return *m_effectiveGraceSeconds;
}
bool Settings::automaticStop() const { return readBool(automaticStopKey, defaultAutomaticStop); }
int Settings::retentionDays() const { return readInt(retentionDaysKey, defaultRetentionDays); }
bool Settings::didOnboardFocus() const { return readBool(didOnboardFocusKey, false); }
std::optional<QString> Settings::lastMaintenanceDay() const { return readText(lastMaintenanceDayKey); }
std::optional<QString> Settings::dayKeysZone() const { return readText(dayKeysZoneKey); }

std::optional<bool> Settings::trackingBeforeErase() const
{
    if (!m_store->contains(trackingBeforeEraseKey))
        return std::nullopt;
    return readBool(trackingBeforeEraseKey, false);
}

bool Settings::trackingOffByErase() const { return readBool(trackingOffByEraseKey, false); }

IslandProgressStyle Settings::islandProgressStyle() const
{
    // the raw text, untrimmed: only exactly "rim" is the rim
    const QVariant value = m_store->value(islandProgressStyleKey);
    if (value.typeId() != QMetaType::QString)
        return IslandProgressStyle::line;
    return IslandProgressStyles::parse(value.toString()).value_or(IslandProgressStyle::line);
}

void Settings::setTrackingEnabled(bool on)
{
    store(trackingEnabledKey, on, [this] { return trackingEnabled(); }, &Settings::trackingEnabledChanged);
    if (on)
        setTrackingOffByErase(false);
}

void Settings::setNotificationsEnabled(bool on)
{
    store(notificationsEnabledKey, on, [this] { return notificationsEnabled(); }, &Settings::notificationsEnabledChanged);
}

void Settings::setWidgetStyle(int style)
{
    store(widgetStyleKey, style, [this] { return widgetStyle(); }, &Settings::widgetStyleChanged);
}

void Settings::setHideDuringScreenShare(bool on)
{
    store(hideDuringScreenShareKey, on, [this] { return hideDuringScreenShare(); },
          &Settings::hideDuringScreenShareChanged);
}

void Settings::setGraceSeconds(double seconds)
{
    m_effectiveGraceSeconds.reset();
    store(graceSecondsKey, seconds, [this] { return graceSeconds(); }, &Settings::graceSecondsChanged);
}

void Settings::setAutomaticStop(bool on)
{
    store(automaticStopKey, on, [this] { return automaticStop(); }, &Settings::automaticStopChanged);
}

void Settings::setRetentionDays(int days)
{
    store(retentionDaysKey, days, [this] { return retentionDays(); }, &Settings::retentionDaysChanged);
}

void Settings::setDidOnboardFocus(bool done)
{
    store(didOnboardFocusKey, done, [this] { return didOnboardFocus(); }, &Settings::didOnboardFocusChanged);
}

void Settings::setLastMaintenanceDay(const QString &dayKey)
{
    store(lastMaintenanceDayKey, dayKey, [this] { return lastMaintenanceDay(); }, &Settings::lastMaintenanceDayChanged);
}

void Settings::setDayKeysZone(const QString &zoneId)
{
    store(dayKeysZoneKey, zoneId, [this] { return dayKeysZone(); }, &Settings::dayKeysZoneChanged);
}

void Settings::setIslandProgressStyle(IslandProgressStyle style)
{
    store(islandProgressStyleKey, IslandProgressStyles::toString(style), [this] { return islandProgressStyle(); },
          &Settings::islandProgressStyleChanged);
}

void Settings::setTrackingBeforeErase(std::optional<bool> tracking)
{
    if (tracking)
        m_store->setValue(trackingBeforeEraseKey, *tracking);
    else
        m_store->remove(trackingBeforeEraseKey);
    m_store->sync();
}

void Settings::setTrackingOffByErase(bool off)
{
    if (off)
        m_store->setValue(trackingOffByEraseKey, true);
    else if (m_store->contains(trackingOffByEraseKey))
        m_store->remove(trackingOffByEraseKey);
    else
        return;
    m_store->sync();
}

} // namespace quillmark
