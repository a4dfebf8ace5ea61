#include "FocusKit/Classification/ClassificationSeeder.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "tests/Support/MigratedDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
struct ClassificationSeederTest : ::testing::Test
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    void SetUp() override
    {
        focuskit::testing::migrate(queue);
    }
    std::optional<std::pair<QString, QString>> rule(const QString &kind, const QString &match)
    {
        return queue.read([&](Connection &db) -> std::optional<std::pair<QString, QString>> {
            auto row = db.row(QStringLiteral("SELECT category, source FROM classification WHERE kind = ? AND match = ?"),
                              {kind, match});
            if (!row)
                return std::nullopt;
            return std::pair{row->text(QStringLiteral("category")), row->text(QStringLiteral("source"))};
        });
    }
    qint64 rows()
    {
        return queue.read([](Connection &db) { return db.scalar(QStringLiteral("SELECT count(*) FROM classification")).toLongLong(); });
    }
};
} // namespace

TEST(ClassificationSeeder, BundledRulesAreCompiledInAndUseOnlyKnownCategoriesAndRecordedHostForms)
{
    const ClassificationSeeder::Seed seed = ClassificationSeeder::bundled();
    const QSet<QString> categories{"dev", "design", "writing", "communication", "browsing", "media", "system", "other"};
    for (const auto &rules : {seed.apps, seed.sites})
        for (const auto &[match, category] : rules)
            EXPECT_TRUE(categories.contains(category)) << match.toStdString() << " -> " << category.toStdString();
    for (const auto &[host, category] : seed.sites) {
        // Matching is exact: a rule must look like a recorded host.
        EXPECT_EQ(host, host.toLower()) << host.toStdString();
        EXPECT_FALSE(host.startsWith(QStringLiteral("www."))) << host.toStdString();
    }
    for (const char *app : {"firefox-esr", "org.mozilla.firefox", "chromium", "code", "org.gnome.TextEditor",
                            "libreoffice-writer", "slack", "org.telegram.desktop", "thunderbird", "gimp", "inkscape",
                            "vlc", "spotify", "org.gnome.Terminal"})
        EXPECT_EQ(seed.apps.count(QString::fromLatin1(app)), 1u) << app;
    EXPECT_EQ(seed.sites.at(QStringLiteral("github.com")), QStringLiteral("dev"));
}

TEST_F(ClassificationSeederTest, SeedingTwiceChangesNothingButCountsEveryBundledRow)
{
    const ClassificationSeeder::Seed seed = ClassificationSeeder::bundled();
    const auto entries = qint64(seed.apps.size() + seed.sites.size());

    EXPECT_EQ(queue.write([](Connection &db) { return ClassificationSeeder::seed(db); }), entries);
    EXPECT_EQ(rows(), entries);
    EXPECT_EQ(rule(QStringLiteral("app"), QStringLiteral("code")),
              std::pair(QStringLiteral("dev"), QStringLiteral("bundled")));

    EXPECT_EQ(queue.write([](Connection &db) { return ClassificationSeeder::seed(db); }), entries);
    EXPECT_EQ(rows(), entries);
}

TEST_F(ClassificationSeederTest, UserRulesAreKeptAndBundledRulesTakeTheNewCategory)
{
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO classification VALUES ('app', 'code', 'writing', 'user')"));
        db.execute(QStringLiteral("INSERT INTO classification VALUES ('site', 'github.com', 'media', 'bundled')"));
        // A bundled rule the resource no longer lists stays.
        db.execute(QStringLiteral("INSERT INTO classification VALUES ('app', 'retired.app', 'media', 'bundled')"));
    });
    const ClassificationSeeder::Seed seed = ClassificationSeeder::bundled();
    const auto entries = qint64(seed.apps.size() + seed.sites.size());

    EXPECT_EQ(queue.write([](Connection &db) { return ClassificationSeeder::seed(db); }), entries - 1);

    EXPECT_EQ(rule(QStringLiteral("app"), QStringLiteral("code")), std::pair(QStringLiteral("writing"), QStringLiteral("user")));
    EXPECT_EQ(rule(QStringLiteral("site"), QStringLiteral("github.com")),
              std::pair(QStringLiteral("dev"), QStringLiteral("bundled")));
    EXPECT_EQ(rule(QStringLiteral("app"), QStringLiteral("retired.app")),
              std::pair(QStringLiteral("media"), QStringLiteral("bundled")));
}

TEST_F(ClassificationSeederTest, IsAppliedOnlyWhenSeedingWouldChangeNoRule)
{
    const ClassificationSeeder::Seed seed = ClassificationSeeder::bundled();
    const struct
    {
        const char *what;
        const char *change;
        bool applied;
    } cases[] = {
        {"as seeded", "", true},
        {"a bundled rule with another category", "UPDATE classification SET category = 'media' WHERE match = 'code'", false},
        {"a bundled rule deleted", "DELETE FROM classification WHERE kind = 'site' AND match = 'github.com'", false},
        {"the same match of the other kind only", "UPDATE classification SET kind = 'site' WHERE kind = 'app' AND match = 'gimp'",
         false},
        {"a bundled rule the user set", "UPDATE classification SET category = 'media', source = 'user' WHERE match = 'code'",
         true},
        {"rules the resource does not list",
         "INSERT INTO classification VALUES ('app', 'retired.app', 'media', 'bundled'), ('site', 'mine.example', 'dev', 'user')",
         true},
        {"no rules", "DELETE FROM classification", false},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.what);
        queue.write([&](Connection &db) {
            db.execute(QStringLiteral("DELETE FROM classification"));
            ClassificationSeeder::seed(seed, db);
            if (*item.change)
                db.execute(QString::fromLatin1(item.change));
        });
        EXPECT_EQ(queue.read([&](Connection &db) { return ClassificationSeeder::isApplied(seed, db); }), item.applied);
        // Whatever differs, one seed makes it applied.
        queue.write([&](Connection &db) { ClassificationSeeder::seed(seed, db); });
        EXPECT_TRUE(queue.read([&](Connection &db) { return ClassificationSeeder::isApplied(seed, db); }));
    }
}

TEST(ClassificationSeeder, DecodeAcceptsOnlyTheResourceShape)
{
    const auto decoded = ClassificationSeeder::decode(R"({"apps": {"a": "dev"}, "sites": {}, "note": 1})");
    EXPECT_EQ(decoded.apps, (std::map<QString, QString>{{QStringLiteral("a"), QStringLiteral("dev")}}));
    EXPECT_TRUE(decoded.sites.empty());

    for (const char *json : {"", "{", "[]", R"({"apps": {}})", R"({"sites": {}})", R"({"apps": [], "sites": {}})",
                             R"({"apps": {"a": 1}, "sites": {}})", R"({"apps": {}, "sites": {"h": null}})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(ClassificationSeeder::decode(json), DecodingError);
    }
}
