#pragma once

#include "FocusKit/Tracking/ActivitySource.h"

namespace quillmark {

/** Reports nothing: for an engine that only has to start and stop. It says it cannot see the
    desktop while `reason` is set. */
class SilentActivitySource : public focuskit::ActivitySource
{
public:
    void start() override {}
    void stop() override {}
    std::optional<QString> unavailableReason() const override { return reason; }

    std::optional<QString> reason;
};

} // namespace quillmark
