#include "App/Onboarding/OnboardingFlowModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Shared/Windows/QmlEngineSetup.h"
#include "tests/App/Onboarding/OnboardingRig.h"
#include "tests/App/Support/IslandDesktop.h"
#include "tests/App/Support/Waits.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

namespace quillmark {
namespace {

constexpr int waitMs = 10000;

/** The real onboarding window on a private display with openbox. */
class OnboardingActivationTest : public testsupport::IslandDesktop
{
protected:
    void SetUp() override
    {
        IslandDesktop::SetUp();
        m_rig = std::make_unique<test::OnboardingRig>();
        m_engine = std::make_unique<QQmlEngine>();
        prepareQmlEngine(*m_engine);
        m_factory = std::make_unique<QuickWindowFactory>(*m_engine, focuskit::systemNow);
    }

    void TearDown() override
    {
        m_window.reset();
        m_factory.reset();
        m_engine.reset();
        m_rig.reset();
        IslandDesktop::TearDown();
    }

    bool activate(QWindow &window)
    {
        return m_display.activate(QString::number(window.winId()));
    }

    std::unique_ptr<test::OnboardingRig> m_rig;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QuickWindowFactory> m_factory;
    std::unique_ptr<QuickWindowHandle> m_window;
};

TEST_F(OnboardingActivationTest, ComingBackFromAnotherWindowReadsThePermissionsAgain)
{
    m_window = m_factory->openOnboarding(m_rig->focus, m_rig->permissions(), {});
    ASSERT_TRUE(m_window);
    QQuickWindow &onboarding = m_window->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding, waitMs));
    ASSERT_TRUE(activate(onboarding));
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, waitMs));
    EXPECT_TRUE(m_rig->permissions().browsers().isEmpty());

    testsupport::TestWindow other;
    ASSERT_TRUE(other.open(QStringLiteral("Other")));
    ASSERT_TRUE(IslandDesktop::activate(other));
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, waitMs));

    // installed while the user was away: seen once they come back
    m_rig->installBrowser(QStringLiteral("chromium"), "Chromium");
    EXPECT_TRUE(testsupport::holdsFor([this] { return m_rig->permissions().browsers().isEmpty(); }, 100));
    ASSERT_TRUE(activate(onboarding));
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_rig->permissions().browsers().size() == 1; }, waitMs));
}

} // namespace
} // namespace quillmark
