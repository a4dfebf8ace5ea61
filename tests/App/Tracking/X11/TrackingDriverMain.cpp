// Runs the real focus stack as the application would, for tests and measurements:
//   quillmark-tracking-driver [--heartbeat-seconds S] [--idle-threshold S] [--idle-poll S]
//                             [--read-browser ID]...
// Prints "tracking" once recording runs; ends on SIGTERM, SIGINT or SIGHUP, closing the open
// interval at the moment of the signal. Exits 2 when the stack cannot be built (another tracker
// runs, the database cannot be opened) and 3 when the front window cannot be seen.
// --read-browser gives the user's consent to read that browser (a desktop-file ID) before the
// stack is built, so its tab is read over the accessibility bus as the application reads it.
#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/AtSpiBrowserAccessibility.h"
#include "App/Platform/Session/SessionBusInstance.h"
#include "App/Platform/Session/TerminationSignals.h"
#include "App/Platform/X11/X11RunningApplications.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "App/Tracking/BrowserTabPoller.h"
#include "App/Tracking/FocusStack.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

using namespace quillmark;

namespace {

/** Consent is given on the command line; nothing is ever asked. */
class NoPrompt : public AccessibilityConsentPrompt
{
public:
    void ask(const Question &, std::function<void(bool)> answer) override { answer(false); }
};

/** What the application's composition root builds for reading browsers. */
struct BrowserReading {
    explicit BrowserReading(const QStringList &browsers)
    {
        for (const QString &id : browsers)
            consents.setConsent(id, BrowserConsentStore::Consent::granted);
    }

    QSettings settings{QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                           .filePath(QStringLiteral("Quillmark/tracking-driver.ini")),
                       QSettings::IniFormat};
    BrowserConsentStore consents{settings};
    AccessibilityBus bus;
    X11RunningApplications running;
    AtSpiBrowserAccessibility accessibility{bus, running};
    NoPrompt prompt;
    AutomationPermission permission{consents, accessibility, prompt};
};

} // namespace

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
    const QCommandLineOption readBrowser(QStringLiteral("read-browser"),
                                         QStringLiteral("Read this browser's tab (consent given)."),
                                         QStringLiteral("desktop-file ID"));
    parser.addOptions({heartbeat, idleThreshold, idlePoll, readBrowser});
    parser.process(app);

    FocusStackOptions options;
    options.heartbeatSeconds = parser.value(heartbeat).toDouble();
    options.idleThresholdSeconds = parser.value(idleThreshold).toDouble();
    options.idlePollSeconds = parser.value(idlePoll).toDouble();
    std::unique_ptr<BrowserReading> browsers;
    if (parser.isSet(readBrowser)) {
        browsers = std::make_unique<BrowserReading>(parser.values(readBrowser));
        options.makeTabPoller = [reading = browsers.get()] {
            return BrowserTabPoller::create(reading->bus, reading->permission);
        };
    }
    // As the application: its session-bus name is where GNOME's focus extension reports.
    SessionBusInstance instance(QString{});
    instance.claim();
    SharedFocusStack focusStack;
    setFocusStackOptions(options);

    TerminationSignals termination;
    TrackingEngine *engine = sharedTrackingEngine();
    if (!engine) {
        std::fprintf(stderr, "quillmark-tracking-driver: %s\n", qPrintable(focusStackError().value_or(QStringLiteral("unknown"))));
        return 2;
    }
    QObject::connect(&termination, &TerminationSignals::received, engine,
                     [engine](int, double secondsAgo) { engine->stop(engine->database().now() - secondsAgo); });

    engine->start();
    if (!engine->isRunning()) {
        std::fprintf(stderr, "quillmark-tracking-driver: %s\n", qPrintable(engine->unavailableReason()));
        return 3;
    }
    std::printf("tracking\n");
    std::fflush(stdout);
    return app.exec();
}
