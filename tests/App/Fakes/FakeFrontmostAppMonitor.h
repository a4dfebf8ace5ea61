#pragma once

#include "App/Platform/FrontmostAppMonitor.h"

namespace quillmark {

/** Test double: the test says which application is in front, and whether one can be known. */
class FakeFrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    explicit FakeFrontmostAppMonitor(QObject *parent = nullptr)
        : FrontmostAppMonitor(parent)
    {
        setAvailable(true);
    }

    using FrontmostAppMonitor::setAvailable;

    /** Reports the application as the real monitors do: a change is signalled only when it is
        another app than the last one (see isSameApp). */
    void setCurrent(const std::optional<AppIdentity> &app) { setFront(app); }
};

} // namespace quillmark
