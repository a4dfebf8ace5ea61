#include "App/Goals/GoalTarget.h"

#include "App/Shared/Text/DurationFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillmark::GoalTarget {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("GoalTarget", text);
}

} // namespace

std::optional<QString> label(const focuskit::Goal &goal)
{
    if (!goal.targetAmount || !goal.targetPeriod)
        return std::nullopt;
    const QString amount = goal.targetUnit == focuskit::TargetUnit::count
        ? QString::number(*goal.targetAmount) + QLatin1Char(' ') + goal.targetLabel.value_or(translated("times"))
        : formatCompactDuration(double(*goal.targetAmount));
    const QString period = *goal.targetPeriod == focuskit::TargetPeriod::daily ? translated("a day")
                                                                               : translated("a week");
    return amount + QLatin1Char(' ') + period;
}

qint64 startingAmount(focuskit::TargetUnit unit)
{
    return unit == focuskit::TargetUnit::count ? 10 : 7200;
}

void setEnabled(focuskit::Goal &goal, bool enabled)
{
    if (enabled) {
        goal.targetAmount = startingAmount(goal.targetUnit);
        goal.targetPeriod = focuskit::TargetPeriod::daily;
    } else {
        goal.targetAmount.reset();
        goal.targetPeriod.reset();
        goal.targetLabel.reset();
    }
}

void setUnit(focuskit::Goal &goal, focuskit::TargetUnit unit)
{
    goal.targetUnit = unit;
    goal.targetAmount = startingAmount(unit);
    if (unit == focuskit::TargetUnit::seconds)
        goal.targetLabel.reset();
}

int durationChoiceIndex(const focuskit::Goal &goal)
{
    if (!goal.targetAmount)
        return -1;
    const qint64 minutes = *goal.targetAmount / 60;
    const auto found = std::find(durationChoicesMinutes.begin(), durationChoicesMinutes.end(), minutes);
    return found == durationChoicesMinutes.end() ? -1 : int(found - durationChoicesMinutes.begin());
}

void setDurationChoice(focuskit::Goal &goal, int index)
{
    if (index < 0 || index >= int(durationChoicesMinutes.size()))
        return;
    goal.targetAmount = qint64(durationChoicesMinutes[size_t(index)]) * 60;
}

void setCount(focuskit::Goal &goal, qint64 count)
{
    goal.targetAmount = std::clamp(count, minimumCount, maximumCount);
}

void setCountLabel(focuskit::Goal &goal, const QString &label)
{
    goal.targetLabel = label.isEmpty() ? std::nullopt : std::optional(label);
}

} // namespace quillmark::GoalTarget
