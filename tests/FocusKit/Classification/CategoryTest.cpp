#include "FocusKit/Classification/Category.h"

#include <gtest/gtest.h>

using namespace focuskit;

TEST(Category, ParsesOnlyTheExactCaseNames)
{
    struct Case
    {
        const char *text;
        std::optional<Category> expected;
    };
    for (const Case &c : {Case{"dev", Category::dev}, Case{"communication", Category::communication},
                          Case{"other", Category::other}, Case{"Dev", std::nullopt}, Case{"", std::nullopt},
                          Case{"games", std::nullopt}, Case{" dev", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseEnum<Category>(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(Category, ListsEveryCaseInOrderAndRoundTripsItsText)
{
    const std::vector<Category> &all = Categories::all();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all.front(), Category::dev);
    EXPECT_EQ(all.back(), Category::other);
    for (Category category : all) {
        EXPECT_EQ(parseEnum<Category>(toString(category)), category);
        EXPECT_EQ(Categories::isUserActivity(category), category != Category::system);
    }
}
