#pragma once

#include "FocusKit/Tracking/IntervalBacklog.h"

#include <QString>

#include <optional>

/** The interval writer's backlog kept beside the database ("<database>-waiting") when the program
    ends while another program holds the file, for the next start to store before anything else. */
namespace focuskit::IntervalBacklogFile {

[[nodiscard]] QString pathBeside(const QString &databasePath);

/** Writes `backlog` to `path` whole: a new private file (0600) renamed over what is there, so a
    link at the path is replaced, never followed, and a crash leaves the old file or the new one.
    False when it could not be written; the path is then as it was. */
[[nodiscard]] bool save(const IntervalBacklog &backlog, const QString &path);

/** The backlog kept at `path`; none when nothing is there. Throws DecodingError when what is
    there is not one (a link included), leaving it as it is. */
[[nodiscard]] std::optional<IntervalBacklog> load(const QString &path);

/** Removes the file at `path` (never what a link there points to); true when nothing is left. */
bool remove(const QString &path);

} // namespace focuskit::IntervalBacklogFile
