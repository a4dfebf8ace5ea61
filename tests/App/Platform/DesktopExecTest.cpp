#include "App/Platform/DesktopEntries/DesktopExec.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    // a shell would run two commands here; an unquoted ';' is reserved, so the line is refused
    EXPECT_FALSE(DesktopExec::launch(QStringLiteral("/usr/bin/touch %1;/usr/bin/touch %2").arg(first, second), {}, {}));

    // quoted, the ';' is part of one argument; split and then handed to a shell, it would start
    // a second command that creates "second" in the working folder
    const QString marker = dir.filePath(QStringLiteral("done;touch second"));
    ASSERT_TRUE(DesktopExec::launch(QStringLiteral("/usr/bin/touch \"%1\" %u").arg(marker), {}, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
    // the refused line came first: had anything run it, it would have finished by now
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("second"))));

    EXPECT_FALSE(DesktopExec::launch(QStringLiteral("/nonexistent/browser %u"), {}, {}));
}
