# Application tests, one executable per folder, mirroring App/. Labels: unit (no display), x11
# (Xvfb + openbox), dbus (private buses), browser (real browsers under Xvfb), ui (Qt Quick
# offscreen), wayland (headless compositors), orca (the real screen reader's speech). A folder's
# tests that need more than unit live in a subfolder named after the need (tests/App/Platform/X11
# tests App/Platform classes on a real display).

# Shared harness for App tests (tests/App/Support): a private Xvfb + openbox display, private
# dbus-daemon buses, python3-dbusmock services, windows of another process with a chosen
# WM_CLASS. Link QuillmarkAppTestSupport to use it; it brings Qt Test (QSignalSpy, qWaitFor).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TEST_XCB REQUIRED IMPORTED_TARGET xcb)

add_executable(quillmark-test-window App/Support/TestWindowMain.cpp)
target_link_libraries(quillmark-test-window PRIVATE PkgConfig::TEST_XCB)
# A Qt application's window, native on Wayland with QT_QPA_PLATFORM=wayland (qt6-wayland).
add_executable(quillmark-test-qt-window App/Support/TestQtWindowMain.cpp)
target_link_libraries(quillmark-test-qt-window PRIVATE Qt6::Gui)
# A real Qt Quick application, for front-window sources that hear Qt's accessibility.
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick)
add_executable(quillmark-test-quick-window App/Support/TestQuickWindowMain.cpp)
target_link_libraries(quillmark-test-quick-window PRIVATE Qt6::Quick)

add_library(QuillmarkAppTestSupport STATIC
    App/Support/AppIdentityPrinter.h
    App/Support/CapturedLog.h App/Support/CapturedLog.cpp
    App/Support/ChildProcess.h App/Support/ChildProcess.cpp
    App/Support/DBusMock.h App/Support/DBusMock.cpp
    App/Support/GuiApplicationEnvironment.h
    App/Support/LaterParts.h
    App/Support/QmlWarnings.h App/Support/QmlWarnings.cpp
    App/Support/LoopbackHttpsServer.h App/Support/LoopbackHttpsServer.cpp
    App/Support/OffscreenScreen.h App/Support/OffscreenScreen.cpp
    App/Support/OrcaScreenReader.h App/Support/OrcaScreenReader.cpp
    App/Support/ScopedEnvironment.h App/Support/ScopedEnvironment.cpp
    App/Support/TestApplication.h App/Support/TestApplication.cpp
    App/Support/TestBus.h App/Support/TestBus.cpp
    App/Support/TestDisplay.h App/Support/TestDisplay.cpp
    App/Support/TestWindow.h App/Support/TestWindow.cpp
    App/Support/RestingRect.h
    App/Support/Waits.h
)
target_include_directories(QuillmarkAppTestSupport PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(QuillmarkAppTestSupport PUBLIC Qt6::Core Qt6::DBus Qt6::Network Qt6::Test PRIVATE Qt6::Gui PkgConfig::TEST_XCB)
target_compile_definitions(QuillmarkAppTestSupport PRIVATE
    QUILLMARK_TEST_WINDOW="$<TARGET_FILE:quillmark-test-window>"
    QUILLMARK_ORCA_LAUNCHER="${CMAKE_CURRENT_SOURCE_DIR}/App/Support/OrcaLauncher.py")
add_dependencies(QuillmarkAppTestSupport quillmark-test-window)
# Support: the harness's record of QML warnings, which fails every ui test that logs one (unit)
quillmark_add_test_folder(App/Support LABEL unit LIBS QuillmarkAppTestSupport)

# Qt Quick in ui tests (tests/App/Support/TestQuick.h): the offscreen engine over the app's module.
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick)
add_library(QuillmarkQuickTestSupport STATIC
    App/Support/KeyboardWalk.h App/Support/KeyboardWalk.cpp
    App/Support/TestQuick.h App/Support/TestQuick.cpp)
target_link_libraries(QuillmarkQuickTestSupport
    PUBLIC QuillmarkApp QuillmarkAppplugin QuillmarkAppTestSupport Qt6::Quick GTest::gtest)

