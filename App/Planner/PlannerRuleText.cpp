#include "App/Planner/PlannerRuleText.h"

#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>

namespace quillmark::PlannerRuleText {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("PlannerRuleText", text);
}

} // namespace

QString label(const focuskit::WorkTarget &rule, const AppNameLookup &appName)
{
    if (rule.bundleId) {
        if (appName) {
            if (std::optional<QString> name = appName(*rule.bundleId))
                return shownName(*name);
        }
        return shownName(*rule.bundleId);
    }
    return shownName(rule.host.value_or(translated("Website")) + rule.pathPrefix.value_or(QString()));
}

QString removeLabel(const QString &label)
{
    return translated("Remove %1").arg(label);
}

QString selectedCount(qsizetype count)
{
    return translated("%1 selected").arg(count);
}

QString kindCounts(qsizetype apps, qsizetype sites)
{
    return countText("PlannerRuleText", "%n app", "%n apps", apps) + QStringLiteral(" · ")
         + countText("PlannerRuleText", "%n website", "%n websites", sites);
}

} // namespace quillmark::PlannerRuleText
