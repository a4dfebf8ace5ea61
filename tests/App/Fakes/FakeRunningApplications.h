#pragma once

#include "App/Platform/RunningApplications.h"

namespace quillmark {

/** Test double: the windows on screen are what the test says. */
class FakeRunningApplications : public RunningApplications
{
public:
    QList<AppIdentity> windows;

    QList<AppIdentity> applications() override { return windows; }
};

} // namespace quillmark
