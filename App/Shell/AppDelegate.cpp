#include "App/Shell/AppDelegate.h"

#include "App/Platform/TerminationSignals.h"
#include "App/Tracking/FocusStack.h"
#include "App/Tracking/TrackingEngine.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace quillmark {

AppDelegate::AppDelegate(int &argc, char **argv, const CommandLine &commandLine)
    : m_application(std::make_unique<QGuiApplication>(argc, argv))
    , m_focusStack(std::make_unique<SharedFocusStack>())
{
    // The class part of WM_CLASS comes from the application name: "Quillmark", which the desktop
    // entry's StartupWMClass names, so docks group our windows under our icon.
    QGuiApplication::setApplicationName(QStringLiteral("Quillmark"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillmark"));
    // Quillmark lives in the background; closing its last window must not end tracking.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    m_engine = std::make_unique<QQmlEngine>();
    // Qt 6.4 does not search the module's resource prefix on its own.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

    FocusStackOptions options;
    if (commandLine.development)
        options.location = focuskit::DatabaseLocation::development();
    setFocusStackOptions(options);

    m_terminationSignals = new TerminationSignals(m_application.get());
    QObject::connect(m_terminationSignals, &TerminationSignals::received, m_application.get(),
                     [](int, double receivedAt) {
                         // Close the open interval at the signal's instant, not when the loop ends.
                         if (TrackingEngine *engine = sharedTrackingEngine())
                             engine->stop(receivedAt);
                     });
}

AppDelegate::~AppDelegate() = default;

int AppDelegate::run()
{
    return QGuiApplication::exec();
}

} // namespace quillmark
