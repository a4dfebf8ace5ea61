#include "App/Platform/Session/SingleInstanceLock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using namespace quillmark;

TEST(SingleInstanceLockTest, SecondHolderIsToldWhoRuns)
{
    QTemporaryDir home;
    const QString path = home.filePath("quillmark.lock");

    std::optional<SingleInstanceLock> first(path);
    ASSERT_TRUE(first->tryLock()) << first->errorString().toStdString();
    const QFile::Permissions othersMay = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ((QFile::permissions(path) & othersMay).toInt(), 0) << "the lock file is the user's alone";

    {
        // flock() conflicts between two opens even inside one process, so this stands in for a
        // second copy of the program.
        SingleInstanceLock second(path);
        EXPECT_FALSE(second.tryLock());
        EXPECT_EQ(second.holderPid(), QCoreApplication::applicationPid());
        EXPECT_TRUE(second.errorString().contains(QString::number(QCoreApplication::applicationPid())))
            << second.errorString().toStdString();
    }

    // Another process, and one that dies without cleaning up: the kernel releases its lock.
    const pid_t child = fork();
    if (child == 0) {
        SingleInstanceLock inChild(path);
        _exit(inChild.tryLock() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child got the lock";

    first.reset();
    SingleInstanceLock next(path);
    EXPECT_TRUE(next.tryLock()) << "released when the holder went away: " << next.errorString().toStdString();
}

TEST(SingleInstanceLockTest, KilledHolderLeavesNoStaleLock)
{
    QTemporaryDir home;
    const QString path = home.filePath("quillmark.lock");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        SingleInstanceLock lock(path);
        const char answer = lock.tryLock() ? 'y' : 'n';
        [[maybe_unused]] auto written = write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    SingleInstanceLock whileHeld(path);
    EXPECT_FALSE(whileHeld.tryLock());
    EXPECT_EQ(whileHeld.holderPid(), qint64(child));

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    SingleInstanceLock after(path);
    EXPECT_TRUE(after.tryLock()) << after.errorString().toStdString();
    close(ready[0]);
    close(ready[1]);
}

TEST(SingleInstanceLockTest, MissingFolderIsReportedNotMade)
{
    QTemporaryDir home;
    SingleInstanceLock lock(home.filePath("Quillmark/quillmark.lock"));
    EXPECT_FALSE(lock.tryLock());
    EXPECT_TRUE(lock.errorString().contains(lock.filePath())) << lock.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(home.filePath("Quillmark"))) << "the data folder is made in one place only";
}
