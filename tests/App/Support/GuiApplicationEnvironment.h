#pragma once

#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

// Timers, queued calls and text rendering need an application object before the first test, and
// gtest_main makes none: including this header gives the test program an offscreen
// QGuiApplication first (testApplication() then returns it).
namespace quillmark::testsupport {
class GuiApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testGuiApplication(); }
};

inline ::testing::Environment *const guiApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);
} // namespace quillmark::testsupport
