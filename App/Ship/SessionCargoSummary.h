#pragma once

#include "FocusKit/Records/Session.h"

#include <QLocale>
#include <QString>

namespace quillmark {

/** A session's one-line cargo summary: "Deep work · 42 coins · 42m focused of 55m", "1 coin" for
    one. Coins are whole focused minutes in the locale's grouping; the elapsed time runs to `now`
    while the session has no end, and an end before the start counts as no time. */
[[nodiscard]] QString sessionCargoSummary(const focuskit::Session &session, double now,
                                          const QLocale &locale = QLocale());

} // namespace quillmark
