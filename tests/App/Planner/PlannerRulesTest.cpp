#include "App/Planner/PlannerButtonStyle.h"
#include "App/Planner/PlannerDuration.h"
#include "App/Planner/PlannerLook.h"
#include "App/Planner/PlannerRuleText.h"
#include "App/Planner/WorkPickerTab.h"
#include "App/Shared/Theme/Palette.h"
#include "tests/Support/QtPrinters.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using namespace quillmark;

namespace {

QColor alpha(QColor color, double value)
{
    color.setAlphaF(float(value));
    return color;
}

} // namespace

TEST(PlannerDurationTest, ReadsOnlyASignAndAsciiDigitsBetweenBlanks)
{
    struct Case { QString text; qint64 minutes; };
    const QString nines = QString(20, QLatin1Char('9'));
    for (const Case &c : {Case{"90", 90}, Case{"+90", 90}, Case{"-5", -5}, Case{"0090", 90}, Case{"720", 720},
                          Case{"  45 ", 45}, Case{"\t90\n", 90}, Case{"9 0", 0}, Case{"+ 5", 0}, Case{"  ", 0},
                          Case{"", 0}, Case{"+", 0}, Case{"-", 0}, Case{"+-5", 0}, Case{"--5", 0}, Case{"1.5", 0},
                          Case{"1,000", 0}, Case{"ninety", 0}, Case{"٩٠", 0}, Case{"９０", 0},
                          Case{nines, 0}, Case{"-" + nines, 0},
                          Case{"9223372036854775807", std::numeric_limits<qint64>::max()},
                          Case{"9223372036854775808", 0},
                          Case{"-9223372036854775808", std::numeric_limits<qint64>::min()},
                          Case{"-9223372036854775809", 0}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(PlannerDuration::parseCustomMinutes(c.text), c.minutes);
    }
}

TEST(PlannerDurationTest, AcceptsOneToSevenHundredTwentyMinutes)
{
    for (const auto &[minutes, valid] : {std::pair<qint64, bool>{0, false}, {1, true}, {720, true}, {721, false},
                                         {-5, false}, {std::numeric_limits<qint64>::max(), false}}) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(PlannerDuration::isValid(minutes), valid);
    }
}

TEST(PlannerDurationTest, TheCustomErrorSaysWhatIsAccepted)
{
    const QString range = QStringLiteral("Choose a duration from 1 to 720 minutes.");
    const QString whole = QStringLiteral("Enter whole minutes from 1 to 720, such as 45.");
    for (const auto &[text, error] : {std::pair<const char *, QString>{" 45 ", QString()}, {"0", range}, {"721", range},
                                      {"-5", range}, {"99999999999999999999", range}, {"", whole}, {"1.5", whole},
                                      {"45m", whole}, {"ninety", whole}, {"+", whole}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PlannerDuration::customError(QString::fromUtf8(text)), error);
    }
}

TEST(PlannerDurationTest, EndTimeIsTheLocaleShortTimeOfNowPlusTheMinutes)
{
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    const double now = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).toSecsSinceEpoch();
    EXPECT_EQ(PlannerDuration::endsAtText(now, 60, locale), "Ends at 11:00");
    EXPECT_EQ(PlannerDuration::endsAtText(now, 720, locale), "Ends at 22:00");
    EXPECT_EQ(PlannerDuration::endsAtText(now + 59, 1, locale), "Ends at 10:01");
    // the C locale's short format carries seconds; the end time never does
    EXPECT_EQ(PlannerDuration::endsAtText(now, 60, QLocale::c()), "Ends at 11:00");
    // Qt 6.8's locale data puts a narrow no-break space before the AM, Qt 6.4's a space
    EXPECT_EQ(PlannerDuration::endsAtText(now, 90, QLocale(QLocale::English, QLocale::UnitedStates))
                  .replace(QChar(0x202F), u' '),
              "Ends at 11:30 AM");
}

