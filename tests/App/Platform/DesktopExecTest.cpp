#include "App/Platform/DesktopExec.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(DesktopExecTest, SplitsQuotesAndExpandsFieldCodes)
{
    struct Case {
        const char *exec;
        std::optional<QStringList> expected;
    };
    const QString name = QStringLiteral("Web Browser");
    const QString file = QStringLiteral("/usr/share/applications/web.desktop");
    for (const Case &c : {
             Case{"/usr/bin/chromium %U", QStringList{"/usr/bin/chromium"}},
             Case{"firefox-esr %u", QStringList{"firefox-esr"}},
             Case{"  spaced\t out  ", QStringList{"spaced", "out"}},
             Case{R"("/opt/My Browser/browser" --flag)", QStringList{"/opt/My Browser/browser", "--flag"}},
             Case{R"(app "a \"quoted\" \$word \\ \`tick\`")", QStringList{"app", R"(a "quoted" $word \ `tick`)"}},
             Case{"app --name=%c --from %k 100%%", QStringList{"app", "--name=Web Browser", "--from", file, "100%"}},
             Case{"app %i %f %F %d %D %n %N %v %m", QStringList{"app"}},
             Case{R"(app "%f stays")", QStringList{"app", "%f stays"}},
             Case{"/usr/bin/flatpak run --command=firefox org.mozilla.firefox @@u %u @@",
                  QStringList{"/usr/bin/flatpak", "run", "--command=firefox", "org.mozilla.firefox", "@@u", "@@"}},
             // what a shell would interpret must be quoted; we refuse instead of guessing
             Case{"sh -c echo;rm", std::nullopt},
             Case{"app $HOME", std::nullopt},
             Case{"app > out", std::nullopt},
             Case{R"(app "unterminated)", std::nullopt},
             Case{R"(app "joined"word)", std::nullopt},
             Case{"app %x", std::nullopt},
             Case{"app %", std::nullopt},
             Case{"", std::nullopt},
             Case{"%U", std::nullopt},
         }) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(DesktopExec::arguments(QString::fromUtf8(c.exec), name, file), c.expected);
    }
}

TEST(DesktopExecTest, LaunchRunsTheProgramWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // with a shell, the ';' would run a second command and create "second"
    const QString marker = dir.filePath(QStringLiteral("first;touch second"));
    ASSERT_TRUE(DesktopExec::launch(QStringLiteral("/usr/bin/touch \"%1\" %u").arg(marker), {}, {}));
    for (int i = 0; i < 100 && !QFileInfo::exists(marker); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("second"))));
    EXPECT_FALSE(DesktopExec::launch(QStringLiteral("/nonexistent/browser %u"), {}, {}));
}