# Test doubles of the platform and tracking interfaces, for unit tests and benchmarks only.
add_library(QuillmarkAppFakes STATIC
    App/Fakes/FakeAccessibilityConsentPrompt.h
    App/Fakes/FakeBrowserAccessibility.h
    App/Fakes/FakeFrontmostAppMonitor.h
    App/Fakes/FakeHttpsTransport.h
    App/Fakes/FakeInputIdleSource.h
    App/Fakes/FakeIslandWindow.h
    App/Fakes/FakeMotionPreference.h
    App/Fakes/FakeIslandHost.h
    App/Fakes/FakeNotificationPermission.h
    App/Fakes/FakeNotificationSink.h
    App/Fakes/FakeRunningApplications.h
    App/Fakes/FakeSessionStateMonitor.h
    App/Fakes/FakeTabPoller.h
    App/Fakes/FakeTabUrlSource.h
    App/Fakes/FakeWindowFactory.h
    App/Fakes/SilentActivitySource.h
)
target_link_libraries(QuillmarkAppFakes PUBLIC QuillmarkApp)

# Platform: desktop entries and resolution, autostart, launching, the HTTPS transport (unit); front
# app, idle and the island's window on Xvfb + openbox (x11); logind, screen saver, notifications and
# the portal's Reduce Motion on private buses (dbus)
quillmark_add_test_folder(App/Platform LABEL unit LIBS QuillmarkApp QuillmarkAppTestSupport)
quillmark_add_test_folder(App/Platform/X11 LABEL x11 LIBS QuillmarkApp QuillmarkAppTestSupport PkgConfig::TEST_XCB)
# window activation on the accessibility bus, from a Qt application that speaks it
target_compile_definitions(AppPlatformX11Tests PRIVATE
    QUILLMARK_TEST_QUICK_WINDOW="$<TARGET_FILE:quillmark-test-quick-window>")
add_dependencies(AppPlatformX11Tests quillmark-test-quick-window)
quillmark_add_test_folder(App/Platform/DBus LABEL dbus LIBS QuillmarkAppFakes QuillmarkAppTestSupport)

# Tracking: activity source, engine, browser catalogue and permissions with fake desktop services (unit)
quillmark_add_test_folder(App/Tracking LABEL unit LIBS QuillmarkAppFakes QuillmarkAppTestSupport)
# Tracking: the real focus stack in a driver process under Xvfb + openbox and private buses (x11)
add_executable(quillmark-tracking-driver App/Tracking/X11/TrackingDriverMain.cpp)
target_link_libraries(quillmark-tracking-driver PRIVATE QuillmarkApp)
quillmark_add_test_folder(App/Tracking/X11 LABEL x11 LIBS QuillmarkApp QuillmarkAppTestSupport)
target_compile_definitions(AppTrackingX11Tests PRIVATE
    QUILLMARK_TRACKING_DRIVER="$<TARGET_FILE:quillmark-tracking-driver>")
add_dependencies(AppTrackingX11Tests quillmark-tracking-driver)
# Tracking in Wayland sessions under headless compositors (wayland)
add_subdirectory(App/Wayland)
# Tracking: tabs of real Chromium and Firefox ESR (browser)
quillmark_add_test_folder(App/Tracking/Browser LABEL browser TIMEOUT 600 LIBS QuillmarkAppFakes QuillmarkAppTestSupport)
target_link_libraries(AppTrackingBrowserTests PRIVATE Qt6::Network) # the test's local web server

# Shared: formatters, colours, fonts, website text, app catalog, website icons (unit)
quillmark_add_test_folder(App/Shared LABEL unit LIBS QuillmarkAppFakes QuillmarkAppTestSupport)

# Shell: settings, the focus, cargo and dashboard models, the data file's health, the coordinator
# with fake windows and island (unit)
quillmark_add_test_folder(App/Shell LABEL unit LIBS QuillmarkAppFakes QuillmarkAppTestSupport)
# GCC 12 sees the test's local clock handed to the engine but not the scope guard that takes it back
# before the clock goes out of scope: a false -Wdangling-pointer.
set_source_files_properties(App/Shell/FocusCoordinatorTest.cpp PROPERTIES COMPILE_OPTIONS -Wno-dangling-pointer)
# Main: the command line (unit)
quillmark_add_test_folder(App/Main LABEL unit LIBS QuillmarkAppFakes QuillmarkAppTestSupport)

