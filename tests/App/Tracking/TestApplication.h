#pragma once

#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

// Timers and queued calls need an application object before the first test; gtest_main makes none.
namespace quillmark::test {
class CoreApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::testApplication(); }
};

inline ::testing::Environment *const coreApplication =
    ::testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);
} // namespace quillmark::test
