#include "App/Session/SegmentSubject.h"

namespace quillmark::SegmentSubject {

namespace {

enum Offset { bundleId, host, isIdle };

} // namespace

std::optional<QVariant> data(const focuskit::Segment &segment, int role, int firstRole)
{
    switch (role - firstRole) {
    case bundleId:
        return segment.bundleId.value_or(QString());
    case host:
        return segment.host.value_or(QString());
    case isIdle:
        return segment.kind == focuskit::RunKind::idle;
    default:
        return std::nullopt;
    }
}

void addRoleNames(QHash<int, QByteArray> &names, int firstRole)
{
    names.insert(firstRole + bundleId, "bundleId");
    names.insert(firstRole + host, "host");
    names.insert(firstRole + isIdle, "isIdle");
}

} // namespace quillmark::SegmentSubject
