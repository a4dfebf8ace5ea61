#include "FocusKit/Facade/DefaultWorkListSeed.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Stores/DefaultWorkListStore.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

using namespace focuskit;
using namespace focuskit::testing;

namespace {
/** A target without id and time, to compare what a seed copied. */
struct Shape
{
    TargetKind kind;
    std::optional<QString> bundleId;
    std::optional<QString> host;
    std::optional<QString> pathPrefix;
    bool operator==(const Shape &) const = default;
    friend void PrintTo(const Shape &shape, std::ostream *os)
    {
        *os << toString(shape.kind).toStdString() << ':'
            << shape.bundleId.value_or(shape.host.value_or(QString())).toStdString()
            << shape.pathPrefix.value_or(QString()).toStdString();
    }
};

std::vector<Shape> shapesOf(const std::vector<WorkTarget> &targets)
{
    std::vector<Shape> shapes;
    for (const WorkTarget &t : targets)
        shapes.push_back({t.kind, t.bundleId, t.host, t.pathPrefix});
    return shapes;
}

const Shape codeApp{TargetKind::app, QStringLiteral("code"), std::nullopt, std::nullopt};
const Shape qtDocs{TargetKind::site, std::nullopt, QStringLiteral("doc.qt.io"), QStringLiteral("/qt-6")};
const Shape gimpApp{TargetKind::app, QStringLiteral("gimp"), std::nullopt, std::nullopt};
const Shape githubSite{TargetKind::site, std::nullopt, QStringLiteral("github.com"), std::nullopt};
const Shape vlcApp{TargetKind::app, QStringLiteral("vlc"), std::nullopt, std::nullopt};

using DefaultWorkListTest = DatabaseTest;
} // namespace

TEST_F(DefaultWorkListTest, SeedTakesTheLatestSessionElseTheOnlyActiveGoalElseNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(Connection &)> given;
        std::vector<Shape> expected;
    };
    const auto goalWithThree = [](Connection &db, const QString &id) {
        GoalStore::save(makeGoal(id), db);
        GoalStore::insertTarget(appTarget(id + "3", id, "vlc", 30), db);
        GoalStore::insertTarget(appTarget(id + "1", id, "gimp", 10), db);
        GoalStore::insertTarget(siteTarget(id + "2", id, "github.com", std::nullopt, 20), db);
    };
    const auto insertSession = [](Connection &db, const QString &id, double startedAt,
                                  const std::vector<WorkTarget> &targets) {
        SessionStore::insert(makeSession(id, std::nullopt, startedAt), targets, db);
    };
    const std::vector<Case> cases{
        {"nothing at all", [](Connection &) {}, {}},
        {"latest session's targets, whatever the goals say",
         [&](Connection &db) {
             goalWithThree(db, "G");
             insertSession(db, "OLD", 100, {appTarget("x", "G", "vlc")});
             insertSession(db, "NEW", 200,
                           {appTarget("a", "G", "code"), siteTarget("b", "G", "doc.qt.io", QStringLiteral("/qt-6"))});
         },
         {codeApp, qtDocs}},
        {"latest session without targets: the only active goal's list in added order",
         [&](Connection &db) {
             goalWithThree(db, "G");
             GoalStore::save(makeGoal("ASIDE", 1, 1000, GoalState::setAside), db);
             insertSession(db, "OLD", 100, {appTarget("x", "G", "code")});
             insertSession(db, "NEW", 200, {});
         },
         {gimpApp, githubSite, vlcApp}},
        {"two active goals: nothing",
         [&](Connection &db) {
             goalWithThree(db, "G");
             goalWithThree(db, "H");
         },
         {}},
        {"one active goal without targets: nothing", [](Connection &db) { GoalStore::save(makeGoal("G"), db); }, {}},
        {"a list with one row is left alone",
         [&](Connection &db) {
             goalWithThree(db, "G");
             insertSession(db, "S", 100, {appTarget("a", "G", "code")});
             DefaultWorkListStore::replace({appTarget("D", "whatever", "vlc")}, db);
         },
         {}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The seed reads the clock anew for each target; a ticking clock shows it.
        double tick = clockNow;
        database = std::make_unique<AppDatabase>(DatabaseLocation::inMemory(), [&tick] { return tick += 1; });
        database->write(c.given);
        const std::vector<WorkTarget> seeded =
            database->write([this](Connection &db) { return DefaultWorkListSeed::seedIfNeeded(database->clock(), db); });
        EXPECT_EQ(shapesOf(seeded), c.expected);
        for (const WorkTarget &target : seeded) {
            EXPECT_EQ(target.goalId, QStringLiteral("default-work-list"));
            EXPECT_EQ(target.id.size(), 36);
            EXPECT_EQ(target.id, target.id.toUpper());
        }
        for (size_t i = 1; i < seeded.size(); ++i)
            EXPECT_GT(seeded[i].addedAt, seeded[i - 1].addedAt);
        if (!seeded.empty()) {
            EXPECT_EQ(database->defaultWorkList(), seeded);
        }
        database.reset(); // before `tick` goes
    }
}

TEST_F(DefaultWorkListTest, SessionTargetKindOtherThanSiteSeedsAnApp)
{
    database->write([](Connection &db) {
        SessionStore::insert(makeSession("S", std::nullopt), {}, db);
        db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id) VALUES ('S', 'Site', 'odd')"));
    });
    const std::vector<WorkTarget> seeded =
        database->write([this](Connection &db) { return DefaultWorkListSeed::seedIfNeeded(database->clock(), db); });
    ASSERT_EQ(seeded.size(), 1u);
    EXPECT_EQ(toString(seeded[0].kind), QStringLiteral("app"));
}

TEST_F(DefaultWorkListTest, ReplaceAndFetchKeepTheListButNotItsGoalIds)
{
    const std::vector<WorkTarget> given{siteTarget("B", "G", "github.com", QStringLiteral("/qt"), 10),
                                        appTarget("A", "other", "code", 10), appTarget("C", "G", "gimp", 5)};
    database->replaceDefaultWorkList(given);
    // oldest first; B and A share their instant and keep the order they were given in
    std::vector<WorkTarget> expected{given[2], given[0], given[1]};
    for (WorkTarget &target : expected)
        target.goalId = QStringLiteral("default-work-list");
    EXPECT_EQ(database->defaultWorkList(), expected);
    database->read([](Connection &db) { EXPECT_FALSE(DefaultWorkListStore::isEmpty(db)); });

    // Two targets with one id fail the whole replace: the old list stays.
    EXPECT_THROW(database->replaceDefaultWorkList({appTarget("X", "G", "vlc"), appTarget("X", "G", "mpv")}),
                 DatabaseError);
    EXPECT_EQ(database->defaultWorkList(), expected);

    database->replaceDefaultWorkList({});
    EXPECT_TRUE(database->defaultWorkList().empty());
    database->read([](Connection &db) { EXPECT_TRUE(DefaultWorkListStore::isEmpty(db)); });
}
