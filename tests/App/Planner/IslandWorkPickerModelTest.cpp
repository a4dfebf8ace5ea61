#include "App/Planner/IslandWorkPickerModel.h"
#include "App/Planner/PlannerAppListModel.h"
#include "App/Planner/PlannerRuleListModel.h"
#include "App/Planner/WorkRuleList.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quillmark;
using focuskit::TargetKind;
using focuskit::WorkTarget;

namespace {

WorkTarget app(const QString &id, const QString &bundleId)
{
    return {id, QString(), TargetKind::app, bundleId, std::nullopt, std::nullopt, 0};
}

WorkTarget site(const QString &id, const QString &host, std::optional<QString> path = std::nullopt)
{
    return {id, QString(), TargetKind::site, std::nullopt, host, std::move(path), 0};
}

QStringList rowNames(const PlannerAppListModel &model)
{
    QStringList names;
    for (const InstalledApp &app : model.rows())
        names.append(app.name);
    return names;
}

// The picker over a list this test owns, with three installed apps and a fixed clock.
class IslandWorkPickerModelTest : public ::testing::Test
{
protected:
    IslandWorkPickerModelTest() { testsupport::testApplication(); }

    IslandWorkPickerModel &picker(WorkPickerTab tab = WorkPickerTab::apps)
    {
        m_testers.clear();
        m_picker.reset();
        m_picker = std::make_unique<IslandWorkPickerModel>(list, tab, sources, [this] { ++dones; });
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            m_picker->apps(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            m_picker->siteRules(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return *m_picker;
    }

    QList<InstalledApp> installed{{"firefox-esr", "Firefox ESR"}, {"org.example.Notes", "Notes"},
                                  {"org.gnome.Safari", "Safari Reader"}};
    int catalogReads = 0;
    WorkPickerSources sources{
        [this] { ++catalogReads; return installed; },
        [](const QString &id) -> std::optional<QString> {
            if (id == "org.example.Retired")
                return QStringLiteral("Retired Tool");
            return std::nullopt;
        },
        [](const QString &id) { return id == "firefox-esr"; },
        [] { return 1000.0; },
    };
    WorkRuleList list;
    int dones = 0;

private:
    std::unique_ptr<IslandWorkPickerModel> m_picker;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

TEST_F(IslandWorkPickerModelTest, LoadsOnceAfterAYieldAndKeepsSelectedAppsThatAreNotInstalled)
{
    list.setRules({app("1", "org.example.Retired"), app("2", "org.example.Notes"), app("3", "org.example.Gone"),
                   app("4", "org.example.Gone"), {"5", "", TargetKind::app, std::nullopt, std::nullopt, std::nullopt, 0}});
    IslandWorkPickerModel &model = picker();
    model.loadApps();
    EXPECT_TRUE(model.loading());
    EXPECT_EQ(catalogReads, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.loading(); }));
    EXPECT_EQ(catalogReads, 1);
    EXPECT_EQ(rowNames(*model.apps()),
              QStringList({"Firefox ESR", "Notes", "Safari Reader", "Retired Tool", "org.example.Gone"}));
    model.loadApps();
    ASSERT_TRUE(testsupport::runQueuedCalls());
    EXPECT_EQ(catalogReads, 1);
}

TEST_F(IslandWorkPickerModelTest, LoadIsDroppedWhenThePickerGoesFirst)
{
    {
        IslandWorkPickerModel gone(list, WorkPickerTab::apps, sources, [] {});
        gone.loadApps();
    }
    ASSERT_TRUE(testsupport::runQueuedCalls());
    EXPECT_EQ(catalogReads, 0);
}

TEST_F(IslandWorkPickerModelTest, FiltersByTrimmedCaseFoldedNameAndSelection)
{
    IslandWorkPickerModel &model = picker();
    model.loadAppsNow();
    struct Case { QString search; bool selectedOnly; QStringList names; };
    list.setRules({app("1", "org.gnome.Safari")});
    for (const Case &c : {Case{"  saf \n", false, {"Safari Reader"}}, Case{"SAFARI", false, {"Safari Reader"}},
                          Case{"gnome", false, {}}, // the ID is never searched
                          Case{"", true, {"Safari Reader"}}, Case{"notes", true, {}},
                          Case{"", false, {"Firefox ESR", "Notes", "Safari Reader"}}}) {
        SCOPED_TRACE(c.search.toStdString());
        model.setSearch(c.search);
        model.setSelectedOnly(c.selectedOnly);
        EXPECT_EQ(rowNames(*model.apps()), c.names);
    }
    model.setSelectedOnly(true);
    EXPECT_EQ(model.listTitle(), "Selected apps");
    EXPECT_EQ(model.emptyTitle(), "No selected apps");
    EXPECT_EQ(model.emptyMessage(), "Turn off the filter to choose an app.");
    model.setSelectedOnly(false);
    EXPECT_EQ(model.emptyTitle(), "No matching apps");
    EXPECT_EQ(model.emptyMessage(), "Try a different app name.");
}

TEST_F(IslandWorkPickerModelTest, ToggleAppendsOneTargetAndRemovesEveryTargetOfTheApp)
{
    list.setRules({site("S", "example.com"), app("1", "org.example.Notes"), app("2", "org.example.Notes")});
    IslandWorkPickerModel &model = picker();
    model.loadAppsNow();
    QSignalSpy counts(&model, &IslandWorkPickerModel::countsChanged);

    model.toggleApp("org.example.Notes");
    ASSERT_EQ(list.rules().size(), 1u);
    EXPECT_EQ(list.rules()[0].id, "S");

    model.toggleApp("firefox-esr");
    ASSERT_EQ(list.rules().size(), 2u);
    const WorkTarget &added = list.rules()[1];
    EXPECT_EQ(added.kind, TargetKind::app);
    EXPECT_EQ(added.bundleId, "firefox-esr");
    EXPECT_EQ(added.goalId, "");
    EXPECT_EQ(added.addedAt, 1000.0);
    EXPECT_EQ(added.id.size(), 36);
    EXPECT_EQ(model.apps()->data(model.apps()->index(0), PlannerAppListModel::SelectedRole), true);
    EXPECT_EQ(model.apps()->data(model.apps()->index(0), PlannerAppListModel::IsBrowserRole), true);
    EXPECT_EQ(model.apps()->data(model.apps()->index(1), PlannerAppListModel::SelectedRole), false);
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(model.selectedText(), "2 selected");
    EXPECT_EQ(model.footerText(), "1 app · 1 website");

    model.removeRule(added.id);
    EXPECT_EQ(model.footerText(), "0 apps · 1 website");
    model.done();
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(list.count(), 1);
}

TEST_F(IslandWorkPickerModelTest, AddsTheWholeSiteOfAValidHostOnly)
{
    const QString invalid = "Enter a website such as example.com.";
    struct Case { QString typed; std::optional<QString> added; QString error; };
    for (const Case &c : {
             Case{"  Example.COM  ", "example.com", ""},
             Case{"https://www.example.com/docs?q=1", "example.com", ""},
             Case{"example.com/docs", "example.com", ""},
             Case{"sub.example.com", "sub.example.com", ""},
             Case{"localhost", "localhost", ""},
             Case{"a.b", "a.b", ""},
             // every host tracking records can be added, in the form it records
             Case{"intranet", "intranet", ""},
             Case{"my_host.example.com", "my_host.example.com", ""},
             Case{"Sub.Example.COM.", "sub.example.com", ""},
             Case{"xn--bcher-kva.de", "bücher.de", ""},
             Case{"exämple.com", "exämple.com", ""},
             Case{"", std::nullopt, invalid},
             Case{"   ", std::nullopt, invalid},
             Case{"example..com", std::nullopt, invalid},
             Case{"-example.com", std::nullopt, invalid},
             Case{"example.com-", std::nullopt, invalid},
             Case{"example.com:8080", std::nullopt, invalid},
             Case{"ftp://example.com", std::nullopt, invalid},
             Case{"exa mple.com", std::nullopt, invalid},
             Case{"example.com?q", std::nullopt, invalid},
             // a paste over two lines: the text before "/" ends in a line break
             Case{"example.com\n/docs", std::nullopt, invalid},
             Case{"example.com\nevil.org", std::nullopt, invalid},
         }) {
        SCOPED_TRACE(c.typed.toStdString());
        list.setRules({});
        IslandWorkPickerModel &model = picker(WorkPickerTab::sites);
        model.setSite(c.typed);
        model.addWebsite();
        if (c.added) {
            ASSERT_EQ(list.rules().size(), 1u);
            const WorkTarget &added = list.rules()[0];
            EXPECT_EQ(added.kind, TargetKind::site);
            EXPECT_EQ(added.host, c.added);
            EXPECT_EQ(added.pathPrefix, std::nullopt);
            EXPECT_EQ(added.bundleId, std::nullopt);
            EXPECT_EQ(model.site(), "");
            EXPECT_EQ(model.addedSite(), c.added);
            EXPECT_EQ(model.siteError(), std::nullopt);
        } else {
            EXPECT_TRUE(list.rules().empty());
            EXPECT_EQ(model.siteError(), c.error);
            EXPECT_EQ(model.site(), c.typed);
        }
    }
}

TEST_F(IslandWorkPickerModelTest, RefusesASelectedWholeSiteButAddsBesideAPath)
{
    list.setRules({site("1", "example.com", "/docs")});
    IslandWorkPickerModel &model = picker(WorkPickerTab::sites);
    model.setSite("example.com");
    model.addWebsite();
    ASSERT_EQ(list.rules().size(), 2u);
    EXPECT_EQ(model.siteRules()->count(), 2);

    model.setSite("EXAMPLE.com");
    EXPECT_EQ(model.addedSite(), std::nullopt); // typing again brings back the hint
    model.addWebsite();
    EXPECT_EQ(model.siteError(), "This website is already selected.");
    EXPECT_EQ(model.site(), "EXAMPLE.com");
    EXPECT_EQ(list.rules().size(), 2u);

    // the other spellings of a host are the same website
    model.setSite("xn--bcher-kva.de");
    model.addWebsite();
    for (const char *typed : {"https://www.example.com./", "Bücher.DE", "http://xn--bcher-kva.de:8080/x"}) {
        SCOPED_TRACE(typed);
        model.setSite(QString::fromUtf8(typed));
        model.addWebsite();
        EXPECT_EQ(model.siteError(), "This website is already selected.");
    }
    EXPECT_EQ(list.rules().size(), 3u);
}

TEST_F(IslandWorkPickerModelTest, TypingClearsFeedbackButEmptyingTheFieldKeepsIt)
{
    IslandWorkPickerModel &model = picker(WorkPickerTab::sites);
    model.setSite("example..com");
    model.addWebsite();
    ASSERT_TRUE(model.siteError());
    model.setSite("");
    EXPECT_TRUE(model.siteError());
    model.setSite("e");
    EXPECT_EQ(model.siteError(), std::nullopt);

    model.setSite("example.org");
    model.addWebsite();
    EXPECT_EQ(model.addedSite(), "example.org");
    EXPECT_FALSE(model.canAddSite());
    model.setSite("  ");
    EXPECT_EQ(model.addedSite(), std::nullopt);
    EXPECT_FALSE(model.canAddSite());
}

TEST_F(IslandWorkPickerModelTest, TabsSwitchByRawValueOnly)
{
    IslandWorkPickerModel &model = picker(WorkPickerTab::sites);
    EXPECT_EQ(model.tabText(), "Websites");
    QSignalSpy changes(&model, &IslandWorkPickerModel::tabChanged);
    model.setTabText("Apps");
    model.setTabText("Apps");
    model.setTabText("Settings");
    EXPECT_EQ(model.tab(), WorkPickerTab::apps);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
