#pragma once

// Builders and a fixture shared by the store and facade tests of this folder.

#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace focuskit::testing {

/** A stored value that decoding must refuse, and the one fault it holds. */
struct MalformedValue
{
    const char *what;
    QByteArray bytes;
};

/** Expects `decode` to throw DecodingError for every cut of `good` and for each malformed value. */
template<typename Decode>
void expectRefused(const QByteArray &good, std::initializer_list<MalformedValue> malformed, Decode decode)
{
    for (qsizetype length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(decode(good.left(length)), DecodingError);
    }
    for (const MalformedValue &value : malformed) {
        SCOPED_TRACE(value.what);
        EXPECT_THROW(decode(value.bytes), DecodingError);
    }
}

inline Goal makeGoal(const QString &id, qint64 sortOrder = 1, double createdAt = 1000,
                     GoalState state = GoalState::active)
{
    return Goal{id, QStringLiteral("Goal ") + id, QStringLiteral("#4CD676"), std::nullopt, std::nullopt,
                TargetUnit::seconds, std::nullopt, std::nullopt, state, sortOrder, createdAt, std::nullopt};
}

inline WorkTarget appTarget(const QString &id, const QString &goalId, const QString &bundleId, double addedAt = 1000)
{
    return WorkTarget{id, goalId, TargetKind::app, bundleId, std::nullopt, std::nullopt, addedAt};
}

inline WorkTarget siteTarget(const QString &id, const QString &goalId, const QString &host,
                             std::optional<QString> pathPrefix = std::nullopt, double addedAt = 1000)
{
    return WorkTarget{id, goalId, TargetKind::site, std::nullopt, host, std::move(pathPrefix), addedAt};
}

/** A running session as the planner builds it. */
inline Session makeSession(const QString &id, std::optional<QString> goalId, double startedAt = 5000,
                           qint64 plannedSeconds = 1500)
{
    return Session{id,          std::move(goalId), std::nullopt, startedAt,   std::nullopt,
                   plannedSeconds, true,           std::nullopt, SessionSource::manual, std::nullopt,
                   std::nullopt, std::nullopt,     std::nullopt, std::nullopt};
}

inline Session endedSession(const QString &id, std::optional<QString> goalId, double startedAt, double endedAt)
{
    Session session = makeSession(id, std::move(goalId), startedAt);
    session.endedAt = endedAt;
    session.endReason = SessionEndReason::completed;
    session.focusedSeconds = 0;
    session.driftSeconds = 0;
    session.idleSeconds = 0;
    session.interruptions = 0;
    session.longestFocusSeconds = 0;
    return session;
}

/** The ids of records, in order. */
template<typename T>
std::vector<QString> idsOf(const std::vector<T> &records)
{
    std::vector<QString> ids;
    for (const T &record : records)
        ids.push_back(record.id);
    return ids;
}

/** Points HOME, XDG_DATA_HOME and TMPDIR into a fresh temporary folder for its lifetime, so no
    test touches the user's real files. */
struct TemporaryHome
{
    QTemporaryDir dir;
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    QByteArray savedTmp = qgetenv("TMPDIR");

    TemporaryHome()
    {
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        qputenv("HOME", path("home").toUtf8());
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("TMPDIR", path("tmp").toUtf8());
    }
    ~TemporaryHome()
    {
        restore("HOME", savedHome);
        restore("XDG_DATA_HOME", savedDataHome);
        restore("TMPDIR", savedTmp);
    }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    [[nodiscard]] QString path(const char *relative) const { return dir.filePath(QString::fromUtf8(relative)); }

    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
};

/** An in-memory database, opened as the application opens one, with a clock the test sets. */
struct DatabaseTest : ::testing::Test
{
    double clockNow = 1'700'000'000.25;
    std::unique_ptr<AppDatabase> database =
        std::make_unique<AppDatabase>(DatabaseLocation::inMemory(), [this] { return clockNow; });

    qint64 count(const QString &sql, const QVariantList &arguments = {})
    {
        return database->read([&](Connection &db) { return db.scalar(sql, arguments).toLongLong(); });
    }
    qint64 rowsOf(const char *table)
    {
        return count(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table));
    }
};

/** The goal "G" with the finished sessions "S<from>" to "S<from + count - 1>", an hour apart. */
inline void addEndedSessions(AppDatabase &database, int from, int count)
{
    database.saveGoal(makeGoal(QStringLiteral("G")));
    for (int i = from; i < from + count; ++i)
        database.insertSession(endedSession(QStringLiteral("S%1").arg(i), QStringLiteral("G"), 5000 + i * 3600,
                                            6000 + i * 3600));
}

/** Closed one-second intervals of the app, starting at `from` seconds, in one write. */
inline void addIntervals(AppDatabase &database, int from, int count,
                         const QString &bundleId = QStringLiteral("org.example.editor"))
{
    database.write([&](Connection &db) {
        for (int i = from; i < from + count; ++i)
            db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state, bundle_id) "
                                      "VALUES (?, ?, 'active', ?)"),
                       {double(i), double(i + 1), bundleId});
    });
}

/** Runs `program`; true when it exits with 0 within 30 s. */
inline bool runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/** A tmpfs of `size` (mount's notation, "1m") at `folder`, made first, while it lives; `mounted` is
    false where the test may not mount (it needs root). */
struct TmpfsMount
{
    TmpfsMount(const QString &folder, const QString &size)
        : folder(folder)
        , mounted(QDir().mkpath(folder)
                  && runProgram(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                          QStringLiteral("size=%1,mode=0700").arg(size),
                                                          QStringLiteral("tmpfs"), folder}))
    {
    }
    ~TmpfsMount()
    {
        if (mounted)
            runProgram(QStringLiteral("umount"), {folder});
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    QString folder;
    bool mounted = false;
};

/** Runs `work` in a child process that then dies without closing anything, as a crash or a power
    cut leaves the files: what was committed may sit in the -wal only. */
inline void crashAfter(const std::function<void()> &work)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace focuskit::testing
