#include "FocusKit/Focus/TextOrder.h"

#include <gtest/gtest.h>

using namespace focuskit;

TEST(TextOrderTest, ComparesComposedTextByScalarValue)
{
    struct Case
    {
        const char *lhs;
        const char *rhs;
        int expected;
    };
    for (const Case &c : {Case{"a", "b", -1}, Case{"B", "a", -1}, Case{"ab", "a", 1}, Case{"", "", 0},
                          // UTF-16 order would put the surrogate pair of U+1F600 first.
                          Case{"\uFF61", "\U0001F600", -1}, Case{"\U0001F600", "\uE000", 1},
                          Case{"\U0001F600", "\U0001F601", -1},
                          // Canonically equivalent: precomposed and combining forms.
                          Case{"caf\u00E9", "cafe\u0301", 0},
                          // Composed, é (U+00E9) sorts after z; its decomposed "e" would not.
                          Case{"cafe\u0301", "cafz", 1}}) {
        SCOPED_TRACE(std::string(c.lhs) + " vs " + c.rhs);
        const int result = TextOrder::compare(QString::fromUtf8(c.lhs), QString::fromUtf8(c.rhs));
        EXPECT_EQ((result > 0) - (result < 0), c.expected);
        EXPECT_EQ(TextOrder::isEqual(QString::fromUtf8(c.lhs), QString::fromUtf8(c.rhs)), c.expected == 0);
    }
}
