#include "App/Platform/UnlistedAppId.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(UnlistedAppIdTest, IdsReadBackToTheirName)
{
    struct Case {
        const char *instance;
        const char *windowClass;
        std::optional<QString> id;
        std::optional<QString> name;
    };
    const Case cases[] = {
        {"xterm", "XTerm", "wm-class/xterm/XTerm", "XTerm"},
        {"notepad.exe", "Wine", "wm-class/notepad.exe/Wine", "Wine"}, // one class, two apps
        {"mystery", "", "wm-class/mystery/", "mystery"},
        {"", "Mystery", "wm-class//Mystery", "Mystery"},
        {"a/b", "50% tool", "wm-class/a%2Fb/50%25 tool", "50% tool"},
        {"%2F", "/", "wm-class/%252F/%2F", "/"},
        {"", "", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.instance) + " " + c.windowClass);
        const std::optional<QString> id = UnlistedAppId::fromWmClass(QString::fromUtf8(c.instance),
                                                                     QString::fromUtf8(c.windowClass));
        EXPECT_EQ(id, c.id);
        if (id) {
            EXPECT_EQ(UnlistedAppId::displayName(*id), c.name);
        }
    }

    EXPECT_EQ(UnlistedAppId::fromExecutable(QStringLiteral("my/tool")), QStringLiteral("executable/my%2Ftool"));
    EXPECT_EQ(UnlistedAppId::displayName(QStringLiteral("executable/my%2Ftool")), QStringLiteral("my/tool"));
    EXPECT_EQ(UnlistedAppId::fromExecutable(QString()), std::nullopt);
}

TEST(UnlistedAppIdTest, OtherIdsHaveNoNameHere)
{
    for (const char *id : {"org.gnome.Maps", "firefox-esr", "wm-class", "wm-class/x", "wm-class/a/b/c",
                           "wm-class//", "executable/", "executable/a/b", "other/a/b", ""}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(UnlistedAppId::displayName(QString::fromUtf8(id)), std::nullopt);
    }
}
