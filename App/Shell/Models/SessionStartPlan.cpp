#include "App/Shell/Models/SessionStartPlan.h"

#include "App/Shared/Theme/Palette.h"
#include "FocusKit/Base/Uuid.h"
#include "FocusKit/Focus/WorkListSignature.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace quillmark::SessionStartPlan {

std::optional<focuskit::Goal> goalWithWorkList(const std::vector<focuskit::Goal> &goals,
                                               const std::map<QString, std::vector<focuskit::WorkTarget>> &lists,
                                               const std::vector<focuskit::WorkTarget> &targets)
{
    const QString wanted = focuskit::WorkListSignature::signature(targets);
    const std::vector<focuskit::WorkTarget> none;
    for (const focuskit::Goal &candidate : goals) {
        const auto list = lists.find(candidate.id);
        if (focuskit::WorkListSignature::signature(list == lists.end() ? none : list->second) == wanted)
            return candidate;
    }
    return std::nullopt;
}

focuskit::Goal newGoalDraft(const std::vector<focuskit::Goal> &goals, double now)
{
    QString color = QString::fromLatin1(goalPalette.front());
    for (const char *candidate : goalPalette) {
        const QString text = QString::fromLatin1(candidate);
        const bool used = std::any_of(goals.begin(), goals.end(),
                                      [&](const focuskit::Goal &goal) { return goal.colorHex == text; });
        if (!used) {
            color = text;
            break;
        }
    }
    qint64 sortOrder = 1;
    if (!goals.empty()) {
        sortOrder = std::max_element(goals.begin(), goals.end(), [](const auto &a, const auto &b) {
                        return a.sortOrder < b.sortOrder;
                    })->sortOrder + 1;
    }

    focuskit::Goal goal;
    goal.id = focuskit::Uuid::newText();
    goal.colorHex = color;
    goal.state = focuskit::GoalState::active;
    goal.sortOrder = sortOrder;
    goal.createdAt = now;
    return goal;
}

QString workListSummary(const std::vector<focuskit::WorkTarget> &targets,
                        const std::function<std::optional<QString>(const QString &)> &appName)
{
    QStringList labels;
    for (const focuskit::WorkTarget &target : targets) {
        if (target.bundleId) {
            const std::optional<QString> name = appName ? appName(*target.bundleId) : std::nullopt;
            labels.append(name.value_or(*target.bundleId));
        } else if (target.host) {
            labels.append(*target.host);
        } else {
            labels.append(QCoreApplication::translate("FocusModel", "Website"));
        }
    }
    switch (labels.size()) {
    case 0:
        return QCoreApplication::translate("FocusModel", "Focus session");
    case 1:
        return labels.front();
    case 2:
        return QCoreApplication::translate("FocusModel", "%1 & %2").arg(labels[0], labels[1]);
    default:
        return QCoreApplication::translate("FocusModel", "%1 & %n more", nullptr, int(labels.size() - 1)).arg(labels[0]);
    }
}

Records records(const QString &title, int minutes, bool hardStop, const focuskit::Goal &goal,
                const std::vector<focuskit::WorkTarget> &targets, double now)
{
    Records records;
    records.targets.reserve(targets.size());
    for (const focuskit::WorkTarget &target : targets) {
        records.targets.push_back({focuskit::Uuid::newText(), goal.id, target.kind, target.bundleId, target.host,
                                   target.pathPrefix, now});
    }
    focuskit::Session &session = records.session;
    session.id = focuskit::Uuid::newText();
    session.goalId = goal.id;
    if (!title.isEmpty())
        session.title = title;
    session.startedAt = now;
    session.plannedSeconds = qint64(minutes) * 60;
    session.hardStop = hardStop;
    session.source = focuskit::SessionSource::manual;
    return records;
}

} // namespace quillmark::SessionStartPlan
