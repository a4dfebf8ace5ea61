#include "App/Platform/AppResolver.h"
#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

const QString dataDir = QStringLiteral(TEST_DATA_DIR);

std::string describe(const std::optional<AppIdentity> &app)
{
    if (!app)
        return "<none>";
    return app->bundleId.value_or("-").toStdString() + " | " + app->name.value_or("-").toStdString() + " | "
        + (app->pid ? std::to_string(*app->pid) : "-");
}

} // namespace

// The fixture's /proc: 100 runs in the Flatpak scope of org.gnome.Maps, 200 in the Snap scope of
// firefox, 300 has only a .flatpak-info naming org.example.Sandboxed, 400 is unsandboxed (its
// executable replaced on disk while it runs), 500 is a Flatpak app without an installed entry, and
// 600's executable link cannot be read, only its "comm".
TEST(AppResolverTest, ResolvesInTheDocumentedOrder)
{
    const DesktopEntryIndex index({dataDir + "/user/applications", dataDir + "/system/applications"},
                                  QStringLiteral("C"));
    AppResolver resolver(index, dataDir + "/proc");

    struct Case {
        const char *what;
        AppResolver::WindowFacts facts;
        const char *expected;
    };
    const Case cases[] = {
        {"flatpak scope beats WM_CLASS", {100, "", "writer", "ExampleWriter"}, "org.gnome.Maps | Maps | 100"},
        {"snap scope", {200, "", "Navigator", "ExampleWriter"}, "firefox_firefox | Firefox (Snap) | 200"},
        {"flatpak info file", {300, "", "", "Sandboxed"}, "org.example.Sandboxed | Sandboxed | 300"},
        {"sandbox without entry falls through", {500, "", "", "ExampleWriter"}, "org.example.Writer | Writer | 500"},
        {"GTK application ID beats WM_CLASS", {400, "org.example.GtkApp", "", "ExampleWriter"},
         "org.example.GtkApp | Gtk App | 400"},
        {"GTK application ID ignoring case", {std::nullopt, "ORG.EXAMPLE.GTKAPP", "", ""},
         "org.example.GtkApp | Gtk App | -"},
        {"unknown GTK application ID falls through", {std::nullopt, "org.example.Unknown", "", "editor"},
         "editor | Editor | -"},
        {"StartupWMClass ignoring case; shown entry beats NoDisplay", {std::nullopt, "", "", "examplewriter"},
         "org.example.Writer | Writer | -"},
        {"StartupWMClass beats a desktop ID", {std::nullopt, "", "", "Terminal"},
         "org.example.Console | Console | -"},
        {"class matches a desktop ID", {std::nullopt, "", "", "EDITOR"}, "editor | Editor | -"},
        {"class matches an ID's last part", {std::nullopt, "", "", "Maps"}, "org.gnome.Maps | Maps | -"},
        {"instance when the class says nothing", {std::nullopt, "", "editor", "Unknown"}, "editor | Editor | -"},
        {"class before instance", {std::nullopt, "", "editor", "org.gnome.Maps"}, "org.gnome.Maps | Maps | -"},
        {"hidden entry is not found", {std::nullopt, "", "", "removed"}, "wm-class//removed | removed | -"},
        {"no match: an ID of its own, named by the class", {400, "", "mystery", "Mystery"},
         "wm-class/mystery/Mystery | Mystery | 400"},
        {"one class, another instance: another app", {400, "", "other", "Mystery"},
         "wm-class/other/Mystery | Mystery | 400"},
        {"only an instance", {std::nullopt, "", "mystery", ""}, "wm-class/mystery/ | mystery | -"},
        {"unknown GTK application ID is not part of the ID", {std::nullopt, "org.example.Unknown", "a", "B"},
         "wm-class/a/B | B | -"},
        {"native Wayland window: the desktop ID its compositor names", AppResolver::waylandWindow(400, "Mystery", "org.example.GtkApp"),
         "org.example.GtkApp | Gtk App | 400"},
        {"native Wayland window without an entry: its app ID alone, not the executable",
         AppResolver::waylandWindow(400, "org.qt-project.qml"), "wm-class//org.qt-project.qml | org.qt-project.qml | 400"},
        {"no WM_CLASS: the executable", {400, "", "", ""}, "executable/mystery-tool | mystery-tool | 400"},
        {"no WM_CLASS, executable hidden: comm", {600, "", "", ""}, "executable/comm-only | comm-only | 600"},
        {"no WM_CLASS, process gone", {999, "", "", ""}, "- | - | 999"},
        {"nothing known", {std::nullopt, "", "", ""}, "<none>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(resolver.resolve(c.facts)), c.expected);
    }
}

TEST(AppResolverTest, ReadsSandboxIdentityFromProc)
{
    const DesktopEntryIndex index(QStringList(), QStringLiteral("C"));
    AppResolver resolver(index, dataDir + "/proc");
    EXPECT_EQ(resolver.processFacts(100).sandboxIds, QStringList({"org.gnome.Maps"}));
    EXPECT_EQ(resolver.processFacts(200).sandboxIds, QStringList({"firefox_firefox"}));
    EXPECT_EQ(resolver.processFacts(300).sandboxIds, QStringList({"org.example.Sandboxed"}));
    EXPECT_TRUE(resolver.processFacts(400).sandboxIds.isEmpty());
    EXPECT_EQ(resolver.processFacts(999), ProcessFacts()) << "a process that is gone";
    EXPECT_EQ(resolver.processFacts(0), ProcessFacts());
}
