#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/** What the daily cargo card's footer line needs to know about the shown day. */
struct CargoFooterState
{
    std::optional<QString> hoveredSummary; // the cargo summary of the cube under the pointer
    bool hasSessions = false; // the day has finished sessions
    bool hasRunning = false; // a running session started on the shown day
    bool showsToday = false;
};

/** The footer text: the first of the hovered cube's summary, the hint to select a cube, the running
    session's first cube, today's invitation and the empty past day that applies. */
QString cargoFooterText(const CargoFooterState &state);

} // namespace quillmark
