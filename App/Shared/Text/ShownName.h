#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QString>

#include <optional>

namespace quillmark {

/**
 * A name from outside (a goal's or session's title, an app's desktop-entry Name or window class, a
 * site's host, a browser's name, a version from the update feed) as a row shows it: one line that
 * cannot disguise itself. Apply it where the name enters a view model.
 *
 * Line breaks and tabs (a run of them) become one space; every other control character (C0, DEL,
 * C1, a NUL) and every unpaired surrogate is dropped. The explicit direction controls (embeddings,
 * overrides, isolates and their terminators) are dropped too, so "Invoice\u202Efdp.exe" reads
 * "Invoicefdp.exe", not "Invoiceexe.pdf"; a name that holds right-to-left letters is then wrapped
 * in one isolate (U+2068 … U+2069), so it cannot reorder the text after it. The ends are trimmed.
 * Markup stays as its literal characters: the views show plain text. Pure.
 */
[[nodiscard]] QString shownName(const QString &raw);

/** A sentence that another layer composed around outside names, as one line: shownName without the
    isolate, which would turn the whole sentence's direction round. */
[[nodiscard]] QString shownLine(const QString &raw);

/** A timeline segment's label (its host, else its app's recorded name, else its app's ID) as a row
    shows it (shownName); none when it has none. */
[[nodiscard]] std::optional<QString> shownLabel(const focuskit::Segment &segment);

} // namespace quillmark
