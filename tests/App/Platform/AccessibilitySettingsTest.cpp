#include "App/Platform/AtSpi/AccessibilitySettings.h"

#include "tests/App/Support/ScopedEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(AccessibilitySettingsTest, OpensTheInstalledSettingsProgramOfTheCurrentDesktop)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    for (const char *name : {"gnome-control-center", "systemsettings"}) {
        QFile program(bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    testsupport::ScopedEnvironment environment;
    environment.set("PATH", bin.path().toLocal8Bit());

    struct Case {
        const char *desktop;
        std::optional<QStringList> expected;
    };
    for (const Case &c : {
             Case{"GNOME", QStringList{bin.filePath("gnome-control-center"), "universal-access"}},
             Case{"ubuntu:GNOME", QStringList{bin.filePath("gnome-control-center"), "universal-access"}},
             Case{"KDE", QStringList{bin.filePath("systemsettings"), "kcm_access"}},
             // a desktop whose program is not installed, and one without any
             Case{"XFCE", std::nullopt},
             Case{"openbox", std::nullopt},
             Case{"", std::nullopt},
         }) {
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(AccessibilitySettings::command(QString::fromUtf8(c.desktop)), c.expected);
    }
}
