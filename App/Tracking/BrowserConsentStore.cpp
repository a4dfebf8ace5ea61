#include "App/Tracking/BrowserConsentStore.h"

#include <QMutexLocker>
#include <QSettings>

namespace quillmark {

namespace {

const QString group = QStringLiteral("browserAccess");
const QString grantedText = QStringLiteral("granted");
const QString declinedText = QStringLiteral("declined");

} // namespace

BrowserConsentStore::BrowserConsentStore(QSettings &settings)
    : m_settings(settings)
{
    m_settings.beginGroup(group);
    for (const QString &key : m_settings.childKeys()) {
        const QString value = m_settings.value(key).toString();
        // anything else (an edited file) counts as not asked, so the user is asked again
        if (value == grantedText)
            m_answers.insert(key, Consent::granted);
        else if (value == declinedText)
            m_answers.insert(key, Consent::declined);
    }
    m_settings.endGroup();
}

BrowserConsentStore::Consent BrowserConsentStore::consent(const QString &bundleId) const
{
    QMutexLocker lock(&m_mutex);
    return m_answers.value(bundleId, Consent::notAsked);
}

void BrowserConsentStore::setConsent(const QString &bundleId, Consent consent)
{
    {
        QMutexLocker lock(&m_mutex);
        if (consent == Consent::notAsked)
            m_answers.remove(bundleId);
        else
            m_answers.insert(bundleId, consent);
    }
    m_settings.beginGroup(group);
    if (consent == Consent::notAsked)
        m_settings.remove(bundleId);
    else
        m_settings.setValue(bundleId, consent == Consent::granted ? grantedText : declinedText);
    m_settings.endGroup();
    m_settings.sync();
}

} // namespace quillmark
