// quillmark-screens --out <folder> [--ratio 1|1.25|2 | --small] [--only <name>]... [--list]
// Renders every registered screen (or those that --only names) offscreen with the software renderer and a pinned font over a
// freshly generated demo database, then every hostile screen over the hostile history, and saves
// <name>.png (<name>@2x.png at ratio 2, <name>@1.25x.png at 1.25, where drawn edges fall between
// device pixels) in the folder. The screen is 1920 × 1200 logical pixels;
// --small renders on a 1280 × 800 screen at 150 % instead (<name>@small.png), as a small laptop
// with large text has it. A window, or the island, that leaves the screen's available area is
// printed as "screen: <screen>: ..." and makes the program fail.
// Each rendered window's layout is audited: every fault that the allow-list does not excuse is
// printed as "layout: <screen>: <rule>: <items>" and makes the program fail. At ratio 1 its
// accessibility tree and keyboard focus are audited too, printed as "a11y: <screen>: <rule>: <items>"
// (AccessibilityAllowList.cpp excuses some). So does every QML warning logged while a screen is
// open or closed, printed as "qml: <screen>: <warning>", and so does a screen that does not draw
// the text of its state, printed as "state: <screen>: <text>".

#include "App/Shared/Windows/QmlEngineSetup.h"
#include "tests/App/Support/OffscreenScreen.h"
#include "tests/App/Support/QmlWarnings.h"
#include "tests/Screens/AccessibilityAllowList.h"
#include "tests/Screens/AccessibilityAudit.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Demo/HostileHistory.h"
#include "tests/Screens/HostileScreens.h"
#include "tests/Screens/LayoutAllowList.h"
#include "tests/Screens/LayoutAudit.h"
#include "tests/Screens/QmlWindow.h"
#include "tests/Screens/ScreenRegistry.h"

#include "FocusKit/Facade/AppDatabase.h"

#include <QByteArrayList>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <exception>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

using namespace quillmark;

namespace {

struct Options {
    QString out;
    QByteArray ratio = "1";
    QStringList only;
    bool list = false;
    bool small = false;
};

std::optional<Options> parse(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--out" && hasValue)
            options.out = QString::fromLocal8Bit(argv[++i]);
        else if (argument == "--ratio" && hasValue && QByteArrayList{"1", "1.25", "2"}.contains(argv[i + 1]))
            options.ratio = argv[++i];
        else if (argument == "--only" && hasValue)
            options.only.append(QString::fromLocal8Bit(argv[++i]));
        else if (argument == "--list")
            options.list = true;
        else if (argument == "--small")
            options.small = true;
        else
            return std::nullopt;
    }
    if (options.out.isEmpty() && !options.list)
        return std::nullopt;
    return options;
}

/** DejaVu Sans from the Debian package, so every machine draws the same glyphs. */
bool pinFont()
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const int regular = QFontDatabase::addApplicationFont(folder + QStringLiteral("DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(folder + QStringLiteral("DejaVuSans-Bold.ttf"));
    if (regular < 0)
        return false;
    QFont font(QFontDatabase::applicationFontFamilies(regular).value(0));
    font.setPointSizeF(10);
    QGuiApplication::setFont(font);
    return true;
}

/** Prints each of the window's faults that the allow-lists do not excuse, as
    "<kind>: <screen>: <rule>: <items>"; returns how many. */
template <typename Fault>
int reportFaults(const char *kind, const screens::Screen &screen, const std::vector<Fault> &faults)
{
    int reported = 0;
    for (const Fault &fault : faults) {
        if (screens::isAllowed(screen.name, fault))
            continue;
        std::printf("%s: %s: %s\n", kind, screen.name, qPrintable(fault.text()));
        ++reported;
    }
    return reported;
}

/** Prints the QML warnings logged since the last screen, closing its window included; returns
    how many. */
int reportQmlWarnings(const screens::Screen &screen)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList warnings = testsupport::takeQmlWarnings();
    for (const QString &warning : warnings)
        std::printf("qml: %s: %s\n", screen.name, qPrintable(warning));
    return int(warnings.size());
}

/** Prints where the window, or the island in it, leaves the screen's available area (the island
    hangs from the screen's top edge, over a top panel); returns whether nothing does. */
bool staysOnScreen(const screens::Screen &screen, QQuickWindow &window)
{
    const QScreen *shownOn = window.screen();
    if (!shownOn || screens::isDrawnWhole(window))
        return true;
    const QRect available = shownOn->availableGeometry();
    QRectF shown = window.geometry();
    QRectF allowed = available;
    if (const auto *island = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("island"))) {
        shown = island->mapRectToScene(island->boundingRect()).translated(window.position());
        allowed.setTop(shownOn->geometry().top());
    }
    if (allowed.contains(shown))
        return true;
    std::printf("screen: %s: leaves the available area: %g,%g %gx%g outside %d,%d %dx%d\n", screen.name, shown.x(),
                shown.y(), shown.width(), shown.height(), available.x(), available.y(), available.width(),
                available.height());
    return false;
}

/** Whether a QML Timer of the window is still to fire once: a view that such a timer settles
    (a scroll bar that shows once an overflow has held) is not yet as the user sees it. */
bool hasTimerToFire(const QQuickWindow &window)
{
    QList<QObject *> objects = window.findChildren<QObject *>();
    objects += window.contentItem()->findChildren<QObject *>();
    return std::any_of(objects.cbegin(), objects.cend(), [](const QObject *object) {
        return object->inherits("QQmlTimer") && object->property("running").toBool()
            && !object->property("repeat").toBool();
    });
}

