#include "App/Platform/Gnome/GnomeFrontmostAppMonitor.h"

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/AtSpiFrontmostAppMonitor.h"
#include "App/Platform/DesktopEntries/InstalledApps.h"
#include "App/Platform/Gnome/ShellExtensionFrontmostAppMonitor.h"

namespace quillmark {

GnomeFrontmostAppMonitor::GnomeFrontmostAppMonitor(QDBusConnection sessionBus, QObject *parent)
    : FrontmostAppMonitor(parent)
    , m_resolver(std::make_unique<InstalledApps>())
    , m_accessibility(std::make_unique<AccessibilityBus>(sessionBus))
    , m_atSpi(std::make_unique<AtSpiFrontmostAppMonitor>(*m_accessibility, *m_resolver))
    , m_extension(std::make_unique<ShellExtensionFrontmostAppMonitor>(*m_resolver, sessionBus))
{
    connect(m_atSpi.get(), &FrontmostAppMonitor::frontmostAppChanged, this, [this] {
        if (hearsExtension())
            return;
        // No window announced itself after the last one let go: one that does not speak AT-SPI.
        if (!m_atSpi->current())
            m_missedAnApp = true;
        follow(*m_atSpi);
    });
    connect(m_extension.get(), &FrontmostAppMonitor::frontmostAppChanged, this, [this] { follow(*m_extension); });
    // The extension's first report may name the app the accessibility bus named already.
    connect(m_extension.get(), &FrontmostAppMonitor::availabilityChanged, this, [this] {
        follow(*m_extension);
        setAvailable(isAvailable());
    });
    connect(m_atSpi.get(), &FrontmostAppMonitor::availabilityChanged, this, [this] { setAvailable(isAvailable()); });
    setFront(current());
    setAvailable(isAvailable());
}

GnomeFrontmostAppMonitor::~GnomeFrontmostAppMonitor() = default;

bool GnomeFrontmostAppMonitor::isAvailable() const
{
    return m_extension->isAvailable() || m_atSpi->isAvailable();
}

QString GnomeFrontmostAppMonitor::unavailableReason() const
{
    return tr("Neither the accessibility bus nor Quillmark\u2019s GNOME Shell extension answers, so Quillmark "
              "cannot see which app is in front and records nothing for now.");
}

std::optional<AppIdentity> GnomeFrontmostAppMonitor::current() const
{
    return hearsExtension() ? m_extension->current() : m_atSpi->current();
}

QString GnomeFrontmostAppMonitor::blindSpots() const
{
    if (hearsExtension())
        return {};
    return tr("Quillmark sees the apps that announce their windows to assistive technologies, such as "
              "GNOME's own apps. Terminals such as xterm, games and a few other apps are recorded without "
              "a name, and Qt apps, Firefox and Chromium only once a browser's website access is on.");
}

bool GnomeFrontmostAppMonitor::hasMissedAnApp() const
{
    return !hearsExtension() && (m_missedAnApp || !isAvailable());
}

bool GnomeFrontmostAppMonitor::hearsExtension() const
{
    return m_extension->isAvailable();
}

void GnomeFrontmostAppMonitor::follow(const FrontmostAppMonitor &source)
{
    setFront(source.current());
}

} // namespace quillmark
