#include "App/Shared/Icons/ActivityIconStripModel.h"

#include "tests/Support/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmark;
using focuskit::RunKind;
using focuskit::Segment;

namespace {
Segment app(const char *bundleId, const char *name)
{
    return Segment{RunKind::focused, 0, 60, QString::fromUtf8(bundleId), QString::fromUtf8(name), {}, {}};
}
Segment site(const char *host)
{
    return Segment{RunKind::drift, 0, 60, QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR"),
                   QString::fromUtf8(host), {}};
}
Segment idle()
{
    return Segment{RunKind::idle, 0, 60, {}, {}, {}, {}};
}
} // namespace

TEST(ActivityIconStripModelTest, ShowsTheFirstTargetsAndCountsTheRest)
{
    ActivityIconStripModel model;
    QSignalSpy targets(&model, &ActivityIconStripModel::targetsChanged);
    model.setLimit(2);
    model.setSegments({app("code", "Code"), idle(), site("github.com"), app("code", "Code"), site("arxiv.org")});

    const QVariantList shown = model.shownTargets();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].toMap().value(QStringLiteral("bundleId")).toString(), QStringLiteral("code"));
    EXPECT_EQ(shown[0].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("Code"));
    EXPECT_EQ(shown[1].toMap().value(QStringLiteral("host")).toString(), QStringLiteral("github.com"));
    EXPECT_EQ(model.overflowText(), QStringLiteral("+1"));
    EXPECT_EQ(model.overflowToolTip(), QStringLiteral("arxiv.org"));
    EXPECT_EQ(model.accessibleLabel(), QStringLiteral("Code, github.com, arxiv.org"));

    const int emitted = int(targets.count());
    model.setSegments({app("code", "Code"), site("github.com"), site("arxiv.org")}); // same targets
    EXPECT_EQ(targets.count(), emitted);
}

TEST(ActivityIconStripModelTest, KeysAndLabelsOfTargets)
{
    const Segment nameless{RunKind::focused, 0, 1, {}, {}, {}, {}};
    const Segment namedOnly{RunKind::drift, 0, 1, {}, QStringLiteral("Notes"), {}, {}};
    const QList<ActivityStripTarget> targets = distinctActivityTargets(
        {idle(), nameless, namedOnly, nameless, app("org.example.Notes", "Notes"), idle()});
    ASSERT_EQ(targets.size(), 3); // by app name and by bundle identifier are two targets
    EXPECT_EQ(targets[0].label, QStringLiteral("Unknown app"));
    EXPECT_EQ(targets[1].label, QStringLiteral("Notes"));
    EXPECT_EQ(targets[2].bundleId, QStringLiteral("org.example.Notes"));
}

TEST(ActivityIconStripModelTest, IdleOnlyShowsNothing)
{
    ActivityIconStripModel model;
    model.setLimit(3);
    model.setSegments({idle(), idle()});
    EXPECT_TRUE(model.shownTargets().isEmpty());
    EXPECT_TRUE(model.overflowText().isEmpty());
    EXPECT_TRUE(model.accessibleLabel().isEmpty());
}
