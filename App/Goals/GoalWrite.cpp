#include "App/Goals/GoalWrite.h"

#include "App/Shell/FocusModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGoals, "quillmark.goals")

namespace quillmark {

bool writeThenRefresh(FocusModel &focus, const std::function<void(focuskit::AppDatabase &)> &write)
{
    try {
        write(focus.database());
    } catch (const std::exception &error) {
        const QString text = QString::fromUtf8(error.what());
        qCWarning(lcGoals).noquote() << "[Quillmark] goals:" << text;
        focus.setLastError(text);
        return false;
    }
    focus.refresh();
    return true;
}

} // namespace quillmark
