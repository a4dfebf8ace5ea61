#pragma once

#include "App/Platform/FrontmostAppMonitor.h"

namespace quillmark {

/** Test double: the test says which application is in front. */
class FakeFrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    using FrontmostAppMonitor::FrontmostAppMonitor;

    [[nodiscard]] bool isAvailable() const override { return m_available; }
    [[nodiscard]] std::optional<AppIdentity> current() const override { return m_current; }

    void setAvailable(bool available) { m_available = available; }

    /** Stores the application and emits frontmostAppChanged when it is another app than the
        last one (see isSameApp), as the real monitor does. */
    void setCurrent(const std::optional<AppIdentity> &app)
    {
        const bool changed = !isSameApp(app, m_current);
        m_current = app;
        if (changed)
            Q_EMIT frontmostAppChanged(m_current);
    }

private:
    bool m_available = true;
    std::optional<AppIdentity> m_current;
};

} // namespace quillmark
