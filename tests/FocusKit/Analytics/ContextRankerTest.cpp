#include "FocusKit/Analytics/ContextRanker.h"

#include "AnalyticsDatabase.h"

#include "FocusKit/Storage/Mappings/ClassificationMapping.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::AnalyticsDatabase;

namespace {
struct Ranked
{
    QString id;
    qint64 seconds;
    friend bool operator==(const Ranked &, const Ranked &) = default;
    friend void PrintTo(const Ranked &r, std::ostream *os) { *os << r.id.toStdString() << " " << r.seconds; }
};
} // namespace

class ContextRankerTest : public AnalyticsDatabase
{
protected:
    double t = at(QDate(2024, 3, 12), 9);
    const double from = at(QDate(2024, 3, 6), 15);

    /** Records `seconds` of activity right after the previous one. */
    void use(double seconds, std::optional<QString> bundleId, std::optional<QString> host = std::nullopt,
             ActivityState state = ActivityState::active, std::optional<QString> appName = std::nullopt,
             bool isBrowser = false)
    {
        interval(t, t + seconds, std::move(bundleId), std::move(host), state, std::move(appName), isBrowser);
        t += seconds + 10;
    }

    std::vector<ContextRanker::Candidate> rank(qint64 limit = 8)
    {
        return database.read([&](Connection &db) { return ContextRanker::rank(from, now, limit, db); });
    }

    std::vector<Ranked> ranked(qint64 limit = 8)
    {
        std::vector<Ranked> result;
        for (const auto &candidate : rank(limit))
            result.push_back({candidate.id, candidate.seconds});
        return result;
    }

    void classify(TargetKind kind, const QString &match, const QString &category)
    {
        store(Classification{kind, match, category, ClassificationSource::user});
    }
};

TEST_F(ContextRankerTest, LeavesOutWhatAnyWorkListHolds)
{
    goal(QStringLiteral("A"));
    goal(QStringLiteral("B"), GoalState::archived);
    appTarget(QStringLiteral("A"), QStringLiteral("org.editor"));
    appTarget(QStringLiteral("B"), QStringLiteral("org.archived"));
    WorkTarget docs{QStringLiteral("T"), QStringLiteral("A"), TargetKind::site, std::nullopt, QStringLiteral("docs.example"),
                    QStringLiteral("/guide"), 1};
    store(docs); // a path prefix leaves the whole host out
    database.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO default_work_target (id, kind, bundle_id, added_at) VALUES ('D', 'app', 'org.default', 1)"));
    });
    use(100, QStringLiteral("org.editor"));
    use(100, QStringLiteral("org.archived"));
    use(100, QStringLiteral("org.browser"), QStringLiteral("docs.example"));
    use(90, QStringLiteral("org.browser"), QStringLiteral("api.docs.example")); // a subdomain is its own identity
    use(80, QStringLiteral("org.default"));
    EXPECT_EQ(ranked(), (std::vector<Ranked>{{QStringLiteral("api.docs.example"), 90}, {QStringLiteral("org.default"), 80}}));
}

TEST_F(ContextRankerTest, LeavesOutHostsThatCouldNotBeStored)
{
    // written by an earlier build, and in no form a work target can take
    use(100, QStringLiteral("org.browser"), QStringLiteral("exa mple.com"));
    use(90, QStringLiteral("org.browser"), QStringLiteral("Example.com."));
    use(80, QStringLiteral("org.browser"), QStringLiteral("bücher.de"));
    EXPECT_EQ(ranked(), (std::vector<Ranked>{{QStringLiteral("bücher.de"), 80}}));
}

TEST_F(ContextRankerTest, CountsWholeSecondsOfActiveTimeOnly)
{
    use(0.4, QStringLiteral("org.tiny"));
    use(0.5, QStringLiteral("org.half"));
    for (int i = 0; i < 3; ++i)
        use(0.6, QStringLiteral("org.many"));
    for (ActivityState state : {ActivityState::idle, ActivityState::locked, ActivityState::asleep})
        use(500, QStringLiteral("org.away"), std::nullopt, state);
    use(600, QStringLiteral("org.browser"), std::nullopt, ActivityState::active, QStringLiteral("Browser"), true);
    use(400, std::nullopt);
    EXPECT_EQ(ranked(), (std::vector<Ranked>{{QStringLiteral("org.many"), 3}, {QStringLiteral("org.half"), 1}}));
}

TEST_F(ContextRankerTest, CategoriesAndSystemApps)
{
    classify(TargetKind::app, QStringLiteral("org.settings"), QStringLiteral("system"));
    classify(TargetKind::app, QStringLiteral("org.editor"), QStringLiteral("dev"));
    classify(TargetKind::app, QStringLiteral("org.browser"), QStringLiteral("browsing"));
    classify(TargetKind::site, QStringLiteral("docs.example"), QStringLiteral("writing"));
    use(900, QStringLiteral("org.settings"));
    use(500, QStringLiteral("org.editor"), std::nullopt, ActivityState::active, QStringLiteral("Editor"));
    use(400, QStringLiteral("org.browser"), QStringLiteral("api.docs.example"));
    use(300, QStringLiteral("org.browser"), QStringLiteral("notdocs.example")); // not a subdomain, and no browser fallback

    const auto candidates = rank();
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], (ContextRanker::Candidate{QStringLiteral("org.editor"), QStringLiteral("Editor"),
                                                       TargetKind::app, 500, QStringLiteral("dev")}));
    EXPECT_EQ(candidates[1], (ContextRanker::Candidate{QStringLiteral("api.docs.example"), QStringLiteral("api.docs.example"),
                                                       TargetKind::site, 400, QStringLiteral("writing")}));
    EXPECT_EQ(candidates[2].category, QStringLiteral("other"));
}

TEST_F(ContextRankerTest, OrderTiesAndLimits)
{
    for (int i = 0; i < 12; ++i)
        use(100 + 10 * (i / 2), QStringLiteral("org.app%1").arg(11 - i, 2, 10, QLatin1Char('0')));
    const auto top = ranked(8);
    ASSERT_EQ(top.size(), 8u);
    // equal seconds come by label
    EXPECT_EQ(top[0], (Ranked{QStringLiteral("org.app00"), 150}));
    EXPECT_EQ(top[1], (Ranked{QStringLiteral("org.app01"), 150}));
    EXPECT_EQ(top[7].seconds, 120);
    EXPECT_TRUE(ranked(0).empty());
}

TEST_F(ContextRankerTest, TheLatestIntervalNamesTheApp)
{
    use(100, QStringLiteral("org.editor"), std::nullopt, ActivityState::active, QStringLiteral("Editor"));
    use(100, QStringLiteral("org.editor"));
    const auto candidates = rank();
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].label, QStringLiteral("org.editor"));
    EXPECT_EQ(candidates[0].seconds, 200);
}
