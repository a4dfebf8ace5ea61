#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <optional>

namespace quillmark {

/**
 * What a segment's row says of its subject, for the delegates that show its icon: the app's
 * desktop-file ID ("bundleId"), the website's host ("host"), both empty when unknown, and whether
 * it was time away ("isIdle"). A list model gives these three roles consecutive numbers from
 * `firstRole` on.
 */
namespace SegmentSubject {

/** The value of `role` for `segment`; none for a role outside the three. */
[[nodiscard]] std::optional<QVariant> data(const focuskit::Segment &segment, int role, int firstRole);
/** Adds the three roles' names to `names`. */
void addRoleNames(QHash<int, QByteArray> &names, int firstRole);

} // namespace SegmentSubject
} // namespace quillmark