/** Renders and saves the screen, then audits its layout and, at ratio 1, its accessibility; false
    when it could not be rendered or an audit found a fault. */
bool render(const screens::Screen &screen, screens::ScreenContext &context, const Options &options)
{
    const auto failed = [&] {
        std::fprintf(stderr, "quillmark-screens: %s was not rendered\n", screen.name);
        return false;
    };
    std::unique_ptr<QuickWindowHandle> handle = screen.open(context);
    if (!handle)
        return failed();
    QQuickWindow &window = handle->window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !screens::waitForLaterParts(window))
        return failed();
    // Lay the window out, then let the timers that settle a view after its layout run.
    (void)window.grabWindow();
    if (!QTest::qWaitFor([&] { return !hasTimerToFire(window); }))
        return failed();
    const QImage image = window.grabWindow();
    const QString suffix = options.small          ? QStringLiteral("@small.png")
                           : options.ratio == "1" ? QStringLiteral(".png")
                                                  : u'@' + QString::fromLatin1(options.ratio) + QStringLiteral("x.png");
    const QString path = QDir(options.out).filePath(QString::fromUtf8(screen.name) + suffix);
    if (image.isNull() || !image.save(path))
        return failed();
    std::printf("%s\n", qPrintable(path));
    const bool laidOut = reportFaults("layout", screen, screens::auditLayout(window)) == 0
        && reportFaults("layout", screen, screens::auditSeams(window, image)) == 0;
    const bool onScreen = staysOnScreen(screen, window);
    // the accessibility tree and the focus do not depend on the ratio
    const bool accessible = options.ratio != "1" || options.small || reportFaults("a11y", screen, screens::auditAccessibility(window)) == 0;
    const bool inState = !screen.shows || screens::showsText(window, QString::fromUtf8(screen.shows));
    if (!inState)
        std::printf("state: %s: \"%s\" is not shown\n", screen.name, screen.shows);
    handle.reset();
    return laidOut && onScreen && accessible && inState && reportQmlWarnings(screen) == 0;
}

/** Renders every screen that `only` names (all when empty) over the context; returns how many
    failed. */
int renderAll(const std::vector<screens::Screen> &all, screens::ScreenContext &context, const Options &options)
{
    int failures = 0;
    for (const screens::Screen &screen : all) {
        if (!options.only.isEmpty() && !options.only.contains(QLatin1String(screen.name)))
            continue;
        if (!render(screen, context, options))
            ++failures;
    }
    return failures;
}

std::vector<screens::Screen> hostileScreenList()
{
    std::vector<screens::Screen> all;
    for (const screens::HostileScreen &hostile : screens::hostileScreens())
        all.push_back(hostile.screen);
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs("usage: quillmark-screens --out <folder> [--ratio 1|1.25|2 | --small] [--only <name>]... [--list]\n", stderr);
        return 2;
    }
    if (options->list) {
        for (const screens::Screen &screen : screens::registeredScreens())
            std::printf("%s\n", screen.name);
        for (const screens::Screen &screen : hostileScreenList())
            std::printf("%s\n", screen.name);
        return 0;
    }

    const QByteArray ratio = options->small ? QByteArray("1.5") : options->ratio;
    const QSize pixels = options->small ? QSize(1280, 800) : testsupport::desktopPixels * ratio.toDouble();
    qputenv("QT_QPA_PLATFORM", testsupport::offscreenPlatform(pixels));
    qputenv("QT_SCALE_FACTOR", ratio);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    // Runs side by side (the tests render the screens in parts at once) must not share the
    // throw-away data files that some screens make under the temporary folder.
    QDir().mkpath(home.filePath(QStringLiteral("tmp")));
    qputenv("TMPDIR", home.filePath(QStringLiteral("tmp")).toLocal8Bit());
    // Views that read the system's zone (the session report) show the demo's times like the rest.
    qputenv("TZ", demo::demoCalendar().timeZone.id());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    testsupport::recordQmlWarnings();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillmark"));
    if (!pinFont()) {
        std::fputs("quillmark-screens: DejaVu Sans is missing (fonts-dejavu-core)\n", stderr);
        return 1;
    }
    QDir().mkpath(options->out);

    try {
        const double now = demo::demoNow();
        QQmlEngine engine;
        prepareQmlEngine(engine);
        int failures = 0;
        {
            const focuskit::DatabaseLocation location = focuskit::DatabaseLocation::production();
            demo::writeDemoDatabase(location);
            focuskit::AppDatabase database(location, [now] { return now; });
            screens::ScreenContext context(engine, database, demo::demoCalendar());
            failures += renderAll(screens::registeredScreens(), context, *options);
        }
        // Names whose images point nowhere: the views draw them as text and fetch nothing.
        const QStringList images{QStringLiteral("http://127.0.0.1:9/x.png"),
                                 QStringLiteral("file:///nonexistent/x.png")};
        focuskit::AppDatabase hostile(focuskit::DatabaseLocation::development(), [now] { return now; });
        demo::writeHostileHistory(hostile, now, demo::demoCalendar(), images);
        screens::ScreenContext context(engine, hostile, demo::demoCalendar(), screens::hostileOutsideNames(images));
        failures += renderAll(hostileScreenList(), context, *options);
        return failures == 0 ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quillmark-screens: %s\n", error.what());
        return 1;
    }
}
