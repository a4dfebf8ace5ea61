#pragma once

#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

// Text rendering needs a QGuiApplication before the first test; gtest_main makes none.
namespace quillmark::test {
class GuiApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::testGuiApplication(); }
};

inline ::testing::Environment *const guiApplication =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);
} // namespace quillmark::test
