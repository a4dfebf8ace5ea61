#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using namespace quillmark::testsupport;

namespace {
using UnreadableSettingsTest = QuillmarkProgram;
} // namespace

TEST_F(UnreadableSettingsTest, AreKeptAsideAndToldAtStart)
{
    const QString settings = m_home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\ndidOnboardFocus=true\ntrackingEnabled=\n");
    file.close();
    startNotificationServer();

    QProcess &quillmark = launch();
    ASSERT_TRUE(waitFor([&] { return !notificationsPosted().isEmpty(); })) << quillmark.readAllStandardError().toStdString();
    const QStringList kept = QDir(QFileInfo(settings).absolutePath())
                                 .entryList({QStringLiteral("Quillmark.ini.unreadable-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(notificationsPosted(),
              QStringList{QStringLiteral("Quillmark\u2019s settings: Quillmark couldn't read its settings file "
                                         "(trackingEnabled has no value), so it starts with its default settings. "
                                         "The file as it was is kept as %1.")
                              .arg(QFileInfo(settings).absolutePath() + u'/' + kept.front())});
    // the first run's window, since what the user chose is in the kept file
    EXPECT_EQ(windowsTitled(welcomeTitle).size(), 1);
}

// Nothing records there that onboarding finished: the data file's records show that Quillmark was
// used before, and the start says why nothing is kept instead of welcoming the user again.
TEST_F(UnreadableSettingsTest, WhereNothingCanBeSavedAStartAfterRecordsIsNotOnboardingAgain)
{
    const QString folder = m_home.filePath(QStringLiteral("config/Quillmark"));
    if (!mountTmpfs(folder, QStringLiteral("size=1m,mode=0700")))
        GTEST_SKIP() << "cannot mount a tmpfs here (the test needs root)";
    const QString settings = folder + QStringLiteral("/Quillmark.ini");
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_TRUE(runProgram(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}));
    startNotificationServer();
    const QString told = QStringLiteral("Quillmark\u2019s settings: Quillmark couldn't read its settings file %1 (it is "
                                        "a folder) and couldn't move it aside, so it uses its default settings and "
                                        "saves none until that file is moved away. Tracking is off until you turn it on.")
                             .arg(settings);

    // a first start: nothing recorded yet, so the user is welcomed
    QProcess &first = launch();
    ASSERT_EQ(windowsTitled(welcomeTitle).size(), 1) << first.readAllStandardError().toStdString();
    ASSERT_TRUE(waitFor([&] { return !notificationsPosted().isEmpty(); }));
    EXPECT_EQ(notificationsPosted(), QStringList{told});
    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(exitsWith(first, 0));

    focuskit::Goal goal;
    goal.id = QStringLiteral("G");
    goal.name = QStringLiteral("Write");
    goal.colorHex = QStringLiteral("#4CD676");
    openStoredDatabase()->saveGoal(goal);

    QProcess &next = launch();
    ASSERT_FALSE(windowsTitled(QStringLiteral("Quillmark")).isEmpty()) << next.readAllStandardError().toStdString();
    EXPECT_TRUE(holdsFor([&] { return windowsTitled(welcomeTitle, 0).isEmpty(); }, 2000));
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().size() == 2; }));
    EXPECT_EQ(notificationsPosted(), (QStringList{told, told})) << "told once at each start";
}
