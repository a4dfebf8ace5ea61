#pragma once

#include "FocusKit/Tracking/ActivitySource.h"

namespace quillmark {

/** Reports nothing: for an engine that only has to start and stop. */
class SilentActivitySource : public focuskit::ActivitySource
{
public:
    void start() override {}
    void stop() override {}
};

} // namespace quillmark
