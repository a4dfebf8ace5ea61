#include "App/Goals/GoalWrite.h"

#include "App/Shell/Models/FocusModel.h"

namespace quillmark {

bool writeThenRefresh(FocusModel &focus, StorageAction action, const std::function<void(focuskit::AppDatabase &)> &write)
{
    try {
        write(focus.database());
    } catch (const std::exception &error) {
        focus.reportFailure(action, error);
        return false;
    }
    focus.reportSuccess(action);
    focus.refresh();
    return true;
}

} // namespace quillmark
