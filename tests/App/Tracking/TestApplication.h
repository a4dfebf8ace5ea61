#pragma once

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// Timers and queued calls need an application object; gtest_main does not make one.
namespace quillmark::test {
class CoreApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "quillmark-test";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

inline ::testing::Environment *const coreApplication =
    ::testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);
} // namespace quillmark::test
