#include "App/Settings/SettingsViewModel.h"

#include "App/Platform/DesktopEntries/LaunchAtLogin.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Shell/Settings/Settings.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

class SettingsViewModelTest : public ::testing::Test
{
protected:
    SettingsViewModelTest() { testsupport::testGuiApplication(); }

    QString autostart() const { return folder.filePath(QStringLiteral("config/autostart")); }

    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("Quillmark.ini"))};
    AppModel app;
    LaunchAtLogin launchAtLogin{QStringLiteral("/usr/bin/quillmark"), {autostart()}};
    SettingsViewModel model{{settings, app, launchAtLogin, [] { return nullptr; }, {}, {}, {}, {}, {}}};
};

TEST_F(SettingsViewModelTest, SectionsInSidebarOrderAndUnknownTextChangesNothing)
{
    QStringList raws;
    for (const QVariant &section : SettingsViewModel::sections())
        raws.append(section.toMap().value(QStringLiteral("raw")).toString());
    EXPECT_EQ(raws, (QStringList{"general", "privacy", "appearance", "notifications", "about"}));
    EXPECT_EQ(model.section(), QStringLiteral("general"));

    QSignalSpy changed(&model, &SettingsViewModel::sectionChanged);
    for (const char *raw : {"Privacy", "", "security", "about", "about"})
        model.setSection(QString::fromLatin1(raw));
    EXPECT_EQ(model.section(), QStringLiteral("about"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SettingsViewModelTest, TheLookFollowsTheStoredStyleLive)
{
    QSignalSpy changed(&model, &SettingsViewModel::lookChanged);
    struct Case { int stored; bool dark; QColor window; };
    for (const Case &c : {Case{0, false, Qt::white}, Case{1, true, Qt::black}, Case{2, false, Qt::white},
                          Case{-1, false, Qt::white}}) {
        SCOPED_TRACE(c.stored);
        settings.setWidgetStyle(c.stored);
        EXPECT_EQ(model.dark(), c.dark);
        EXPECT_EQ(model.windowColor(), c.window);
    }
    EXPECT_EQ(changed.count(), 3); // 0 is what was stored already
    settings.setWidgetStyle(-1);
    EXPECT_EQ(changed.count(), 3);

    // a window opened over the dark style is dark from its first frame
    settings.setWidgetStyle(1);
    const SettingsViewModel opened{{settings, app, launchAtLogin, [] { return nullptr; }, {}, {}, {}, {}, {}}};
    EXPECT_TRUE(opened.dark());
    EXPECT_EQ(opened.windowColor(), QColor(Qt::black));
    EXPECT_EQ(opened.textColor(), model.textColor());
}

TEST_F(SettingsViewModelTest, RetentionChoicesStoreTheirDaysAndAnOddValueIsAnEntryOfItsOwn)
{
    EXPECT_EQ(model.retentionIndex(), 1); // the default, 90 days
    model.chooseRetention(3);
    EXPECT_EQ(settings.retentionDays(), 0);
    model.chooseRetention(2);
    EXPECT_EQ(settings.retentionDays(), 365);
    model.chooseRetention(9);
    EXPECT_EQ(settings.retentionDays(), 365);

    QSignalSpy changed(&model, &SettingsViewModel::retentionIndexChanged);
    settings.setRetentionDays(45);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.retentionTexts(), (QStringList{"30 days", "90 days", "1 year", "Forever", "45 days"}));
    EXPECT_EQ(model.retentionIndex(), 4);
    model.chooseRetention(4);
    EXPECT_EQ(settings.retentionDays(), 45); // shown as it is, not rewritten
    model.chooseRetention(0);
    EXPECT_EQ(settings.retentionDays(), 30);
    EXPECT_EQ(model.retentionTexts().size(), 4);
}

TEST_F(SettingsViewModelTest, LaunchAtLoginShowsWhatTheAutostartFolderHolds)
{
    model.readLaunchAtLogin();
    EXPECT_FALSE(model.launchAtLogin());
    model.setLaunchAtLogin(true);
    EXPECT_TRUE(model.launchAtLogin());
    EXPECT_TRUE(QFile::exists(autostart() + QStringLiteral("/quillmark.desktop")));

    // another program removed the entry: the next showing reads the truth
    QFile::remove(autostart() + QStringLiteral("/quillmark.desktop"));
    model.readLaunchAtLogin();
    EXPECT_FALSE(model.launchAtLogin());

    // the folder cannot be written (a file stands in its way): the switch reads back off
    ASSERT_TRUE(QDir(autostart()).removeRecursively());
    QFile blocker(autostart());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy changed(&model, &SettingsViewModel::launchAtLoginChanged);
    model.setLaunchAtLogin(true);
    EXPECT_FALSE(model.launchAtLogin());
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
} // namespace quillmark
