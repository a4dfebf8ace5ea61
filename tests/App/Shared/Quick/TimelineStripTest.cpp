#include "App/Shared/Painted/TimelineStrip.h"

#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Painted/TimelineStripItem.h"
#include "tests/App/Support/TestQuick.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmark;
using focuskit::RunKind;
using focuskit::Segment;

namespace {

QList<Segment> timeline(std::initializer_list<std::pair<RunKind, double>> parts)
{
    QList<Segment> segments;
    double at = 1'750'000'000;
    for (const auto &[kind, seconds] : parts) {
        segments.append(Segment{kind, at, at + seconds, {}, {}, {}, {}});
        at += seconds;
    }
    return segments;
}

/** The strip painted into a transparent ARGB image at the ratio, inside a 10-point margin. */
QImage painted(const QList<Segment> &segments, double ratio, QSizeF size = {200, 10})
{
    QImage image((QSizeF(size.width() + 20, size.height() + 20) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintTimelineStrip(painter, QRectF(QPointF(10, 10), size), segments);
    return image;
}

QColor at(const QImage &image, double x, double y)
{
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

} // namespace

TEST(TimelineStripTest, SegmentsTakeTheirShareWithAFloorOfFourPoints)
{
    const QList<double> widths = timelineSegmentWidths(
        timeline({{RunKind::focused, 600}, {RunKind::drift, 60}, {RunKind::idle, 1}}), 200);
    ASSERT_EQ(widths.size(), 3);
    EXPECT_NEAR(widths[0], 181.54, 0.01);
    EXPECT_NEAR(widths[1], 18.15, 0.01);
    EXPECT_EQ(widths[2], 4); // 0.3 points raised to the floor

    EXPECT_TRUE(timelineSegmentWidths({}, 200).isEmpty());
    EXPECT_EQ(timelineSegmentWidths(timeline({{RunKind::focused, 0}, {RunKind::drift, 0}}), 200),
              (QList<double>{0, 0}));
}

TEST(TimelineStripTest, PaintsEachKindMidSegmentAndClipsTheTail)
{
    const QList<Segment> segments = timeline({{RunKind::focused, 600}, {RunKind::drift, 60}, {RunKind::idle, 1}});
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = painted(segments, ratio);
        EXPECT_EQ(at(image, 10 + 90, 15), Palette::focused);
        EXPECT_EQ(at(image, 10 + 190, 15), Palette::drift);
        // the idle floor starts at 199.7 and runs past the end: only its first pixels remain
        EXPECT_EQ(at(image, 10 + 201, 15).alpha(), 0);
        EXPECT_EQ(at(image, 10 + 200 + 2, 15).alpha(), 0);
        // the ends are round: the corner pixel stays empty
        EXPECT_EQ(at(image, 10.5, 10.5).alpha(), 0);
    }
}

TEST(TimelineStripTest, WithoutDurationOnlyTheBackgroundShows)
{
    for (const QList<Segment> &segments : {QList<Segment>{}, timeline({{RunKind::drift, 0}})}) {
        const QImage image = painted(segments, 2);
        EXPECT_EQ(at(image, 110, 15), Palette::background);
        EXPECT_EQ(at(image, 12, 15), Palette::background);
    }
}

TEST(TimelineStripTest, ItemRepaintsOnlyForNewSegments)
{
    auto window = testsupport::createQml(QStringLiteral(
        "import QtQuick\nimport Quillmark\n"
        "Window { width: 220; height: 30; color: \"white\"\n"
        "  TimelineStrip { objectName: \"strip\"; x: 10; y: 10; width: 200; height: 10 } }"));
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    ASSERT_TRUE(quickWindow);
    auto *strip = quickWindow->findChild<TimelineStripItem *>(QStringLiteral("strip"));
    ASSERT_TRUE(strip);
    QSignalSpy changed(strip, &TimelineStripItem::segmentsChanged);
    const QList<Segment> segments = timeline({{RunKind::drift, 30}, {RunKind::focused, 90}});
    strip->setSegments(segments);
    strip->setSegments(segments);
    EXPECT_EQ(changed.count(), 1);

    const QImage image = testsupport::renderWindow(*quickWindow);
    EXPECT_EQ(image.pixelColor(10 + 25, 15), Palette::drift);
    EXPECT_EQ(image.pixelColor(10 + 150, 15), Palette::focused);
}
