#pragma once

#include "App/Planner/PlannerRuleText.h"
#include "App/Planner/WorkPickerTab.h"
#include "App/Shared/Models/AppCatalog.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

Q_MOC_INCLUDE("App/Planner/PlannerAppListModel.h")
Q_MOC_INCLUDE("App/Planner/PlannerRuleListModel.h")

namespace quillmark {

class PlannerAppListModel;
class PlannerRuleListModel;
class WorkRuleList;

/** Where the work picker reads apps and the time from. */
struct WorkPickerSources {
    /** The installed apps by name (AppCatalog::installedApps). */
    std::function<QList<InstalledApp>()> listApps;
    PlannerRuleText::AppNameLookup appName;
    /** In either browser set (KnownBrowsers::isBrowser). */
    std::function<bool(const QString &bundleId)> isBrowser;
    /** Seconds since 1970, for a new target's addedAt. */
    std::function<double()> now;
};

/**
 * The work picker's state and operations over a list its caller owns: every toggle, removal and
 * added website writes the caller's WorkRuleList at once; the picker stores nothing itself. Made
 * anew each time the picker is shown, so its search, filter and website field start empty; the
 * apps are read once per picker, after its first frame.
 *
 * Websites pass the one website check of the shell (websiteHostFromInput); a full address keeps
 * only its host and a website is always added whole. Main thread only.
 */
class IslandWorkPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planner or a settings page makes the work picker")
    Q_PROPERTY(QString tab READ tabText WRITE setTabText NOTIFY tabChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(bool selectedOnly READ selectedOnly WRITE setSelectedOnly NOTIFY selectedOnlyChanged FINAL)
    Q_PROPERTY(QString site READ site WRITE setSite NOTIFY siteChanged FINAL)
    Q_PROPERTY(QString siteError READ siteErrorText NOTIFY siteErrorChanged FINAL)
    Q_PROPERTY(QString addedSite READ addedSiteText NOTIFY addedSiteChanged FINAL)
    Q_PROPERTY(bool canAddSite READ canAddSite NOTIFY siteChanged FINAL)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY countsChanged FINAL)
    Q_PROPERTY(int appCount READ appCount NOTIFY countsChanged FINAL)
    Q_PROPERTY(int siteCount READ siteCount NOTIFY countsChanged FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY countsChanged FINAL)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY selectedOnlyChanged FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY selectedOnlyChanged FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY selectedOnlyChanged FINAL)
    Q_PROPERTY(QString exampleDomain READ exampleDomainText CONSTANT FINAL)
    Q_PROPERTY(quillmark::PlannerAppListModel *apps READ apps CONSTANT FINAL)
    Q_PROPERTY(quillmark::PlannerRuleListModel *appRules READ appRules CONSTANT FINAL)
    Q_PROPERTY(quillmark::PlannerRuleListModel *siteRules READ siteRules CONSTANT FINAL)

