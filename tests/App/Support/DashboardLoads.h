#pragma once

#include "App/Shell/Models/DashboardModel.h"
#include "tests/App/Support/Waits.h"

namespace quillmark::testsupport {

/** Processes events until the load the model was asked for last has arrived; whether it did. */
[[nodiscard]] inline bool waitForLoad(const DashboardModel &model, int timeoutMs = generousWaitMs)
{
    return waitFor([&model] { return !model.isLoading(); }, timeoutMs);
}

} // namespace quillmark::testsupport
