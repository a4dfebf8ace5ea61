#include "App/Goals/AddWorkTargetModel.h"

#include "App/Goals/GoalInput.h"
#include "App/Shared/Text/WebsiteHost.h"
#include "App/Shell/Models/FocusModel.h"

namespace quillmark {

AddWorkTargetModel::AddWorkTargetModel(FocusModel &focus, focuskit::Goal goal, AppPickerListModel::AppLister listApps,
                                       QObject *parent)
    : QObject(parent)
    , m_focus(focus)
    , m_goal(std::move(goal))
    , m_apps(new AppPickerListModel(std::move(listApps), this))
{
    QSet<QString> listedApps;
    if (const auto listed = m_focus.targets().find(m_goal.id); listed != m_focus.targets().end()) {
        for (const focuskit::WorkTarget &target : listed->second) {
            if (target.kind == focuskit::TargetKind::app && target.bundleId)
                listedApps.insert(*target.bundleId);
        }
    }
    m_apps->setAdded(listedApps);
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
    if (!m_website)
        return !m_apps->selectedAppId().isEmpty();
    // the same check addSiteTarget makes, so Add never closes the sheet with nothing stored
    const std::optional<QString> host = websiteHostFromInput(m_host);
    return host && !isListed(*host);
}

QString AddWorkTargetModel::websiteProblem() const
{
    if (!m_website)
        return {};
    const WebsiteEntry entry = readWebsiteEntry(m_host);
    if (entry.host && isListed(*entry.host))
        return alreadyListedMessage();
    return websiteEntryProblemText(entry.problem);
}

bool AddWorkTargetModel::isListed(const QString &host) const
{
    return m_focus.listsSite(m_goal.id, host, GoalInput::pathPrefix(m_pathPrefix));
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
