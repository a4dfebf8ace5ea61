#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Storage/Schema.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace focuskit;
using namespace focuskit::testing;

namespace {

QString readmeText()
{
    QFile file(QStringLiteral(QUILLMARK_SOURCE_DIR "/README.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/** The shell block of the README's section on recovering a damaged database, as a user copies it. */
QString recoveryBlock()
{
    const QString readme = readmeText();
    const qsizetype section = readme.indexOf(QStringLiteral("### Recovering a damaged database"));
    if (section < 0)
        return {};
    const QRegularExpression block(QStringLiteral("```sh\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption);
    return block.match(readme, section).captured(1);
}

void damagePage(const QString &path, qint64 page)
{
    constexpr qint64 pageSize = 4096;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    file.write(QByteArray(pageSize, '\x5a'));
}

} // namespace

TEST(ReadmeRecoveryTest, TheRecoveryStepsStampTheSchemasApplicationId)
{
    const QRegularExpressionMatch stamp =
        QRegularExpression(QStringLiteral("PRAGMA application_id = (\\d+)")).match(recoveryBlock());
    ASSERT_TRUE(stamp.hasMatch()) << "the README's recovery block sets no application id";
    EXPECT_EQ(stamp.captured(1).toLongLong(), Schema::applicationId);
}

// The README's steps, run as they stand with the Debian sqlite3 shell, on a file whose interval table
// lost a page: the copy opens in Quillmark and keeps the sessions.
TEST(ReadmeRecoveryTest, TheRecoveryStepsGiveACopyQuillmarkOpensWithItsSessions)
{
    TemporaryHome home;
    qputenv("XDG_DATA_HOME", home.path("home/.local/share").toUtf8()); // where the README's `cd` goes
    const QString folder = home.path("home/.local/share/Quillmark");
    const QString path = folder + QStringLiteral("/quillmark.sqlite");

    qint64 intervalPage = 0;
    {
        AppDatabase database(DatabaseLocation::production());
        database.saveGoal(makeGoal(QStringLiteral("G")));
        for (int i = 0; i < 3; ++i)
            database.insertSession(endedSession(QStringLiteral("S%1").arg(i), QStringLiteral("G"), 5000 + i * 3600,
                                                6000 + i * 3600));
        database.write([](Connection &db) {
            for (int i = 0; i < 2000; ++i)
                db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state, bundle_id) "
                                          "VALUES (?, ?, 'active', 'org.example.editor')"),
                           {double(i), double(i + 1)});
        });
        intervalPage = database.read([](Connection &db) {
            return db.scalar(QStringLiteral("SELECT max(pageno) FROM dbstat WHERE name = 'activity_interval'")).toLongLong();
        });
    }
    damagePage(path, intervalPage);

    const QString block = recoveryBlock();
    ASSERT_FALSE(block.isEmpty());
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), block});
    ASSERT_TRUE(shell.waitForFinished(60000));
    const QString output = QString::fromUtf8(shell.readAll());
    EXPECT_TRUE(output.split(QLatin1Char('\n')).contains(QStringLiteral("ok"))) << output.toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/damaged.sqlite")));

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    AppDatabase recovered(DatabaseLocation::production());
    EXPECT_EQ(recovered.recentSessions(10).size(), 3u);
    EXPECT_GT(recovered.read([](Connection &db) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM activity_interval")).toLongLong();
    }),
              1000);
}
