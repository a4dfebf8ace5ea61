#include "App/Planner/IslandWorkPickerModel.h"

#include "App/Planner/PlannerAppListModel.h"
#include "App/Planner/PlannerRuleListModel.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Shared/Text/ShownName.h"
#include "App/Shared/Text/WebsiteHost.h"
#include "FocusKit/Base/Uuid.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace quillmark {

namespace {

bool isApp(const focuskit::WorkTarget &rule)
{
    return rule.kind == focuskit::TargetKind::app;
}

} // namespace

IslandWorkPickerModel::IslandWorkPickerModel(WorkRuleList &rules, WorkPickerTab tab, WorkPickerSources sources,
                                             std::function<void()> onDone, QObject *parent)
    : QObject(parent)
    , m_rules(rules)
    , m_tab(tab)
    , m_sources(std::move(sources))
    , m_onDone(std::move(onDone))
    , m_apps(new PlannerAppListModel(m_sources.isBrowser, this))
    , m_appRules(new PlannerRuleListModel(rules, focuskit::TargetKind::app, m_sources.appName, this))
    , m_siteRules(new PlannerRuleListModel(rules, focuskit::TargetKind::site, m_sources.appName, this))
{
    m_apps->setSelected(selectedAppIds());
    connect(&rules, &WorkRuleList::rulesChanged, this, &IslandWorkPickerModel::rulesChanged);
}

IslandWorkPickerModel::~IslandWorkPickerModel() = default;

void IslandWorkPickerModel::setTab(WorkPickerTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
}

void IslandWorkPickerModel::setTabText(const QString &text)
{
    if (const std::optional<WorkPickerTab> tab = WorkPickerTabs::fromRawValue(text))
        setTab(*tab);
}

void IslandWorkPickerModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    m_apps->setSearch(search);
    Q_EMIT searchChanged();
}

void IslandWorkPickerModel::setSelectedOnly(bool selectedOnly)
{
    if (selectedOnly == m_selectedOnly)
        return;
    m_selectedOnly = selectedOnly;
    m_apps->setSelectedOnly(selectedOnly);
    Q_EMIT selectedOnlyChanged();
}

void IslandWorkPickerModel::setSite(const QString &site)
{
    if (site == m_site)
        return;
    m_site = site;
    // Typing again clears the last attempt's feedback; emptying the field keeps it.
    if (!site.isEmpty()) {
        setSiteError(std::nullopt);
        setAddedSite(std::nullopt);
    }
    Q_EMIT siteChanged();
}

QString IslandWorkPickerModel::selectedText() const
{
    return PlannerRuleText::selectedCount(m_rules.count());
}

int IslandWorkPickerModel::appCount() const
{
    return m_rules.appCount();
}

int IslandWorkPickerModel::siteCount() const
{
    return m_rules.siteCount();
}

QString IslandWorkPickerModel::footerText() const
{
    return PlannerRuleText::kindCounts(appCount(), siteCount());
}

QString IslandWorkPickerModel::listTitle() const
{
    return m_selectedOnly ? tr("Selected apps") : tr("Installed apps");
}

QString IslandWorkPickerModel::emptyTitle() const
{
    return m_selectedOnly ? tr("No selected apps") : tr("No matching apps");
}

QString IslandWorkPickerModel::emptyMessage() const
{
    return m_selectedOnly ? tr("Turn off the filter to choose an app.") : tr("Try a different app name.");
}

