#include "App/Planner/PlannerRuleText.h"

#include "App/Shared/CountText.h"
#include "App/Shared/ShownName.h"

namespace quillmark::PlannerRuleText {

QString label(const focuskit::WorkTarget &rule, const AppNameLookup &appName)
{
    if (rule.bundleId) {
        if (appName) {
            if (std::optional<QString> name = appName(*rule.bundleId))
                return shownName(*name);
        }
        return shownName(*rule.bundleId);
    }
    return shownName(rule.host.value_or(QStringLiteral("Website")) + rule.pathPrefix.value_or(QString()));
}

QString removeLabel(const QString &label)
{
    return QStringLiteral("Remove %1").arg(label);
}

QString selectedCount(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" selected");
}

QString kindCounts(qsizetype apps, qsizetype sites)
{
    return formatCount(apps, QStringLiteral("app"), QStringLiteral("apps")) + QStringLiteral(" · ")
         + formatCount(sites, QStringLiteral("website"), QStringLiteral("websites"));
}

} // namespace quillmark::PlannerRuleText
