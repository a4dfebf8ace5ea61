#pragma once

#include "App/Shared/Models/AppCatalog.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillmark {

/** What the goal editor and the add sheet accept as typed. */
namespace GoalInput {

/** The text without the spaces (every Unicode space separator) and tabs at its ends; line breaks
    stay. */
[[nodiscard]] QString trimmedSpacesAndTabs(const QString &text);

/** "Create" and "Save" need a name with more than spaces and tabs; it is stored as typed. */
[[nodiscard]] bool isSavableName(const QString &name);

/** The typed path prefix trimmed, with "/" put in front when missing; none when nothing is left. */
[[nodiscard]] std::optional<QString> pathPrefix(const QString &typed);

/** The apps whose name contains the trimmed search, ignoring case, in the order given; all of them
    for an empty search. Desktop-file IDs are not searched. */
[[nodiscard]] QList<InstalledApp> filteredApps(const QList<InstalledApp> &apps, const QString &search);

} // namespace GoalInput
} // namespace quillmark
