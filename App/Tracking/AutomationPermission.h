#pragma once

#include "App/Tracking/AccessibilityConsentPrompt.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>

namespace quillmark {

class BrowserAccessibility;
class BrowserConsentStore;

/**
 * Whether Quillmark may read a browser's active tab, and asking the user for it.
 *
 * Linux has no per-application automation permission: the answer combines Quillmark's own
 * consent per browser with the desktop's accessibility switch and whether the browser can be
 * reached on the accessibility bus:
 *   denied           the user declined;
 *   notDetermined    not asked yet;
 *   accessibilityOff consent given, but the desktop's accessibility switch is off (turned off by
 *                    hand or by another program), so no tab can be read;
 *   unknown          the accessibility bus did not answer;
 *   targetNotRunning no window of the browser has an accessible application (not running, or
 *                    started before accessibility was switched on);
 *   granted          consent given, accessibility on, the browser reachable.
 * Main thread, except isPermitted().
 */
class AutomationPermission : public QObject
{
    Q_OBJECT

public:
    enum class Status { granted, denied, notDetermined, targetNotRunning, unknown, accessibilityOff };
    Q_ENUM(Status)

    /** All three must outlive this object. */
    AutomationPermission(BrowserConsentStore &consents, BrowserAccessibility &accessibility,
                         AccessibilityConsentPrompt &prompt, QObject *parent = nullptr);

    /** Reads the status without prompting and without waiting on the bus; done is called with it
        later (at once when consent decides it), never once this object is gone. */
    void readStatus(const QString &bundleId, std::function<void(Status)> done);

    /** Consent given and accessibility on: what the tab reader checks before every read (it
        finds the browser itself). Never prompts; callable from any thread. */
    [[nodiscard]] bool isPermitted(const QString &bundleId);

    /**
     * Asks the user with Quillmark's prompt unless consent was given already, stores the answer
     * and, on a yes, switches accessibility on; then calls done with the status read afresh
     * (readStatus). A
     * browser the user declined before is asked again: Quillmark's prompt is the only place
     * where that answer can change. Requests made together are answered in the order they were
     * made, each after its own prompt.
     */
    void request(const QString &bundleId, const QString &browserName, std::function<void(Status)> done);

    /** Stores the user's consent for the browser as declined: its tab is no longer read, and
        only request() can give it back. Accessibility stays as it is (other programs may use it). */
    void withdraw(const QString &bundleId);

    /** Opens the desktop's accessibility settings, where it has a program for them. */
    void openPrivacySettings();

private:
    struct Pending {
        QString bundleId;
        QString browserName;
        std::function<void(Status)> done;
    };

    void askNext();
    void finishFront();
    void ensureAccessibilityOn(std::function<void()> then);

    BrowserConsentStore &m_consents;
    BrowserAccessibility &m_accessibility;
    AccessibilityConsentPrompt &m_prompt;
    std::deque<Pending> m_pending;
    bool m_asking = false;
};

} // namespace quillmark
