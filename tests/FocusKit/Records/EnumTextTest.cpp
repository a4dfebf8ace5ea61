#include "FocusKit/Records/ActivityState.h"
#include "FocusKit/Records/ClassificationSource.h"
#include "FocusKit/Records/GoalState.h"
#include "FocusKit/Records/RunEndReason.h"
#include "FocusKit/Records/RunKind.h"
#include "FocusKit/Records/SessionEndReason.h"
#include "FocusKit/Records/SessionSource.h"
#include "FocusKit/Records/TargetKind.h"
#include "FocusKit/Records/TargetPeriod.h"
#include "FocusKit/Records/TargetUnit.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace focuskit;

namespace {

struct EnumSpec
{
    const char *name;
    QStringList expectedTexts; // every case in order, as stored
    QStringList storedTexts; // what toString gives over allCases
    std::optional<QString> (*parseBack)(const QString &); // the text of the parsed case, or none
};

template<typename E>
EnumSpec spec(const char *name, QStringList expected)
{
    QStringList stored;
    for (E value : allCases<E>())
        stored.append(toString(value));
    return {name, std::move(expected), stored, [](const QString &text) -> std::optional<QString> {
                if (auto value = parseEnum<E>(text))
                    return toString(*value);
                return std::nullopt;
            }};
}

const std::vector<EnumSpec> &enumerations()
{
    static const std::vector<EnumSpec> table = {
        spec<ActivityState>("ActivityState", {"active", "idle", "locked", "asleep"}),
        spec<ClassificationSource>("ClassificationSource", {"bundled", "user"}),
        spec<GoalState>("GoalState", {"active", "setAside", "archived"}),
        spec<RunEndReason>("RunEndReason", {"drift", "idle", "sessionEnd", "pause"}),
        spec<RunKind>("RunKind", {"focused", "drift", "idle"}),
        spec<SessionEndReason>("SessionEndReason", {"completed", "endedEarly", "abandoned"}),
        spec<SessionSource>("SessionSource", {"manual", "suggested"}),
        spec<TargetKind>("TargetKind", {"app", "site"}),
        spec<TargetPeriod>("TargetPeriod", {"daily", "weekly"}),
        spec<TargetUnit>("TargetUnit", {"seconds", "count"}),
    };
    return table;
}

QString snakeCase(const QString &name)
{
    QString result;
    for (QChar c : name) {
        if (c.isUpper())
            result += QLatin1Char('_') + c.toLower();
        else
            result += c;
    }
    return result;
}

} // namespace

TEST(EnumText, EveryEnumerationListsItsCaseNamesInOrder)
{
    for (const EnumSpec &spec : enumerations()) {
        SCOPED_TRACE(spec.name);
        EXPECT_EQ(spec.storedTexts, spec.expectedTexts);
    }
}

TEST(EnumText, ParsingIsExactAndCaseSensitive)
{
    for (const EnumSpec &spec : enumerations()) {
        SCOPED_TRACE(spec.name);
        for (const QString &text : spec.storedTexts) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(spec.parseBack(text), text); // round trip through the case
            QString capitalised = text;
            capitalised[0] = capitalised[0].toUpper();
            EXPECT_EQ(spec.parseBack(capitalised), std::nullopt);
            EXPECT_EQ(spec.parseBack(text.toUpper()), std::nullopt);
            EXPECT_EQ(spec.parseBack(QLatin1Char(' ') + text), std::nullopt); // no trimming
            if (snakeCase(text) != text) {
                EXPECT_EQ(spec.parseBack(snakeCase(text)), std::nullopt);
            }
        }
        EXPECT_EQ(spec.parseBack(QString()), std::nullopt);
    }
}
