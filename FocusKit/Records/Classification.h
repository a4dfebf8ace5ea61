#pragma once

#include "FocusKit/Records/ClassificationSource.h"
#include "FocusKit/Records/TargetKind.h"
#include "FocusKit/Storage/RecordMapping.h"

#include <QString>

namespace focuskit {

/// One rule that puts an app (match: its desktop-file ID) or a website (match: a host, covering
/// its subdomains) into a category; one row of "classification", keyed by (kind, match).
struct Classification
{
    TargetKind kind = TargetKind::app;
    QString match;
    QString category; // the stored name of a category
    ClassificationSource source = ClassificationSource::bundled;

    bool operator==(const Classification &) const = default;
};

template<>
struct RecordMapping<Classification>
{
    static constexpr const char *table = "classification";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const Classification &rule);
    static Classification decode(const Row &row);
};

} // namespace focuskit
