#include "App/Platform/ProcessFactsCache.h"

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

class ProcessFactsCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { testApplication(); }

    /** A reader that counts its calls and names the executable `name`. */
    std::function<ProcessFacts()> reader(const QString &name)
    {
        return [this, name] {
            ++m_reads;
            return ProcessFacts{{}, name};
        };
    }

    static bool startSleeper(ChildProcess &process)
    {
        return process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    }

    int m_reads = 0;
};

} // namespace

TEST_F(ProcessFactsCacheTest, KeepsFactsUntilTheProcessEnds)
{
    ProcessFactsCache cache;
    ChildProcess process;
    ASSERT_TRUE(startSleeper(process));
    const qint64 pid = process.pid();

    EXPECT_EQ(cache.facts(pid, reader("first")).executable, QStringLiteral("first"));
    EXPECT_EQ(cache.facts(pid, reader("second")).executable, QStringLiteral("first"));
    EXPECT_EQ(m_reads, 1);

    // Once it has ended its PID may name another process: read afresh, and keep nothing for it.
    process.stop();
    EXPECT_EQ(cache.facts(pid, reader("third")).executable, QStringLiteral("third"));
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(ProcessFactsCacheTest, KeepsOnlyProcessesThatRun)
{
    ProcessFactsCache cache;
    ChildProcess ending, staying, next;
    ASSERT_TRUE(startSleeper(ending));
    ASSERT_TRUE(startSleeper(staying));
    (void)cache.facts(ending.pid(), reader("ending"));
    (void)cache.facts(staying.pid(), reader("staying"));
    ASSERT_EQ(cache.size(), 2u);

    ending.stop();
    ASSERT_TRUE(startSleeper(next));
    (void)cache.facts(next.pid(), reader("next"));
    EXPECT_EQ(cache.size(), 2u) << "keeping a new process forgets the ended one";
    EXPECT_EQ(cache.facts(staying.pid(), reader("again")).executable, QStringLiteral("staying"));

    // A PID that names no process is read every time.
    const int before = m_reads;
    (void)cache.facts(-1, reader("none"));
    (void)cache.facts(-1, reader("none"));
    EXPECT_EQ(m_reads, before + 2);
}
