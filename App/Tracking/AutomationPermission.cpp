#include "App/Tracking/AutomationPermission.h"

#include "App/Platform/BrowserAccessibility.h"
#include "App/Tracking/BrowserConsentStore.h"

#include <QPointer>

namespace quillmark {

AutomationPermission::AutomationPermission(BrowserConsentStore &consents, BrowserAccessibility &accessibility,
                                           AccessibilityConsentPrompt &prompt, QObject *parent)
    : QObject(parent)
    , m_consents(consents)
    , m_accessibility(accessibility)
    , m_prompt(prompt)
{
}

AutomationPermission::Status AutomationPermission::status(const QString &bundleId)
{
    switch (m_consents.consent(bundleId)) {
    case BrowserConsentStore::Consent::declined:
        return Status::denied;
    case BrowserConsentStore::Consent::notAsked:
        return Status::notDetermined;
    case BrowserConsentStore::Consent::granted:
        break;
    }
    const std::optional<bool> enabled = m_accessibility.isEnabled();
    if (!enabled)
        return Status::unknown;
    if (!*enabled)
        return Status::notDetermined;
    const std::optional<bool> reachable = m_accessibility.hasApplication(bundleId);
    if (!reachable)
        return Status::unknown;
    return *reachable ? Status::granted : Status::targetNotRunning;
}

bool AutomationPermission::isPermitted(const QString &bundleId)
{
    return m_consents.consent(bundleId) == BrowserConsentStore::Consent::granted
        && m_accessibility.isEnabled() == true;
}

void AutomationPermission::request(const QString &bundleId, const QString &browserName,
                                   std::function<void(Status)> done)
{
    m_pending.push_back(Pending{bundleId, browserName, std::move(done)});
    if (!m_asking)
        askNext();
}

void AutomationPermission::withdraw(const QString &bundleId)
{
    m_consents.setConsent(bundleId, BrowserConsentStore::Consent::declined);
}

void AutomationPermission::openPrivacySettings()
{
    m_accessibility.openSettings();
}

void AutomationPermission::askNext()
{
    if (m_pending.empty()) {
        m_asking = false;
        return;
    }
    m_asking = true;
    const Pending &front = m_pending.front();
    if (m_consents.consent(front.bundleId) == BrowserConsentStore::Consent::granted) {
        ensureAccessibilityOn();
        finishFront();
        return;
    }
    AccessibilityConsentPrompt::Question question{front.bundleId, front.browserName,
                                                  m_accessibility.isEnabled() != true};
    QPointer<AutomationPermission> self(this);
    m_prompt.ask(question, [self, bundleId = front.bundleId](bool granted) {
        if (!self)
            return;
        self->m_consents.setConsent(bundleId, granted ? BrowserConsentStore::Consent::granted
                                                      : BrowserConsentStore::Consent::declined);
        if (granted)
            self->ensureAccessibilityOn();
        self->finishFront();
    });
}

void AutomationPermission::finishFront()
{
    Pending finished = std::move(m_pending.front());
    m_pending.pop_front();
    const Status answer = status(finished.bundleId);
    if (finished.done)
        finished.done(answer);
    askNext();
}

void AutomationPermission::ensureAccessibilityOn()
{
    if (m_accessibility.isEnabled() != true)
        m_accessibility.enable();
}

} // namespace quillmark
