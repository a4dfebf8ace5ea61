#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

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
