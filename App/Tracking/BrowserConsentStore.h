#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

class QSettings;

namespace quillmark {

/**
 * The user's answer, per browser, to whether Quillmark may read that browser's active tab.
 *
 * Linux has no per-application automation consent, so Quillmark keeps its own, in its settings
 * (group "browserAccess", one key per desktop-file ID). Answers are read from a copy in memory,
 * so any thread may ask; only the main thread changes them, and each change is written at once.
 */
class BrowserConsentStore
{
public:
    enum class Consent { notAsked, granted, declined };

    /** settings must outlive the store and is used on the main thread only. */
    explicit BrowserConsentStore(QSettings &settings);

    [[nodiscard]] Consent consent(const QString &bundleId) const;
    void setConsent(const QString &bundleId, Consent consent);

private:
    QSettings &m_settings;
    QHash<QString, Consent> m_answers;
    mutable QMutex m_mutex;
};

} // namespace quillmark