# Island: geometry, layout, clock, outline and painters (unit)
quillmark_add_test_folder(App/Island LABEL unit LIBS QuillmarkAppFakes QuillmarkAppTestSupport)
# Island: the real host's QML view in its unmanaged window under Xvfb + openbox (x11)
quillmark_add_test_folder(App/Island/X11 LABEL x11 LIBS QuillmarkAppFakes QuillmarkAppplugin QuillmarkAppTestSupport)
# Island: its views offscreen over a real focus model (ui)
quillmark_add_test_folder(App/Island/Quick LABEL ui LIBS QuillmarkAppFakes QuillmarkQuickTestSupport QuillmarkAppTestSupport)

# Main: the installed desktop entry (unit)
add_test(NAME quillmark.desktop.validate
    COMMAND sh -c "rm -rf \"$1\" && cmake --install \"$2\" --prefix \"$1\" >/dev/null \
        && desktop-file-validate \"$1/share/applications/quillmark.desktop\" \
        && test -s \"$1/share/icons/hicolor/scalable/apps/quillmark.svg\" && test -x \"$1/bin/quillmark\""
        sh ${CMAKE_CURRENT_BINARY_DIR}/install-check ${CMAKE_BINARY_DIR})
set_tests_properties(quillmark.desktop.validate PROPERTIES LABELS unit)

# Shared views: symbols, timeline strip, activity icons, painted and in QML (ui)
quillmark_add_test_folder(App/Shared/Quick LABEL ui LIBS QuillmarkQuickTestSupport QuillmarkAppFakes)

# Screens: the layout audit on small windows, the screenshot program rendering and auditing every
# registered screen, and every window over hostile outside names (ui)
quillmark_add_test_folder(App/Screens LABEL ui TIMEOUT 600 LIBS QuillmarkScreenAudits QuillmarkScreens QuillmarkQuickTestSupport)
target_compile_definitions(AppScreensTests PRIVATE QUILLMARK_SCREENS="$<TARGET_FILE:quillmark-screens>")
add_dependencies(AppScreensTests quillmark-screens)

# Main views: the real window factory's windows and pages, rendered offscreen (ui)
quillmark_add_test_folder(App/Main/Quick LABEL ui LIBS QuillmarkQuickTestSupport)

# Goals and the session report: rules, models and painters (unit)
quillmark_add_test_folder(App/Goals LABEL unit LIBS QuillmarkApp QuillmarkAppTestSupport)
quillmark_add_test_folder(App/Session LABEL unit LIBS QuillmarkApp QuillmarkAppTestSupport)

# Ship: the cargo picture painted into images, and the daily cargo card's rules (unit, offscreen)
quillmark_add_test_folder(App/Ship LABEL unit LIBS QuillmarkApp QuillmarkAppTestSupport Qt6::Test)
# Ship: the daily cargo card over a real model, in both layouts (ui)
quillmark_add_test_folder(App/Ship/Quick LABEL ui LIBS QuillmarkQuickTestSupport Qt6::Test)

# Main: the real quillmark program under Xvfb + openbox with private buses (x11)
quillmark_add_test_folder(App/Main/X11 LABEL x11 LIBS QuillmarkApp QuillmarkAppTestSupport PkgConfig::TEST_XCB)
# libfaketime sets the program's wall clock while it runs (Debian's libfaketime package)
find_file(FAKETIME_LIBRARY libfaketime.so.1 PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/faketime /usr/lib/faketime
          NO_DEFAULT_PATH REQUIRED)
target_compile_definitions(AppMainX11Tests PRIVATE QUILLMARK_PROGRAM="$<TARGET_FILE:quillmark>"
                           FAKETIME_LIBRARY="${FAKETIME_LIBRARY}")
