#pragma once

#include "App/Shared/Text/ShownName.h"
#include "FocusKit/Records/Session.h"

#include <QCoreApplication>
#include <QString>

namespace quillmark {

/**
 * The session's title as a row shows it (shownName), or "Focus session" when it has none or only
 * blanks.
 */
[[nodiscard]] inline QString sessionDisplayTitle(const focuskit::Session &session)
{
    const QString title = shownName(session.title.value_or(QString()));
    return title.isEmpty() ? QCoreApplication::translate("SessionDisplayTitle", "Focus session") : title;
}

} // namespace quillmark
