#include "App/Goals/AddWorkTargetModel.h"

#include "App/Goals/GoalInput.h"
#include "App/Shared/WebsiteHost.h"
#include "App/Shell/FocusModel.h"

namespace quillmark {

AddWorkTargetModel::AddWorkTargetModel(FocusModel &focus, focuskit::Goal goal, AppPickerListModel::AppLister listApps,
                                       QObject *parent)
    : QObject(parent)
    , m_focus(focus)
    , m_goal(std::move(goal))
    , m_apps(new AppPickerListModel(std::move(listApps), this))
{
    connect(m_apps, &AppPickerListModel::selectedAppIdChanged, this, &AddWorkTargetModel::inputChanged);
}

void AddWorkTargetModel::setWebsite(bool website)
{
    if (website == m_website)
        return;
    m_website = website;
    Q_EMIT inputChanged();
}

void AddWorkTargetModel::setHost(const QString &host)
{
    if (host == m_host)
        return;
    m_host = host;
    Q_EMIT inputChanged();
}

void AddWorkTargetModel::setPathPrefix(const QString &pathPrefix)
{
    if (pathPrefix == m_pathPrefix)
        return;
    m_pathPrefix = pathPrefix;
    Q_EMIT inputChanged();
}

bool AddWorkTargetModel::canAdd() const
{
    // the same check addSiteTarget makes, so Add never closes the sheet with nothing stored
    return m_website ? websiteHostFromInput(m_host).has_value() : !m_apps->selectedAppId().isEmpty();
}

void AddWorkTargetModel::add()
{
    if (!canAdd())
        return;
    if (m_website)
        m_focus.addSiteTarget(m_host, GoalInput::pathPrefix(m_pathPrefix), m_goal);
    else
        m_focus.addAppTarget(m_apps->selectedAppId(), m_goal);
    Q_EMIT closeRequested();
}

void AddWorkTargetModel::cancel()
{
    Q_EMIT closeRequested();
}

} // namespace quillmark
