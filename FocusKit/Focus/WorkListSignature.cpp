#include "FocusKit/Focus/WorkListSignature.h"

#include "FocusKit/Focus/TextOrder.h"

#include <QStringList>

#include <algorithm>

namespace focuskit::WorkListSignature {

namespace {
QString entry(const WorkTarget &target)
{
    switch (target.kind) {
    case TargetKind::site:
        return QStringLiteral("site:") + target.host.value_or(QString()) + target.pathPrefix.value_or(QString());
    case TargetKind::app:
        break;
    }
    return QStringLiteral("app:") + target.bundleId.value_or(QString());
}
} // namespace

QString signature(std::span<const WorkTarget> targets)
{
    QStringList entries;
    entries.reserve(qsizetype(targets.size()));
    for (const WorkTarget &target : targets)
        entries.append(TextOrder::composed(entry(target)));
    std::sort(entries.begin(), entries.end(),
              [](const QString &a, const QString &b) { return TextOrder::compareComposed(a, b) < 0; });
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries.join(QLatin1Char('\n'));
}

} // namespace focuskit::WorkListSignature
