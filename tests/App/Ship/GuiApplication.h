#pragma once

#include <QGuiApplication>

#include <gtest/gtest.h>

// Text rendering needs a QGuiApplication before the first test; gtest_main makes none. The
// offscreen platform keeps the tests off any display.
namespace quillmark::test {
class GuiApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QCoreApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quillmark-ship-tests";
        static char *argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
    }
};

inline ::testing::Environment *const guiApplication =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);
} // namespace quillmark::test