// Each stretch between the hours and minutes fields loses everything up to its last "s".
TEST(PlannerDurationTest, TheEndTimeFormatLosesItsSeconds)
{
    for (const auto &[format, kept] : {std::pair<const char *, const char *>{"HH:mm:ss", "HH:mm"}, {"HH:mm", "HH:mm"},
                                       {"h:mm:ss AP", "h:mm AP"}, {"h:mm:ss\u202fAP", "h:mm\u202fAP"},
                                       {"H.mm.ss t", "H.mm t"}, {"ss:mm:HH", ":mm:HH"}, {"mm:s:ss:s", "mm"},
                                       {"HH:mm 'Uhr'", "HH:mm 'Uhr'"}, {"HH 'h' mm 's'", "HH 'h' mm'"},
                                       {"ah:mm:ss", "ah:mm"}, {"s", ""}, {"sss", ""}, {"", ""}, {"HHmm", "HHmm"},
                                       {"HH:mmss", "HH:mm"}, {"HH:mm:SS", "HH:mm:SS"}}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(PlannerDuration::withoutSeconds(QString::fromUtf8(format)), QString::fromUtf8(kept));
    }
}

TEST(PlannerButtonStyleTest, ColoursFollowKindAndState)
{
    using PlannerButtonStyle::Kind;
    using PlannerButtonStyle::State;
    const QColor clear = Qt::transparent;
    struct Case {
        const char *name;
        Kind kind;
        State state;
        PlannerButtonStyle::Colors colors;
    };
    for (const Case &c : {
             Case{"choice selected", Kind::choice, {true, true, false, false},
                  {Palette::green, alpha(Palette::green, 0.12), alpha(Palette::green, 0.70), 1}},
             Case{"choice selected hovered", Kind::choice, {true, true, true, false},
                  {Palette::green, Palette::surface, alpha(Palette::green, 0.70), 1}},
             Case{"choice", Kind::choice, {false, true, false, false}, {Palette::textPrimary, clear, clear, 1}},
             Case{"choice pressed", Kind::choice, {false, true, false, true},
                  {Palette::textPrimary, Palette::surface, clear, 1}},
             Case{"primary", Kind::primary, {false, true, false, false}, {Palette::onAccent, Palette::green, clear, 1}},
             Case{"primary hovered", Kind::primary, {false, true, true, false},
                  {Palette::onAccent, Palette::green, clear, 1}},
             Case{"primary pressed", Kind::primary, {false, true, true, true},
                  {Palette::onAccent, Palette::greenDeep, clear, 1}},
             Case{"primary disabled", Kind::primary, {false, false, false, false},
                  {Palette::textSecondary, Palette::background, clear, 0.55}},
             Case{"primary disabled pressed", Kind::primary, {false, false, true, true},
                  {Palette::textSecondary, Palette::background, clear, 0.55}},
             Case{"secondary", Kind::secondary, {false, true, false, false},
                  {Palette::textPrimary, Palette::background, Palette::stroke, 1}},
             Case{"secondary hovered", Kind::secondary, {false, true, true, false},
                  {Palette::textPrimary, Palette::surface, Palette::stroke, 1}},
             Case{"secondary disabled hovered", Kind::secondary, {false, false, true, false},
                  {Palette::textPrimary, Palette::background, Palette::stroke, 0.55}},
             Case{"quiet", Kind::quiet, {false, true, false, false}, {Palette::textPrimary, clear, clear, 1}},
             Case{"quiet pressed", Kind::quiet, {false, true, false, true},
                  {Palette::textPrimary, Palette::surface, clear, 1}},
             Case{"choice selected disabled", Kind::choice, {true, false, false, false},
                  {Palette::green, Palette::background, alpha(Palette::green, 0.70), 0.55}},
         }) {
        SCOPED_TRACE(c.name);
        const PlannerButtonStyle::Colors colors = PlannerButtonStyle::colors(c.kind, c.state);
        EXPECT_EQ(colors.label, c.colors.label);
        EXPECT_EQ(colors.background, c.colors.background);
        EXPECT_EQ(colors.border, c.colors.border);
        EXPECT_EQ(colors.opacity, c.colors.opacity);
    }
    EXPECT_EQ(PlannerButtonStyle::parseKind("secondary"), Kind::secondary);
    EXPECT_EQ(PlannerButtonStyle::parseKind("Secondary"), std::nullopt);
}

