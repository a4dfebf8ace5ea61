#pragma once

#include "App/Platform/FrontmostAppMonitor.h"

#include <QDBusConnection>

#include <memory>

namespace quillmark {

class AccessibilityBus;
class AtSpiFrontmostAppMonitor;
class InstalledApps;
class ShellExtensionFrontmostAppMonitor;

/**
 * The front application in a GNOME (Mutter) session, from the best source there is: Quillmark's
 * Shell extension once it has reported (it sees every window), else window activation on the
 * accessibility bus (only applications that speak AT-SPI). Switching to the extension when it
 * first speaks signals a change only when it names another application.
 */
class GnomeFrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    explicit GnomeFrontmostAppMonitor(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                      QObject *parent = nullptr);
    ~GnomeFrontmostAppMonitor() override;

    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] QString unavailableReason() const override;
    [[nodiscard]] std::optional<AppIdentity> current() const override;
    /** None once the extension reports; before, the apps the accessibility bus cannot tell. */
    [[nodiscard]] QString blindSpots() const override;
    /** Focus went to a window the accessibility bus does not announce (before the extension
        reported), or nothing tells the front window at all. */
    [[nodiscard]] bool hasMissedAnApp() const override;
    /** The extension is the source: every window is seen. */
    [[nodiscard]] bool hearsExtension() const;

private:
    void follow(const FrontmostAppMonitor &source);

    std::unique_ptr<InstalledApps> m_resolver;
    std::unique_ptr<AccessibilityBus> m_accessibility;
    std::unique_ptr<AtSpiFrontmostAppMonitor> m_atSpi;
    std::unique_ptr<ShellExtensionFrontmostAppMonitor> m_extension;
    bool m_missedAnApp = false;
};

} // namespace quillmark