add_dependencies(AppMainX11Tests quillmark)
# Main: the real program driven by keys alone under Orca 43, judged by what Orca says (orca)
# each starts a desktop with Orca: counted as two of ctest's jobs, so that fewer run beside it
quillmark_add_test_folder(App/Main/Orca LABEL orca PROCESSORS 2 LIBS QuillmarkApp QuillmarkAppTestSupport)
target_compile_definitions(AppMainOrcaTests PRIVATE QUILLMARK_PROGRAM="$<TARGET_FILE:quillmark>"
                           QUILLMARK_TEST_QUICK_WINDOW="$<TARGET_FILE:quillmark-test-quick-window>")
add_dependencies(AppMainOrcaTests quillmark quillmark-test-quick-window)

# Goals and the session report: their views offscreen (ui); the goal sheets as dialogs under
# Xvfb + openbox (x11)
quillmark_add_test_folder(App/Goals/Quick LABEL ui LIBS QuillmarkQuickTestSupport)
quillmark_add_test_folder(App/Session/Quick LABEL ui LIBS QuillmarkQuickTestSupport)
quillmark_add_test_folder(App/Goals/X11 LABEL x11 LIBS QuillmarkApp QuillmarkAppplugin QuillmarkAppTestSupport PkgConfig::TEST_XCB)

# Settings: the panes' choices, the work apps, delete everything, the window's model (unit); the
# settings window rendered offscreen (ui)
quillmark_add_test_folder(App/Settings LABEL unit LIBS QuillmarkAppFakes QuillmarkAppTestSupport)
# the delete as the application runs it, in a process the tests kill halfway
add_executable(quillmark-erase-driver App/Settings/EraseDriverMain.cpp)
target_link_libraries(quillmark-erase-driver PRIVATE QuillmarkAppFakes QuillmarkAppTestSupport QuillmarkTestSupport)
target_compile_definitions(AppSettingsTests PRIVATE QUILLMARK_ERASE_DRIVER="$<TARGET_FILE:quillmark-erase-driver>")
add_dependencies(AppSettingsTests quillmark-erase-driver)
quillmark_add_test_folder(App/Settings/Quick LABEL ui LIBS QuillmarkAppFakes QuillmarkQuickTestSupport)
# Onboarding: the flow, its rules, practice values and painters (unit)
quillmark_add_test_folder(App/Onboarding LABEL unit LIBS QuillmarkAppFakes QuillmarkAppTestSupport)
# Onboarding: its views and the browser rows offscreen over real models (ui)
quillmark_add_test_folder(App/Onboarding/Quick LABEL ui LIBS QuillmarkQuickTestSupport QuillmarkAppFakes)
# Onboarding: the real window on Xvfb + openbox, coming back to it from another window (x11)
quillmark_add_test_folder(App/Onboarding/X11 LABEL x11 LIBS QuillmarkAppFakes QuillmarkAppplugin QuillmarkAppTestSupport)
# Dashboard: the presenter, its texts and lists over an in-memory database (unit)
quillmark_add_test_folder(App/Dashboard LABEL unit LIBS QuillmarkApp QuillmarkAppTestSupport)
# Dashboard: both windows' pages offscreen over a real model (ui)
quillmark_add_test_folder(App/Dashboard/Quick LABEL ui LIBS QuillmarkQuickTestSupport)
# Dashboard cards: texts, geometry, list models and painters (unit)
quillmark_add_test_folder(App/Dashboard/Cards LABEL unit LIBS QuillmarkApp QuillmarkAppTestSupport)
# Dashboard cards: each card offscreen over its own model (ui)
quillmark_add_test_folder(App/Dashboard/Cards/Quick LABEL ui LIBS QuillmarkQuickTestSupport)
# Dashboard: reloads on activation and Ctrl+R in the real windows under Xvfb + openbox (x11)
quillmark_add_test_folder(App/Dashboard/X11 LABEL x11 LIBS QuillmarkApp QuillmarkAppplugin QuillmarkAppTestSupport)
# Planner: the planner's rules, the work picker and the planner over a real focus model (unit)
quillmark_add_test_folder(App/Planner LABEL unit LIBS QuillmarkApp QuillmarkAppTestSupport)
# Planner: the planner and the work picker rendered offscreen (ui)
quillmark_add_test_folder(App/Planner/Quick LABEL ui LIBS QuillmarkQuickTestSupport QuillmarkAppTestSupport)