TEST(PlannerLookTest, FieldAndBadgeColoursFollowTheirState)
{
    EXPECT_EQ(PlannerLook::inputBorder(true, true), Palette::driftText); // the error wins over the focus
    EXPECT_EQ(PlannerLook::inputBorder(false, true), Palette::green);
    EXPECT_EQ(PlannerLook::inputBorder(false, false), Palette::stroke);
    EXPECT_EQ(PlannerLook::inputBackground(true, true), Palette::surface);
    EXPECT_EQ(PlannerLook::inputBackground(true, false), Palette::background);
    EXPECT_EQ(PlannerLook::badgeBorder(true), alpha(Palette::green, 0.45));
    EXPECT_EQ(PlannerLook::badgeBorder(false), alpha(Palette::green, 0.22));
    EXPECT_EQ(PlannerLook::badgeRemoveTint(true), Palette::textPrimary);
    EXPECT_EQ(PlannerLook::badgeRemoveTint(false), Palette::textSecondary);
    EXPECT_EQ(PlannerLook::appRowBackground(true, true), alpha(Palette::green, 0.12));
    EXPECT_EQ(PlannerLook::appRowBackground(false, true), Palette::surface);
    EXPECT_EQ(PlannerLook::appRowBackground(false, false), QColor(Qt::transparent));
}

TEST(PlannerRuleTextTest, LabelsAppsByNameAndWebsitesByHostAndPath)
{
    const PlannerRuleText::AppNameLookup names = [](const QString &id) -> std::optional<QString> {
        if (id == "org.example.Editor")
            return QStringLiteral("Editor");
        return std::nullopt;
    };
    using focuskit::TargetKind;
    struct Case { focuskit::WorkTarget rule; QString label; };
    for (const Case &c : {
             Case{{"A", "", TargetKind::app, "org.example.Editor", std::nullopt, std::nullopt, 0}, "Editor"},
             Case{{"B", "", TargetKind::app, "org.example.Gone", std::nullopt, std::nullopt, 0}, "org.example.Gone"},
             Case{{"C", "", TargetKind::site, std::nullopt, "example.com", "/docs", 0}, "example.com/docs"},
             Case{{"D", "", TargetKind::site, std::nullopt, "example.com", std::nullopt, 0}, "example.com"},
             Case{{"E", "", TargetKind::site, std::nullopt, std::nullopt, std::nullopt, 0}, "Website"},
         }) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(PlannerRuleText::label(c.rule, names), c.label);
    }
    EXPECT_EQ(PlannerRuleText::removeLabel("org.example.Gone"), "Remove org.example.Gone");
    EXPECT_EQ(PlannerRuleText::selectedCount(1), "1 selected");
    EXPECT_EQ(PlannerRuleText::kindCounts(0, 0), "0 apps · 0 websites");
}

TEST(WorkPickerTabTest, RawValuesNameTheTabsInBarOrder)
{
    EXPECT_EQ(WorkPickerTabs::rawValue(WorkPickerTabs::all[0]), "Apps");
    EXPECT_EQ(WorkPickerTabs::rawValue(WorkPickerTabs::all[1]), "Websites");
    EXPECT_EQ(WorkPickerTabs::fromRawValue("Websites"), WorkPickerTab::sites);
    EXPECT_EQ(WorkPickerTabs::fromRawValue("apps"), std::nullopt);
}
