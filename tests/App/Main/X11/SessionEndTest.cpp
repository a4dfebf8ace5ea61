#include "FocusKit/Base/Clock.h"
#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

using namespace focuskit;
using namespace quillmark::testsupport;

namespace {

/** quillmark recording while the test ends the desktop's session in one of the ways a logout does. */
class SessionEndTest : public QuillmarkProgram
{
protected:
    /** Starts recording, runs `logOut`, and checks that quillmark ended as on SIGTERM: exit 0, the
        open interval closed when the session ended, the log folded into the file. */
    void endsAsOnSigterm(const std::function<void()> &logOut)
    {
        storeSettings(true, true);
        ASSERT_TRUE(m_other.open(QStringLiteral("OtherEditor")));
        QProcess &quillmark = launch();
        ASSERT_TRUE(waitFor([&] { return !intervals().empty(); })) << quillmark.readAllStandardError().toStdString();

        const double loggedOutAt = systemNow();
        logOut();
        ASSERT_TRUE(exitsWith(quillmark, 0)) << quillmark.readAllStandardError().toStdString();
        const std::vector<ActivityInterval> recorded = intervals();
        ASSERT_FALSE(recorded.empty());
        ASSERT_TRUE(recorded.back().endedAt) << "closed now, not at the next start";
        EXPECT_NEAR(*recorded.back().endedAt, loggedOutAt, 3.0) << "not at the last heartbeat";
        EXPECT_FALSE(QFile(databasePath() + QStringLiteral("-wal")).size() > 0) << "the log is in the file";
    }
};

} // namespace

TEST_F(SessionEndTest, TheSessionBusGoingAwayEndsQuillmarkAsSigtermDoes)
{
    endsAsOnSigterm([this] { m_desktop.sessionBus.stop(); });
}

TEST_F(SessionEndTest, TheXServerGoingAwayEndsQuillmarkAsSigtermDoes)
{
    endsAsOnSigterm([this] { m_desktop.display.stop(); });
}
