#pragma once

#include "App/Tracking/TabPoller.h"

#include <QSet>

#include <utility>

namespace quillmark {

/** Test double: the test names the browsers and reports the sites; the poller records its targets. */
class FakeTabPoller : public TabPoller
{
public:
    QSet<QString> readable;
    QSet<QString> unreadable;
    int intervalMs = 1000;

    [[nodiscard]] bool isBrowser(const QString &bundleId) const override
    {
        return readable.contains(bundleId) || unreadable.contains(bundleId);
    }
    [[nodiscard]] bool isReadable(const QString &bundleId) const override { return readable.contains(bundleId); }

    void start(const AppIdentity &app) override
    {
        if (m_target == app)
            return;
        m_target = app;
        m_lastSite.reset();
        m_hasRead = false;
        ++m_starts;
    }
    void stop() override
    {
        m_target.reset();
        m_lastSite.reset();
    }
    [[nodiscard]] std::optional<focuskit::Site> lastSite() const override { return m_lastSite; }
    [[nodiscard]] bool isAwaitingFirstRead() const override { return m_target && !m_hasRead; }
    [[nodiscard]] int firstReadWaitMs() const override { return intervalMs; }

    /** What a completed read does: the first one, or a different site, is stored and reported.
        Ignored while stopped. */
    void reportSite(const std::optional<focuskit::Site> &site)
    {
        if (!m_target)
            return;
        const bool first = !std::exchange(m_hasRead, true);
        if (site == m_lastSite && !first)
            return;
        m_lastSite = site;
        if (onSiteChange)
            onSiteChange(site);
    }

    /** The application being polled; none while stopped. */
    [[nodiscard]] const std::optional<AppIdentity> &target() const { return m_target; }
    /** How often polling began on a new application. */
    [[nodiscard]] int starts() const { return m_starts; }

private:
    std::optional<AppIdentity> m_target;
    std::optional<focuskit::Site> m_lastSite;
    int m_starts = 0;
    bool m_hasRead = false;
};

} // namespace quillmark
