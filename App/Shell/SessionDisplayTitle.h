#pragma once

#include "FocusKit/Records/Session.h"

#include <QString>

namespace quillmark {

/**
 * The session's title without surrounding blanks and line breaks, or "Focus session" when it has
 * none or only blanks.
 */
[[nodiscard]] inline QString sessionDisplayTitle(const focuskit::Session &session)
{
    const QString title = session.title.value_or(QString()).trimmed();
    return title.isEmpty() ? QStringLiteral("Focus session") : title;
}

} // namespace quillmark
