#pragma once

#include "App/Shell/CommandLine.h"

#include <memory>

class QGuiApplication;
class QQmlEngine;

namespace quillmark {

class SharedFocusStack;
class TerminationSignals;

/**
 * The composition root: the application object, the one QML engine and everything the launch
 * builds. Members go in the reverse order of building, so whatever holds the application's models
 * goes before the engine, the engine before the focus stack, and the focus stack (which stops
 * tracking as it goes) before the application object.
 */
class AppDelegate
{
public:
    AppDelegate(int &argc, char **argv, const CommandLine &commandLine);
    ~AppDelegate();
    AppDelegate(const AppDelegate &) = delete;
    AppDelegate &operator=(const AppDelegate &) = delete;

    /** Runs the launch sequence, then the event loop; the process's exit status. */
    int run();

private:
    std::unique_ptr<QGuiApplication> m_application;
    std::unique_ptr<SharedFocusStack> m_focusStack;
    std::unique_ptr<QQmlEngine> m_engine;
    TerminationSignals *m_terminationSignals = nullptr;
};

} // namespace quillmark
