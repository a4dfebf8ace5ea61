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

struct EnumerationTexts
{
    const char *name;
    QStringList expectedTexts; // every case in order, as stored
    QStringList storedTexts; // what toString gives over allCases
    std::optional<QString> (*parseBack)(const QString &); // the text of the parsed case, or none
};

template<typename E>
EnumerationTexts textsOf(const char *name, QStringList expected)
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

const std::vector<EnumerationTexts> &enumerations()
{
    static const std::vector<EnumerationTexts> table = {
        textsOf<ActivityState>("ActivityState", {"active", "idle", "locked", "asleep"}),
        textsOf<ClassificationSource>("ClassificationSource", {"bundled", "user"}),
        textsOf<GoalState>("GoalState", {"active", "setAside", "archived"}),
        textsOf<RunEndReason>("RunEndReason", {"drift", "idle", "sessionEnd", "pause"}),
        textsOf<RunKind>("RunKind", {"focused", "drift", "idle"}),
        textsOf<SessionEndReason>("SessionEndReason", {"completed", "endedEarly", "abandoned"}),
        textsOf<SessionSource>("SessionSource", {"manual", "suggested"}),
        textsOf<TargetKind>("TargetKind", {"app", "site"}),
        textsOf<TargetPeriod>("TargetPeriod", {"daily", "weekly"}),
        textsOf<TargetUnit>("TargetUnit", {"seconds", "count"}),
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
    for (const EnumerationTexts &enumeration : enumerations()) {
        SCOPED_TRACE(enumeration.name);
        EXPECT_EQ(enumeration.storedTexts, enumeration.expectedTexts);
    }
}

TEST(EnumText, ParsingIsExactAndCaseSensitive)
{
    for (const EnumerationTexts &enumeration : enumerations()) {
        SCOPED_TRACE(enumeration.name);
        for (const QString &text : enumeration.storedTexts) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(enumeration.parseBack(text), text); // round trip through the case
            QString capitalised = text;
            capitalised[0] = capitalised[0].toUpper();
            EXPECT_EQ(enumeration.parseBack(capitalised), std::nullopt);
            EXPECT_EQ(enumeration.parseBack(text.toUpper()), std::nullopt);
            EXPECT_EQ(enumeration.parseBack(QLatin1Char(' ') + text), std::nullopt); // no trimming
            if (snakeCase(text) != text) {
                EXPECT_EQ(enumeration.parseBack(snakeCase(text)), std::nullopt);
            }
        }
        EXPECT_EQ(enumeration.parseBack(QString()), std::nullopt);
    }
}
