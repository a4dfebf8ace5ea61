#pragma once

#include "FocusKit/Records/SessionEndReason.h"

#include <QString>

#include <optional>

/** A session end the file refused, kept beside the database ("<database>-ending") when the program
    ends while another program holds the file or the disk is full, for the next start to store. */
namespace focuskit::SessionEndFile {

/** The end the user asked for: which session, how, and when (never before its start). */
struct Kept
{
    QString sessionId;
    SessionEndReason reason = SessionEndReason::endedEarly;
    double at = 0;

    friend bool operator==(const Kept &, const Kept &) = default;
};

[[nodiscard]] QString pathBeside(const QString &databasePath);

/** Writes `end` to `path` whole and private (PrivateFiles::replaceWhole). False when it could
    not be written; the path is then as it was. */
[[nodiscard]] bool save(const Kept &end, const QString &path);

/** The end kept at `path`; none when nothing is there. Throws DecodingError when what is there is
    not one (a link included), leaving it as it is. */
[[nodiscard]] std::optional<Kept> load(const QString &path);

} // namespace focuskit::SessionEndFile
