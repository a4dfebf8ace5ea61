#include "App/Dashboard/GoalProgressText.h"

#include "App/Shared/Text/DurationFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillmark::GoalProgressText {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("GoalProgressText", text);
}

} // namespace

using focuskit::TargetUnit;

QString periodText(const focuskit::Goal &goal)
{
    if (!goal.targetPeriod)
        return {};
    return *goal.targetPeriod == focuskit::TargetPeriod::daily ? QStringLiteral("DAILY") : QStringLiteral("WEEKLY");
}

QString progressText(const focuskit::DashboardSnapshot::GoalProgress &progress)
{
    const focuskit::Goal &goal = progress.goal;
    if (goal.targetUnit == TargetUnit::count) {
        const QString label = goal.targetLabel.value_or(translated("done"));
        if (goal.targetAmount)
            return translated("%1 of %2 %3").arg(progress.countProgress).arg(*goal.targetAmount).arg(label);
        return translated("%1 %2").arg(progress.countProgress).arg(label);
    }
    const QString focused = formatCompactDuration(double(progress.focusedSeconds));
    if (goal.targetAmount)
        return translated("%1 of %2").arg(focused, formatCompactDuration(double(*goal.targetAmount)));
    return translated("%1 focused").arg(focused);
}

double fill(const focuskit::DashboardSnapshot::GoalProgress &progress, qint64 amount)
{
    const focuskit::Goal &goal = progress.goal;
    qint64 denominator = 0;
    if (goal.targetAmount)
        denominator = *goal.targetAmount;
    else if (goal.targetUnit == TargetUnit::count)
        denominator = progress.countProgress;
    else
        denominator = progress.loggedSeconds;
    return std::min(double(amount) / double(std::max<qint64>(denominator, 1)), 1.0);
}

double goalFill(const focuskit::DashboardSnapshot::GoalProgress &progress)
{
    return fill(progress, progress.goal.targetUnit == TargetUnit::count ? progress.countProgress
                                                                        : progress.focusedSeconds);
}

double loggedFill(const focuskit::DashboardSnapshot::GoalProgress &progress)
{
    if (progress.goal.targetUnit == TargetUnit::count)
        return -1;
    return fill(progress, progress.loggedSeconds);
}

} // namespace quillmark::GoalProgressText
