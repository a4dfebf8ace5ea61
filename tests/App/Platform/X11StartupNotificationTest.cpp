#include "App/Platform/X11/X11StartupNotification.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

// Anyone on the session bus can hand the running copy a "launch token": only what a launcher
// could have made is sent on to the X server, and it is quoted there.
TEST(X11StartupNotificationTest, TakesOnlyWhatALauncherMakesAndQuotesIt)
{
    struct Case {
        QString text;
        std::optional<QByteArray> id;
    };
    for (const Case &c : {Case{"gnome-shell/quillmark/2361-4-host_TIME1234", "gnome-shell/quillmark/2361-4-host_TIME1234"},
                          Case{"", std::nullopt},
                          Case{"two words", std::nullopt},
                          Case{"line\nbreak", std::nullopt},
                          Case{QString::fromUtf8("caf\xc3\xa9"), std::nullopt},
                          Case{QString(256, u'a'), std::nullopt},
                          Case{QString(255, u'a'), QByteArray(255, 'a')}}) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(X11StartupNotification::parseId(c.text), c.id);
    }
    EXPECT_EQ(X11StartupNotification::removeMessage(R"(a"b\c)"), QByteArray(R"(remove: ID="a\"b\\c")") + '\0');
}
