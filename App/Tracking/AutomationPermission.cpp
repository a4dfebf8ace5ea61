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

void AutomationPermission::readStatus(const QString &bundleId, std::function<void(Status)> done)
{
    switch (m_consents.consent(bundleId)) {
    case BrowserConsentStore::Consent::declined:
        done(Status::denied);
        return;
    case BrowserConsentStore::Consent::notAsked:
        done(Status::notDetermined);
        return;
    case BrowserConsentStore::Consent::granted:
        break;
    }
    m_accessibility.readBrowser(bundleId, this, [done = std::move(done)](BrowserAccessibility::BrowserReading reading) {
        if (!reading.enabled)
            done(Status::unknown);
        else if (!*reading.enabled)
            done(Status::accessibilityOff);
        else if (!reading.reachable)
            done(Status::unknown);
        else
            done(*reading.reachable ? Status::granted : Status::targetNotRunning);
    });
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
        ensureAccessibilityOn([this] { finishFront(); });
        return;
    }
    m_accessibility.readEnabled(this, [this](std::optional<bool> enabled) {
        const Pending &front = m_pending.front();
        AccessibilityConsentPrompt::Question question{front.bundleId, front.browserName, enabled != true};
        QPointer<AutomationPermission> self(this);
        m_prompt.ask(question, [self, bundleId = front.bundleId](bool granted) {
            if (!self)
                return;
            self->m_consents.setConsent(bundleId, granted ? BrowserConsentStore::Consent::granted
                                                          : BrowserConsentStore::Consent::declined);
            if (granted)
                self->ensureAccessibilityOn([self] { self->finishFront(); });
            else
                self->finishFront();
        });
    });
}

void AutomationPermission::finishFront()
{
    Pending finished = std::move(m_pending.front());
    m_pending.pop_front();
    readStatus(finished.bundleId, [this, done = std::move(finished.done)](Status answer) {
        if (done)
            done(answer);
        askNext();
    });
}

void AutomationPermission::ensureAccessibilityOn(std::function<void()> then)
{
    m_accessibility.readEnabled(this, [this, then = std::move(then)](std::optional<bool> enabled) {
        if (enabled == true) {
            then();
            return;
        }
        m_accessibility.enable(this, [then](bool) { then(); });
    });
}

} // namespace quillmark
