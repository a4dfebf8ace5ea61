#include "App/Platform/DesktopEntries/DesktopEntry.h"
#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"

#include "tests/App/Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quillmark;
using quillmark::testsupport::ScopedEnvironment;

namespace {

const QString dataDir = QStringLiteral(TEST_DATA_DIR);

std::optional<DesktopEntry> parseText(const char *text, const QString &locale = QStringLiteral("C"))
{
    return DesktopEntry::parse(QStringLiteral("test"), QStringLiteral("/x/test.desktop"),
                               QByteArrayView(text), DesktopEntry::localeKeys(locale));
}

std::string nameOf(const std::optional<DesktopEntry> &entry)
{
    return entry ? entry->name.toStdString() : "<none>";
}

} // namespace

TEST(DesktopEntryTest, NameFollowsTheMostSpecificLocale)
{
    const char *text = "[Desktop Entry]\nType=Application\nName=Plain\nName[sr]=sr\nName[sr@latin]=sr@latin\n"
                       "Name[sr_RS]=sr_RS\nName[de]=Deutsch\nName[fr]=\n";
    struct Case { const char *locale; const char *expected; };
    for (const Case &c : {Case{"sr_RS.UTF-8@latin", "sr_RS"}, // no sr_RS@latin key: lang_COUNTRY comes next
                          Case{"sr_ME@latin", "sr@latin"},
                          Case{"sr_ME", "sr"},
                          Case{"de_AT.UTF-8", "Deutsch"},
                          Case{"fr_FR", "Plain"}, // an empty translation is no translation
                          Case{"C", "Plain"},
                          Case{"", "Plain"}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(nameOf(parseText(text, QString::fromUtf8(c.locale))), c.expected);
    }
}

TEST(DesktopEntryTest, ReadsValuesAsTheFormatWritesThem)
{
    const auto entry = parseText("# comment\n\n[Desktop Entry]\r\n"
                                 "Type = Application\r\n"
                                 "Name=Two\\sWords\\\\\n"
                                 "Name=Second Name is ignored\n"
                                 "StartupWMClass=Wm\n"
                                 "MimeType=text/plain;odd\\;type;;x-scheme-handler/https\n"
                                 "Exec=app --flag \"%u\"\n"
                                 "TryExec=/bin/false\n"
                                 "Icon=/opt/app/icon\\sfile.png\n"
                                 "NoDisplay=true\n"
                                 "[Desktop Action other]\n"
                                 "StartupWMClass=NotThis\n");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, u"Two Words\\");
    EXPECT_EQ(entry->startupWmClass, u"Wm");
    EXPECT_EQ(entry->mimeTypes, QStringList({"text/plain", "odd;type", "x-scheme-handler/https"}));
    EXPECT_EQ(entry->exec, u"app --flag \"%u\"");
    EXPECT_EQ(entry->icon, u"/opt/app/icon file.png");
    EXPECT_TRUE(entry->noDisplay);
}

TEST(DesktopEntryTest, RejectsWhatIsNoApplication)
{
    struct Case { const char *what; const char *text; };
    for (const Case &c : {Case{"hidden", "[Desktop Entry]\nType=Application\nName=A\nHidden=true\n"},
                          Case{"link", "[Desktop Entry]\nType=Link\nName=A\nURL=https://example.com\n"},
                          Case{"no type", "[Desktop Entry]\nName=A\n"},
                          Case{"no name", "[Desktop Entry]\nType=Application\nName=\n"},
                          Case{"other group only", "[Desktop Action x]\nType=Application\nName=A\n"},
                          Case{"empty", ""}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nameOf(parseText(c.text)), "<none>");
    }
}

TEST(DesktopEntryTest, LocaleKeysDropTheEncoding)
{
    EXPECT_EQ(DesktopEntry::localeKeys("sr_RS.UTF-8@latin"),
              QStringList({"sr_RS@latin", "sr_RS", "sr@latin", "sr"}));
    EXPECT_EQ(DesktopEntry::localeKeys("de"), QStringList({"de"}));
    EXPECT_TRUE(DesktopEntry::localeKeys("POSIX").isEmpty());
}

