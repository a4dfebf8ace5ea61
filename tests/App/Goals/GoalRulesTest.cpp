// The goals window's rules as plain functions: target texts and fields, work-target names, typed input.
#include "App/Goals/GoalInput.h"
#include "App/Goals/GoalTarget.h"
#include "App/Goals/WorkTargetText.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using focuskit::Goal;
using focuskit::TargetKind;
using focuskit::TargetPeriod;
using focuskit::TargetUnit;
using focuskit::WorkTarget;

Goal goalWith(std::optional<qint64> amount, TargetUnit unit, std::optional<QString> label, std::optional<TargetPeriod> period)
{
    Goal goal;
    goal.targetAmount = amount;
    goal.targetUnit = unit;
    goal.targetLabel = label;
    goal.targetPeriod = period;
    return goal;
}

TEST(GoalTargetTest, LabelNeedsAnAmountAndAPeriod)
{
    struct Case {
        Goal goal;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases{
        {goalWith(7200, TargetUnit::seconds, std::nullopt, TargetPeriod::daily), "2h 00m a day"},
        {goalWith(2700, TargetUnit::seconds, std::nullopt, TargetPeriod::weekly), "45m a week"},
        {goalWith(10, TargetUnit::count, "pages", TargetPeriod::weekly), "10 pages a week"},
        {goalWith(3, TargetUnit::count, std::nullopt, TargetPeriod::daily), "3 times a day"},
        {goalWith(3, TargetUnit::count, std::nullopt, std::nullopt), std::nullopt},
        {goalWith(std::nullopt, TargetUnit::seconds, std::nullopt, TargetPeriod::daily), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.value_or("none").toStdString());
        EXPECT_EQ(GoalTarget::label(c.goal), c.expected);
    }
}

TEST(GoalTargetTest, FieldsChangeTheDraftAsThePickersSay)
{
    Goal goal; // a new goal: no target, unit seconds
    GoalTarget::setEnabled(goal, true);
    EXPECT_EQ(goal, goalWith(7200, TargetUnit::seconds, std::nullopt, TargetPeriod::daily));
    EXPECT_EQ(GoalTarget::durationChoiceIndex(goal), 3); // 2h 00m

    GoalTarget::setUnit(goal, TargetUnit::count);
    GoalTarget::setCountLabel(goal, "pages");
    EXPECT_EQ(GoalTarget::label(goal), QStringLiteral("10 pages a day"));
    GoalTarget::setCountLabel(goal, "");
    EXPECT_EQ(goal.targetLabel, std::nullopt);
    GoalTarget::setCountLabel(goal, " pages ");
    EXPECT_EQ(goal.targetLabel, QStringLiteral(" pages ")); // stored as typed

    GoalTarget::setCount(goal, 0);
    EXPECT_EQ(goal.targetAmount, 1);
    GoalTarget::setCount(goal, 201);
    EXPECT_EQ(goal.targetAmount, 200);

    GoalTarget::setUnit(goal, TargetUnit::seconds);
    EXPECT_EQ(goal, goalWith(7200, TargetUnit::seconds, std::nullopt, TargetPeriod::daily));

    GoalTarget::setDurationChoice(goal, 0);
    EXPECT_EQ(goal.targetAmount, 1800);
    GoalTarget::setDurationChoice(goal, 7); // out of range
    EXPECT_EQ(goal.targetAmount, 1800);

    GoalTarget::setUnit(goal, TargetUnit::count);
    GoalTarget::setCountLabel(goal, "pages");
    GoalTarget::setEnabled(goal, false);
    EXPECT_EQ(goal, goalWith(std::nullopt, TargetUnit::count, std::nullopt, std::nullopt));
    GoalTarget::setEnabled(goal, true);
    EXPECT_EQ(goal.targetAmount, 10); // the kept unit's start
}

TEST(GoalTargetTest, AmountsOutsideTheChoicesSelectNone)
{
    for (const auto &[amount, index] : {std::pair{2700, -1}, std::pair{3600, 1}, std::pair{3659, 1}, std::pair{21600, 6},
                                        std::pair{86400, -1}}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(GoalTarget::durationChoiceIndex(goalWith(amount, TargetUnit::seconds, std::nullopt, std::nullopt)), index);
    }
}

WorkTarget site(std::optional<QString> host, std::optional<QString> prefix = std::nullopt)
{
    return {"T", "G", TargetKind::site, std::nullopt, host, prefix, 0};
}

WorkTarget app(std::optional<QString> bundleId)
{
    return {"T", "G", TargetKind::app, bundleId, std::nullopt, std::nullopt, 0};
}

const WorkTargetText::AppNameLookup installed = [](const QString &bundleId) -> std::optional<QString> {
    if (bundleId == "org.example.Editor")
        return QStringLiteral("Editor");
    return std::nullopt;
};

TEST(WorkTargetTextTest, NamesAndMonograms)
{
    struct Case {
        WorkTarget target;
        std::optional<QString> name;
        const char *monogram;
    };
    const std::vector<Case> cases{
        {site("example.com", "/ship"), "example.com/ship", "E"},
        {site("example.com"), "example.com", "E"},
        {site(std::nullopt, "/ship"), std::nullopt, "?"},
        {app("org.example.Editor"), "Editor", "E"},
        {app("org.example.gone"), "org.example.gone", "O"},
        {app(std::nullopt), std::nullopt, "?"},
        {site("ärzte.example"), "ärzte.example", "Ä"},
        {app(QString::fromUtf8("\xF0\x9D\x90\x9A.app")), QString::fromUtf8("\xF0\x9D\x90\x9A.app"), "\xF0\x9D\x90\x9A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.value_or("none").toStdString());
        const std::optional<QString> name = WorkTargetText::displayName(c.target, installed);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(WorkTargetText::monogram(name), QString::fromUtf8(c.monogram));
    }
    EXPECT_EQ(WorkTargetText::kindCaption(TargetKind::site), "Website");
    EXPECT_EQ(WorkTargetText::kindCaption(TargetKind::app), "App");
}

TEST(WorkTargetTextTest, NamesLineSkipsUnnamedTargets)
{
    const std::vector<WorkTarget> targets{app("org.example.Editor"), site(std::nullopt), site("example.com", "/docs"),
                                          app("org.example.gone")};
    EXPECT_EQ(WorkTargetText::namesLine(targets, installed), "Editor · example.com/docs · org.example.gone");
    const std::vector<WorkTarget> unnamed{site(std::nullopt), app(std::nullopt)};
    EXPECT_EQ(WorkTargetText::namesLine(unnamed, installed), "");
}

TEST(GoalInputTest, NamesNeedMoreThanSpacesAndTabs)
{
    struct Case {
        const char *name;
        bool savable;
    };
    for (const Case &c : {Case{"Write", true}, Case{"  Write  ", true}, Case{"", false}, Case{"   ", false},
                          Case{"\t \u00A0\u2003", false}, // tab, no-break and em spaces
                          Case{"\n", true}}) {            // line breaks are not trimmed
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GoalInput::isSavableName(QString::fromUtf8(c.name)), c.savable);
    }
}

TEST(GoalInputTest, PathPrefixes)
{
    struct Case {
        const char *typed;
        std::optional<QString> stored;
    };
    for (const Case &c : {Case{"docs", "/docs"}, Case{"  /docs\t", "/docs"}, Case{"   ", std::nullopt},
                          Case{"", std::nullopt}, Case{"/docs/", "/docs/"}, Case{"docs\n", "/docs\n"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(GoalInput::pathPrefix(QString::fromUtf8(c.typed)), c.stored);
    }
}

TEST(GoalInputTest, AppSearchLooksAtNamesOnly)
{
    const QList<InstalledApp> apps{{"org.example.Writer", "Writer"}, {"org.example.Terminal", "Terminal"},
                                   {"firefox-esr", "Firefox ESR"}};
    const auto ids = [&](const char *search) {
        QStringList result;
        for (const InstalledApp &app : GoalInput::filteredApps(apps, QString::fromUtf8(search)))
            result.append(app.bundleId);
        return result;
    };
    EXPECT_EQ(ids("  "), QStringList({"org.example.Writer", "org.example.Terminal", "firefox-esr"}));
    EXPECT_EQ(ids("RIT"), QStringList({"org.example.Writer"}));
    EXPECT_EQ(ids(" fox "), QStringList({"firefox-esr"}));
    EXPECT_EQ(ids("org.example"), QStringList());
}

} // namespace
} // namespace quillmark