void IslandWorkPickerModel::loadApps(QObject *windowObject)
{
    auto *window = qobject_cast<QQuickWindow *>(windowObject);
    if (m_loadRequested)
        return;
    m_loadRequested = true;
    if (window) {
        connect(window, &QQuickWindow::frameSwapped, this, &IslandWorkPickerModel::loadAppsNow,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
        // A window that draws nothing (hidden, or never exposed) must not leave the list loading.
        auto *fallback = new QTimer(this);
        fallback->setObjectName(QStringLiteral("appsLoadFallback"));
        fallback->setSingleShot(true);
        connect(fallback, &QTimer::timeout, this, &IslandWorkPickerModel::loadAppsNow);
        fallback->start(250);
        return;
    }
    QMetaObject::invokeMethod(this, &IslandWorkPickerModel::loadAppsNow, Qt::QueuedConnection);
}

void IslandWorkPickerModel::loadAppsNow()
{
    if (!m_loading)
        return;
    QList<InstalledApp> apps = m_sources.listApps ? m_sources.listApps() : QList<InstalledApp>();
    // Selected apps that are not installed stay listed, so they can be deselected.
    for (const focuskit::WorkTarget &rule : m_rules.rules()) {
        if (!isApp(rule) || !rule.bundleId)
            continue;
        const QString &id = *rule.bundleId;
        if (std::any_of(apps.begin(), apps.end(), [&](const InstalledApp &app) { return app.bundleId == id; }))
            continue;
        const std::optional<QString> name = m_sources.appName ? m_sources.appName(id) : std::nullopt;
        apps.append({id, name.value_or(shownName(id))});
    }
    m_offered = apps;
    m_apps->setApps(apps);
    m_loading = false;
    Q_EMIT loadingChanged();
}

void IslandWorkPickerModel::toggleApp(const QString &bundleId)
{
    std::vector<focuskit::WorkTarget> rules = m_rules.rules();
    const auto names = [&](const focuskit::WorkTarget &rule) { return isApp(rule) && rule.bundleId == bundleId; };
    if (std::any_of(rules.begin(), rules.end(), names)) {
        std::erase_if(rules, names);
    } else {
        rules.push_back({focuskit::Uuid::newText(), QString(), focuskit::TargetKind::app, bundleId, std::nullopt,
                         std::nullopt, m_sources.now ? m_sources.now() : 0});
    }
    m_rules.setRules(rules);
}

void IslandWorkPickerModel::removeRule(const QString &id)
{
    m_rules.removeById(id);
}

void IslandWorkPickerModel::addWebsite()
{
    const std::optional<QString> host = websiteHostFromInput(m_site);
    if (!host) {
        setSiteError(invalidSiteMessage());
        return;
    }
    std::vector<focuskit::WorkTarget> rules = m_rules.rules();
    const bool selected = std::any_of(rules.begin(), rules.end(), [&](const focuskit::WorkTarget &rule) {
        return rule.kind == focuskit::TargetKind::site && rule.host == host && !rule.pathPrefix;
    });
    if (selected) {
        setSiteError(duplicateSiteMessage());
        return;
    }
    rules.push_back({focuskit::Uuid::newText(), QString(), focuskit::TargetKind::site, std::nullopt, *host,
                     std::nullopt, m_sources.now ? m_sources.now() : 0});
    m_rules.setRules(rules);
    setSite(QString());
    setSiteError(std::nullopt);
    setAddedSite(*host);
}

void IslandWorkPickerModel::done()
{
    // The caller may close the picker, and so delete it, from here: nothing may follow.
    if (m_onDone)
        m_onDone();
}

void IslandWorkPickerModel::rulesChanged()
{
    m_apps->setSelected(selectedAppIds());
    Q_EMIT countsChanged();
}

void IslandWorkPickerModel::setSiteError(const std::optional<QString> &error)
{
    if (error == m_siteError)
        return;
    m_siteError = error;
    Q_EMIT siteErrorChanged();
}

void IslandWorkPickerModel::setAddedSite(const std::optional<QString> &host)
{
    if (host == m_addedSite)
        return;
    m_addedSite = host;
    Q_EMIT addedSiteChanged();
}

QSet<QString> IslandWorkPickerModel::selectedAppIds() const
{
    QSet<QString> ids;
    for (const focuskit::WorkTarget &rule : m_rules.rules()) {
        if (isApp(rule) && rule.bundleId)
            ids.insert(*rule.bundleId);
    }
    return ids;
}

void replaceWorkPicker(IslandWorkPickerModel *&slot, WorkRuleList &rules, WorkPickerTab tab,
                       const WorkPickerSources &sources, std::function<void()> onDone, QObject *owner)
{
    IslandWorkPickerModel *previous = std::exchange(
        slot, new IslandWorkPickerModel(rules, tab, sources, std::move(onDone), owner));
    if (previous)
        previous->deleteLater();
}

} // namespace quillmark