TEST(DesktopEntryTest, LoadReadsSmallReadableFilesOnly)
{
    const QString editor = dataDir + "/system/applications/editor.desktop";
    ASSERT_TRUE(DesktopEntry::load("editor", editor, {}));
    EXPECT_EQ(DesktopEntry::load("editor", editor, {})->name, u"Editor");
    EXPECT_FALSE(DesktopEntry::load("missing", dataDir + "/missing.desktop", {}));

    // a valid entry padded past any real desktop file's size is refused, not read whole
    QTemporaryDir dir;
    QFile huge(dir.filePath("huge.desktop"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("[Desktop Entry]\nType=Application\nName=Huge\n");
    huge.write(QByteArray(2 * 1024 * 1024, '#'));
    huge.close();
    EXPECT_FALSE(DesktopEntry::load("huge", huge.fileName(), {}));
}

TEST(DesktopEntryIndexTest, EarlierFoldersShadowLaterOnes)
{
    const DesktopEntryIndex index({dataDir + "/user/applications", dataDir + "/system/applications"},
                                  QStringLiteral("de_DE.UTF-8"));

    ASSERT_TRUE(index.find("shadowed"));
    EXPECT_EQ(index.find("shadowed")->name, u"Shadow (user copy)");
    EXPECT_FALSE(index.find("removed")) << "Hidden=true in the user's folder removes the system entry";
    EXPECT_FALSE(index.find("link"));
    ASSERT_TRUE(index.find("kde4-okular")) << "a subfolder becomes part of the ID";
    EXPECT_EQ(index.find("org.example.Writer")->name, u"Schreiber");
    EXPECT_EQ(index.find("org.example.Writer")->filePath,
              dataDir + "/system/applications/org.example.Writer.desktop");

    QStringList handlers;
    for (const DesktopEntry &entry : index.entriesForMimeType("text/plain"))
        handlers << entry.id;
    EXPECT_EQ(handlers, QStringList({"editor", "org.example.Writer"}));
}

// Made at start by several owners, the index reads nothing until a lookup needs it; then it keeps
// what it read until reload().
TEST(DesktopEntryIndexTest, FoldersAreReadAtTheFirstLookupAndAgainOnlyOnReload)
{
    QTemporaryDir dir;
    const auto install = [&dir](const char *id) {
        QFile file(dir.filePath(QString::fromUtf8(id) + QStringLiteral(".desktop")));
        return file.open(QIODevice::WriteOnly)
            && file.write(QByteArray("[Desktop Entry]\nType=Application\nName=") + id + "\n") > 0;
    };
    DesktopEntryIndex index({dir.path()}, QStringLiteral("C"));
    ASSERT_TRUE(install("early"));
    ASSERT_TRUE(index.find("early")) << "installed after construction, before the first lookup";
    const quint64 generation = index.generation();

    ASSERT_TRUE(install("later"));
    EXPECT_FALSE(index.find("later"));
    EXPECT_EQ(index.generation(), generation);
    index.reload();
    EXPECT_TRUE(index.find("later"));
    EXPECT_NE(index.generation(), generation);
}

// Files named "*.desktop" in any case are entries, in every subfolder; hidden files are not.
TEST(DesktopEntryIndexTest, EntriesAreTheFilesEndingInDotDesktop)
{
    QTemporaryDir dir;
    for (const char *name : {"plain.desktop", "upper.DESKTOP", "Mixed.Desktop", "notes.txt", "old.desktop.bak",
                             "desktop", ".hidden.desktop", "sub/inner.desktop", "folder.desktop/inside.desktop"}) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("[Desktop Entry]\nType=Application\nName=A\n") > 0);
    }
    const DesktopEntryIndex index({dir.path()}, QStringLiteral("C"));
    QStringList ids;
    for (const DesktopEntry &entry : index.entries())
        ids << entry.id;
    EXPECT_EQ(ids, QStringList({"Mixed", "folder.desktop-inside", "plain", "sub-inner", "upper"}));
}

// How the variables are read is XdgBaseDirectories' to test; here, the folders made of them.
TEST(DesktopEntryIndexTest, ApplicationFoldersComeFromTheXdgDataFolders)
{
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", "/data/home");
    environment.set("XDG_DATA_DIRS", "/one:/data/home/:/two");
    EXPECT_EQ(DesktopEntryIndex::applicationDirs(),
              QStringList({"/data/home/applications", "/one/applications", "/two/applications"}));
}
