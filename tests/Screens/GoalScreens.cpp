#include "tests/Screens/GoalScreens.h"

#include "App/Goals/AddWorkTargetModel.h"
#include "App/Goals/GoalEditorModel.h"
#include "App/Goals/GoalsWindowModel.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shell/Models/FocusModel.h"
#include "tests/Screens/QmlWindow.h"

namespace quillmark::screens {

namespace {

enum class Sheet { newGoal, storedGoal, saveFailed, addApp, addWebsite, addWebsiteProblem };

std::unique_ptr<QuickWindowHandle> openSheet(ScreenContext &context, Sheet sheet)
{
    auto *goals = new GoalsWindowModel(context.focus(), context.goalServices());
    if (sheet == Sheet::newGoal)
        goals->newGoal();
    else
        goals->edit(0);
    GoalEditorModel *editor = goals->editor();
    AddWorkTargetModel *adding = nullptr;
    if (sheet == Sheet::addApp || sheet == Sheet::addWebsite || sheet == Sheet::addWebsiteProblem) {
        editor->startAdding();
        adding = editor->adding();
    }
    if (adding && sheet == Sheet::addWebsite) {
        adding->setWebsite(true);
        adding->setHost(QStringLiteral("docs.example.com"));
        adding->setPathPrefix(QStringLiteral("/guide"));
    }
    if (adding && sheet == Sheet::addWebsiteProblem) {
        adding->setWebsite(true);
        adding->setHost(QStringLiteral("docs.example.com:8080"));
    }
    if (sheet == Sheet::saveFailed) {
        Q_EMIT context.focus().writeFinished(
            StorageAction::saveGoal,
            StorageFailure::sentence(StorageFailure::failedText(StorageAction::saveGoal), StorageFailure::Cause::busy));
    }
    std::unique_ptr<QQuickWindow> window
        = createQmlWindow(context.engine, QStringLiteral("qrc:/screens/GoalSheetScreen.qml"),
                          {{QStringLiteral("editor"), QVariant::fromValue(editor)},
                           {QStringLiteral("adding"), QVariant::fromValue(adding)}});
    goals->setParent(window.get());
    return std::make_unique<QuickWindowHandle>(std::move(window));
}

} // namespace

std::unique_ptr<QuickWindowHandle> openGoalEditorNew(ScreenContext &context)
{
    return openSheet(context, Sheet::newGoal);
}

std::unique_ptr<QuickWindowHandle> openGoalEditorStored(ScreenContext &context)
{
    return openSheet(context, Sheet::storedGoal);
}

std::unique_ptr<QuickWindowHandle> openGoalEditorPeriodMenu(ScreenContext &context)
{
    std::unique_ptr<QuickWindowHandle> handle = openSheet(context, Sheet::storedGoal);
    openPopupOf(handle->window(), "periodPicker");
    return handle;
}

std::unique_ptr<QuickWindowHandle> openGoalEditorSaveFailed(ScreenContext &context)
{
    return openSheet(context, Sheet::saveFailed);
}

std::unique_ptr<QuickWindowHandle> openAddTargetApp(ScreenContext &context)
{
    return openSheet(context, Sheet::addApp);
}

std::unique_ptr<QuickWindowHandle> openAddTargetWebsite(ScreenContext &context)
{
    return openSheet(context, Sheet::addWebsite);
}

std::unique_ptr<QuickWindowHandle> openAddTargetWebsiteProblem(ScreenContext &context)
{
    return openSheet(context, Sheet::addWebsiteProblem);
}

} // namespace quillmark::screens
