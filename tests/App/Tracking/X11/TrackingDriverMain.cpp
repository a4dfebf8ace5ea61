// Runs the real focus stack as the application would, for tests and measurements:
//   quillmark-tracking-driver [--heartbeat-seconds S] [--idle-threshold S] [--idle-poll S]
// Prints "tracking" once recording runs; ends on SIGTERM, SIGINT or SIGHUP, closing the open
// interval at the moment of the signal. Exits 2 when the stack cannot be built (another tracker
// runs, the database cannot be opened) and 3 when the front window cannot be seen.
#include "App/Platform/TerminationSignals.h"
#include "App/Tracking/FocusStack.h"
#include "App/Tracking/TrackingEngine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace quillmark;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption heartbeat(QStringLiteral("heartbeat-seconds"), QStringLiteral("Heartbeat period."),
                                       QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption idleThreshold(QStringLiteral("idle-threshold"), QStringLiteral("Idle after."),
                                           QStringLiteral("seconds"), QStringLiteral("120"));
    const QCommandLineOption idlePoll(QStringLiteral("idle-poll"), QStringLiteral("Idle poll period."),
                                      QStringLiteral("seconds"), QStringLiteral("5"));
    parser.addOptions({heartbeat, idleThreshold, idlePoll});
    parser.process(app);

    FocusStackOptions options;
    options.heartbeatSeconds = parser.value(heartbeat).toDouble();
    options.idleThresholdSeconds = parser.value(idleThreshold).toDouble();
    options.idlePollSeconds = parser.value(idlePoll).toDouble();
    SharedFocusStack focusStack;
    setFocusStackOptions(options);

    TerminationSignals termination;
    TrackingEngine *engine = sharedTrackingEngine();
    if (!engine) {
        std::fprintf(stderr, "quillmark-tracking-driver: %s\n", qPrintable(focusStackError().value_or(QStringLiteral("unknown"))));
        return 2;
    }
    QObject::connect(&termination, &TerminationSignals::received, engine,
                     [engine](int, double receivedAt) { engine->stop(receivedAt); });

    engine->start();
    if (!engine->isRunning()) {
        std::fprintf(stderr, "quillmark-tracking-driver: %s\n", qPrintable(engine->unavailableReason()));
        return 3;
    }
    std::printf("tracking\n");
    std::fflush(stdout);
    return app.exec();
}
