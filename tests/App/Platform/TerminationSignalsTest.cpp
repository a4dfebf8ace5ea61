#include "App/Platform/Session/TerminationSignals.h"

#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <csignal>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {
void previousHandler(int) {}
}

TEST(TerminationSignalsTest, EachSignalEndsTheEventLoopOnce)
{
    QCoreApplication &application = testApplication();
    struct sigaction previous = {};
    previous.sa_handler = previousHandler;
    sigaction(SIGHUP, &previous, nullptr);

    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        TerminationSignals termination;
        QSignalSpy spy(&termination, &TerminationSignals::received);
        QTimer::singleShot(0, [signalNumber] {
            raise(signalNumber);
            raise(signalNumber); // a second signal while quitting is not a second quit
        });
        // Without the handler the process would die here; with it, exec() returns. The guard
        // ends a loop that the signal failed to end.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&application] { application.exit(1); });
        guard.start(10000);
        EXPECT_EQ(application.exec(), 0) << "the signal did not end the event loop";
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), signalNumber);
        const double secondsAgo = spy.at(0).at(1).toDouble();
        EXPECT_GE(secondsAgo, 0.0);
        EXPECT_LT(secondsAgo, 10.0) << "not a time since the signal";
    }

    struct sigaction restored = {};
    sigaction(SIGHUP, nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, &previousHandler) << "the handler from before was not put back";
}
