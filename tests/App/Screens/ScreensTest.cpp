#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString run(const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(QUILLMARK_SCREENS), arguments);
    process.waitForFinished(280'000); // every screen, audited: minutes on a loaded machine
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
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

} // namespace

TEST(ScreensTest, EveryScreenIsWrittenAtBothRatiosAndIsNotBlank)
{
    int exitCode = 0;
    const QStringList names = run({QStringLiteral("--list")}, &exitCode).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(exitCode, 0);
    ASSERT_FALSE(names.isEmpty());

    QTemporaryDir out;
    for (const char *ratio : {"1", "2"}) {
        const QString printed =
            run({QStringLiteral("--out"), out.path(), QStringLiteral("--ratio"), QString::fromLatin1(ratio)}, &exitCode);
        EXPECT_EQ(exitCode, 0) << "ratio " << ratio;
        // Each fault the layout and accessibility audits found, by screen (LayoutAllowList.cpp and
        // AccessibilityAllowList.cpp list the excused ones), each QML warning and each screen that
        // does not show its state.
        for (const QString &line : printed.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("layout: ")) || line.startsWith(QLatin1String("a11y: "))
                || line.startsWith(QLatin1String("qml: ")) || line.startsWith(QLatin1String("state: ")))
                ADD_FAILURE() << "ratio " << ratio << ", " << line.toStdString();
        }
    }
    for (const QString &name : names) {
        for (const QString &file : {name + QStringLiteral(".png"), name + QStringLiteral("@2x.png")}) {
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