public:
    /** The example domain of the website field's placeholder and of its message. */
    static inline const QString exampleDomain = QStringLiteral("example.com");
    static QString invalidSiteMessage() { return tr("Enter a website such as %1.").arg(exampleDomain); }
    static QString duplicateSiteMessage() { return tr("This website is already selected."); }

    /** rules is the caller's list and outlives the picker; onDone is called by done(). */
    IslandWorkPickerModel(WorkRuleList &rules, WorkPickerTab tab, WorkPickerSources sources,
                          std::function<void()> onDone, QObject *parent = nullptr);
    ~IslandWorkPickerModel() override;

    [[nodiscard]] WorkPickerTab tab() const { return m_tab; }
    void setTab(WorkPickerTab tab);
    [[nodiscard]] QString tabText() const { return WorkPickerTabs::rawValue(m_tab); }
    /** Text that names no tab is ignored. */
    void setTabText(const QString &text);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] const QString &search() const { return m_search; }
    void setSearch(const QString &search);
    [[nodiscard]] bool selectedOnly() const { return m_selectedOnly; }
    void setSelectedOnly(bool selectedOnly);
    [[nodiscard]] const QString &site() const { return m_site; }
    /** A change to non-empty text clears the last attempt's error and confirmation. */
    void setSite(const QString &site);
    [[nodiscard]] const std::optional<QString> &siteError() const { return m_siteError; }
    [[nodiscard]] QString siteErrorText() const { return m_siteError.value_or(QString()); }
    [[nodiscard]] const std::optional<QString> &addedSite() const { return m_addedSite; }
    [[nodiscard]] QString addedSiteText() const { return m_addedSite.value_or(QString()); }
    /** The "Add" button's state: the field holds more than blanks. Return adds regardless. */
    [[nodiscard]] bool canAddSite() const { return !m_site.trimmed().isEmpty(); }

    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] int appCount() const;
    [[nodiscard]] int siteCount() const;
    [[nodiscard]] QString footerText() const;
    [[nodiscard]] QString listTitle() const;
    [[nodiscard]] QString emptyTitle() const;
    [[nodiscard]] QString emptyMessage() const;

    [[nodiscard]] static QString exampleDomainText() { return exampleDomain; }
    [[nodiscard]] PlannerAppListModel *apps() const { return m_apps; }
    [[nodiscard]] PlannerRuleListModel *appRules() const { return m_appRules; }
    [[nodiscard]] PlannerRuleListModel *siteRules() const { return m_siteRules; }
    /** The offered apps: the catalog's, then selected ones it does not list. */
    [[nodiscard]] const QList<InstalledApp> &offeredApps() const { return m_offered; }

    /** Reads the apps once, after the window's next frame so "Loading apps…" is drawn first, or
        after 250 ms (the child timer "appsLoadFallback") when no frame comes; without a
        QQuickWindow, at the next turn of the event loop. Dropped when the picker goes away. */
    Q_INVOKABLE void loadApps(QObject *window = nullptr);
    /** The load itself; a second call does nothing. */
    void loadAppsNow();

    /** Deselects an app that some app target names (all such targets go), else appends one. */
    Q_INVOKABLE void toggleApp(const QString &bundleId);
    /** Removes every target with this id. */
    Q_INVOKABLE void removeRule(const QString &id);
    /** Validates the website field and appends the whole site, or says why not. */
    Q_INVOKABLE void addWebsite();
    /** "Session" and "Done": the caller's action; the list is already up to date. */
    Q_INVOKABLE void done();

Q_SIGNALS:
    void tabChanged();
    void loadingChanged();
    void searchChanged();
    void selectedOnlyChanged();
    void siteChanged();
    void siteErrorChanged();
    void addedSiteChanged();
    void countsChanged();

private:
    void rulesChanged();
    void setSiteError(const std::optional<QString> &error);
    void setAddedSite(const std::optional<QString> &host);
    [[nodiscard]] QSet<QString> selectedAppIds() const;

    WorkRuleList &m_rules;
    WorkPickerTab m_tab;
    WorkPickerSources m_sources;
    std::function<void()> m_onDone;
    bool m_loading = true;
    bool m_loadRequested = false;
    QString m_search;
    bool m_selectedOnly = false;
    QString m_site;
    std::optional<QString> m_siteError;
    std::optional<QString> m_addedSite;
    QList<InstalledApp> m_offered;
    PlannerAppListModel *m_apps;
    PlannerRuleListModel *m_appRules;
    PlannerRuleListModel *m_siteRules;
};

/**
 * Puts a new picker over `rules` in `slot`, owned by `owner`. The picker it replaces goes at the next
 * turn of the event loop, so a view that is still closing never reads a deleted one.
 */
void replaceWorkPicker(IslandWorkPickerModel *&slot, WorkRuleList &rules, WorkPickerTab tab,
                       const WorkPickerSources &sources, std::function<void()> onDone, QObject *owner);

} // namespace quillmark
