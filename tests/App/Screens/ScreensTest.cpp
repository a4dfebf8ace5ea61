#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/** The screens are rendered in this many parts, one test each, so that no test renders them all:
    at a load of five times the cores, a screen at one ratio took up to 10 seconds. */
constexpr int parts = 16;

/** How long the program may take to render `screens` screens at one ratio, or only to list them. */
int renderBudgetMs(qsizetype screens)
{
    return int(30000 + 20000 * screens);
}

QString run(const QStringList &arguments, int timeoutMs, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(QUILLMARK_SCREENS), arguments);
    process.waitForFinished(timeoutMs);
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

/** Every screen's name, in the order they are rendered; empty when the program failed. */
QStringList screenNames()
{
    int exitCode = 0;
    const QStringList names = run({QStringLiteral("--list")}, renderBudgetMs(0), &exitCode).split(u'\n', Qt::SkipEmptyParts);
    return exitCode == 0 ? names : QStringList();
}

/** More than a handful of colours: a blank or single-colour render is a failure to draw. */
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class ScreensTest : public ::testing::TestWithParam<int>
{
};

} // namespace

// Part N takes every parts-th screen from the Nth on, so that screens of one window (often registered
// together) spread over the parts and a new screen lands in one of them.
TEST_P(ScreensTest, EveryScreenIsWrittenAtBothRatiosAndOnASmallScreenAndIsNotBlank)
{
    const QStringList all = screenNames();
    ASSERT_FALSE(all.isEmpty());
    QStringList names;
    QStringList only;
    for (qsizetype i = GetParam(); i < all.size(); i += parts) {
        names << all[i];
        only << QStringLiteral("--only") << all[i];
    }
    ASSERT_FALSE(names.isEmpty()) << "fewer screens than parts";

    QTemporaryDir out;
    // ratio 1 and 2 of the usual desktop, then a small laptop's screen at 150 %
    for (const QStringList &size : {QStringList{QStringLiteral("--ratio"), QStringLiteral("1")},
                                    QStringList{QStringLiteral("--ratio"), QStringLiteral("2")},
                                    QStringList{QStringLiteral("--small")}}) {
        const std::string named = size.join(u' ').toStdString();
        int exitCode = 0;
        const QString printed =
            run(QStringList{QStringLiteral("--out"), out.path()} + size + only, renderBudgetMs(names.size()), &exitCode);
        EXPECT_EQ(exitCode, 0) << named;
        // Each fault the layout and accessibility audits found, by screen (LayoutAllowList.cpp and
        // AccessibilityAllowList.cpp list the excused ones), each window that leaves the small
        // screen, each QML warning and each screen that does not show its state.
        for (const QString &line : printed.split(u'\n', Qt::SkipEmptyParts)) {
            for (const char *fault : {"layout: ", "a11y: ", "screen: ", "qml: ", "state: "})
                if (line.startsWith(QLatin1String(fault)))
                    ADD_FAILURE() << named << ", " << line.toStdString();
        }
    }
    for (const QString &name : names) {
        for (const QString &file : {name + QStringLiteral(".png"), name + QStringLiteral("@2x.png"),
                                    name + QStringLiteral("@small.png")}) {
            SCOPED_TRACE(file.toStdString());
            const QImage image(QDir(out.path()).filePath(file));
            ASSERT_FALSE(image.isNull());
            EXPECT_GT(distinctColours(image), 8);
        }
        const QImage once(QDir(out.path()).filePath(name + QStringLiteral(".png")));
        const QImage twice(QDir(out.path()).filePath(name + QStringLiteral("@2x.png")));
        EXPECT_EQ(twice.size(), once.size() * 2) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Part, ScreensTest, ::testing::Range(0, parts));
