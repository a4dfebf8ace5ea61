#include "tests/Screens/ActivityGallery.h"

#include "tests/Screens/QmlWindow.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Focus/SessionOutcome.h"

#include <QList>
#include <QVariant>

namespace quillmark::screens {

std::unique_ptr<QuickWindowHandle> openActivityGallery(ScreenContext &context)
{
    QVariantList timelines;
    for (const focuskit::Session &session : context.database.recentSessions(8)) {
        if (session.isRunning())
            continue;
        const std::vector<focuskit::FocusRun> runs = context.database.runs(session.id);
        const focuskit::SessionOutcome outcome = focuskit::SessionOutcome::fromStored(session, runs);
        timelines.append(QVariant::fromValue(QList<focuskit::Segment>(outcome.timeline.begin(), outcome.timeline.end())));
    }
    return std::make_unique<QuickWindowHandle>(createQmlWindow(
        context.engine, QStringLiteral("qrc:/screens/ActivityGallery.qml"), {{QStringLiteral("timelines"), timelines}}));
}

} // namespace quillmark::screens
