#pragma once

#include "App/Island/QuickIslandHost.h"
#include "App/Platform/Session/DesktopSession.h"
#include "App/Shared/Windows/QmlEngineSetup.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeMotionPreference.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace quillmark::testsupport {

/**
 * The real island as the coordinator installs it, for a fixture that derives from this beside its
 * desktop: the QML view in its own window over a focus model on an in-memory database, the
 * coordinator's actions counted. Install it once the fixture's QGuiApplication is up and remove it
 * before that goes.
 */
class InstalledIsland
{
protected:
    /** When the island's view began to load: at install, as the host does alone, or before it,
        as the start does (install then finds the load under way, or done). */
    enum class ViewLoad { atInstall, underWay, done };

    /** Installs the island and waits until its view is shown. */
    ::testing::AssertionResult installIsland(DesktopSession::Kind session, ViewLoad viewLoad = ViewLoad::atInstall)
    {
        m_engine = std::make_unique<QQmlEngine>();
        prepareQmlEngine(*m_engine);
        if (viewLoad != ViewLoad::atInstall) {
            m_viewLoad = QuickIslandHost::startLoadingView(*m_engine);
            if (viewLoad == ViewLoad::done
                && !QTest::qWaitFor([this] { return !m_viewLoad->isLoading(); }, 10000))
                return ::testing::AssertionFailure() << "the view's load never ended";
            if (viewLoad == ViewLoad::underWay && !m_viewLoad->isLoading())
                return ::testing::AssertionFailure() << "the view's load ended before the island was installed";
        }
        m_database = std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::inMemory());
        m_settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("Quillmark.ini")));
        m_model = std::make_unique<FocusModel>(FocusModel::Dependencies{
            *m_database, *m_settings, [](const QString &) { return std::nullopt; }});
        m_cargo = std::make_unique<DailyShipModel>(*m_database);
        m_host = std::make_unique<QuickIslandHost>(*m_engine, session, nullptr, m_motion, QString());
        m_host->setPlannerSources(*m_settings, {});
        IslandHost::Actions actions;
        actions.onToggle = [this] { ++toggles; };
        actions.onEscape = [this] { ++escapes; };
        actions.onDismiss = [this] { ++dismissals; };
        m_host->install(*m_model, *m_cargo, actions);
        if (!m_host->view())
            return ::testing::AssertionFailure() << "the island has no view";
        if (!QTest::qWaitForWindowExposed(m_host->view()))
            return ::testing::AssertionFailure() << "the island's view was never shown";
        return ::testing::AssertionSuccess();
    }

    /** Takes the island and its models down; the database stays until the fixture goes. */
    void removeIsland()
    {
        m_host.reset();
        m_viewLoad.reset();
        m_cargo.reset();
        m_model.reset();
        m_engine.reset();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQmlComponent> m_viewLoad;
    std::unique_ptr<focuskit::AppDatabase> m_database;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FocusModel> m_model;
    std::unique_ptr<DailyShipModel> m_cargo;
    FakeMotionPreference m_motion;
    std::unique_ptr<QuickIslandHost> m_host;
    int toggles = 0;
    int escapes = 0;
    int dismissals = 0;
};

} // namespace quillmark::testsupport
