#include "FocusKit/Storage/Files/XdgBaseDirectories.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace focuskit;

namespace {

constexpr std::array variables{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

// Each case sets every variable (none: unset) and puts the test process's values back afterwards.
class XdgBaseDirectoriesTest : public ::testing::Test
{
protected:
    ~XdgBaseDirectoriesTest() override
    {
        for (size_t i = 0; i < variables.size(); ++i) {
            if (m_saved[i].isNull())
                qunsetenv(variables[i]);
            else
                qputenv(variables[i], m_saved[i]);
        }
    }

    static void setAll(const std::array<const char *, variables.size()> &values)
    {
        for (size_t i = 0; i < variables.size(); ++i) {
            if (values[i])
                qputenv(variables[i], values[i]);
            else
                qunsetenv(variables[i]);
        }
    }

private:
    std::array<QByteArray, variables.size()> m_saved{qgetenv("HOME"), qgetenv("XDG_DATA_HOME"),
                                                     qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_DIRS"),
                                                     qgetenv("XDG_CONFIG_DIRS")};
};

} // namespace

TEST_F(XdgBaseDirectoriesTest, UnsetEmptyOrRelativeValuesFallBackToTheDefaults)
{
    const std::array<const char *, variables.size()> unset{"/home/ada", nullptr, nullptr, nullptr, nullptr};
    const std::array<const char *, variables.size()> empty{"/home/ada", "", "", "", ""};
    const std::array<const char *, variables.size()> relative{"/home/ada", "data", "./config", "", ""};
    for (const auto &values : {unset, empty, relative}) {
        setAll(values);
        SCOPED_TRACE(values[1] ? values[1] : "unset");
        EXPECT_EQ(XdgBaseDirectories::dataHome(), "/home/ada/.local/share");
        EXPECT_EQ(XdgBaseDirectories::configHome(), "/home/ada/.config");
        EXPECT_EQ(XdgBaseDirectories::dataDirs(), QStringList({"/usr/local/share", "/usr/share"}));
        EXPECT_EQ(XdgBaseDirectories::configDirs(), QStringList({"/etc/xdg"}));
        EXPECT_EQ(XdgBaseDirectories::autostartDirs(),
                  QStringList({"/home/ada/.config/autostart", "/etc/xdg/autostart"}));
    }
}

TEST_F(XdgBaseDirectoriesTest, ListsSkipRelativeEntriesAndRepeats)
{
    setAll({"/home/ada", "/data/home/", "/config", "/one:relative/ignored::/two/:/one", "/config:/etc/site:rel"});
    EXPECT_EQ(XdgBaseDirectories::dataHome(), "/data/home");
    EXPECT_EQ(XdgBaseDirectories::dataDirs(), QStringList({"/one", "/two"}));
    EXPECT_EQ(XdgBaseDirectories::configDirs(), QStringList({"/config", "/etc/site"}));
    EXPECT_EQ(XdgBaseDirectories::autostartDirs(), QStringList({"/config/autostart", "/etc/site/autostart"}));

    // a list of relative entries only names no folder; it does not bring the default back
    setAll({"/home/ada", nullptr, nullptr, "relative", nullptr});
    EXPECT_TRUE(XdgBaseDirectories::dataDirs().isEmpty());
}
