#include "App/Platform/Gnome/GnomeShellExtension.h"

#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString dataDir = QStringLiteral(TEST_DATA_DIR "/gnome-shell");

QByteArray installed(const QString &name)
{
    QFile file(QDir(GnomeShellExtension::installFolder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where Debian keeps the typelibs of GNOME Shell and its Mutter, which the extension imports.
QString shellTypelibPath()
{
    QStringList folders{QStringLiteral("/usr/lib/gnome-shell")};
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &arch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &mutter : QDir(lib.filePath(arch)).entryList({QStringLiteral("mutter-*")}, QDir::Dirs))
            folders << lib.filePath(arch + u'/' + mutter);
    }
    return folders.join(u':');
}

bool run(const QString &program, const QStringList &arguments, QString &said,
         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    said = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// The installer writes the variant the running Shell loads, and a metadata.json that lists that
// Shell: an extension written before an upgrade to another GNOME is not taken as installed.
TEST(GnomeShellExtensionTest, InstallerWritesTheVariantAndVersionOfTheRunningShell)
{
    QTemporaryDir dataHome;
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    struct Case {
        int shell;
        const char *scriptHas; // nullptr: refused
        QStringList versions;
    };
    for (const Case &c : {Case{42, nullptr, {}},
                          Case{43, "function init()", {"43", "44"}},
                          Case{44, "function init()", {"43", "44"}},
                          Case{45, "export default class", {"45", "46", "47", "48"}},
                          Case{50, "export default class", {"45", "46", "47", "48", "49", "50"}}}) {
        SCOPED_TRACE(c.shell);
        const std::optional<QString> error = GnomeShellExtension::writeFiles(c.shell);
        if (!c.scriptHas) {
            EXPECT_TRUE(error);
            continue;
        }
        ASSERT_FALSE(error) << error->toStdString();
        EXPECT_TRUE(installed(QStringLiteral("extension.js")).contains(c.scriptHas));
        const QJsonArray versions =
            QJsonDocument::fromJson(installed(QStringLiteral("metadata.json"))).object().value("shell-version").toArray();
        EXPECT_EQ(versions.toVariantList(), QVariant(c.versions).toList());
        EXPECT_TRUE(GnomeShellExtension::isInstalled(c.shell));
    }
    ASSERT_FALSE(GnomeShellExtension::writeFiles(44));
    EXPECT_FALSE(GnomeShellExtension::isInstalled(45)) << "GNOME 45 does not load the older format";
}

// Links planted in the extension's place, for its folder or its files, are replaced; what they
// name is left alone.
TEST(GnomeShellExtensionTest, LinksInTheExtensionsPlaceAreReplacedNotFollowed)
{
    QTemporaryDir dataHome;
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    const QDir victims(dataHome.filePath(QStringLiteral("victims")));
    ASSERT_TRUE(victims.mkpath(QStringLiteral(".")));
    const auto plant = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("precious") == 8;
    };
    const auto isUntouched = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "precious";
    };
    const QString folder = GnomeShellExtension::installFolder();
    const QStringList files{QStringLiteral("extension.js"), QStringLiteral("metadata.json")};

    // the files are links to other files
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &name : files) {
        ASSERT_TRUE(plant(victims.filePath(name)));
        ASSERT_TRUE(QFile::link(victims.filePath(name), QDir(folder).filePath(name)));
    }
    ASSERT_EQ(GnomeShellExtension::writeFiles(44), std::nullopt);
    for (const QString &name : files) {
        EXPECT_TRUE(isUntouched(victims.filePath(name))) << name.toStdString();
        EXPECT_FALSE(QFileInfo(QDir(folder).filePath(name)).isSymLink()) << name.toStdString();
    }
    EXPECT_TRUE(GnomeShellExtension::isInstalled(44));

    // the folder is a link to another folder
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const QDir elsewhere(dataHome.filePath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(elsewhere.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(plant(elsewhere.filePath(QStringLiteral("extension.js"))));
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    ASSERT_EQ(GnomeShellExtension::writeFiles(44), std::nullopt);
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
    EXPECT_TRUE(isUntouched(elsewhere.filePath(QStringLiteral("extension.js"))));
    EXPECT_FALSE(elsewhere.exists(QStringLiteral("metadata.json")));
    EXPECT_TRUE(GnomeShellExtension::isInstalled(44));
}

// GNOME 45 and later load an extension as an ES module whose default export extends the Shell's
// Extension class. No such Shell runs here: gjs loads the module variant against a stand-in of that
// class, with GNOME Shell 43's typelibs for its gi:// imports. The module is not run inside a Shell.
TEST(GnomeShellExtensionTest, ModuleVariantLoadsAsAnEsModuleOfAnExtension)
{
    QTemporaryDir work;
    QString said;
    const QString resource = work.filePath(QStringLiteral("stand-in.gresource"));
    ASSERT_TRUE(run(QStringLiteral("glib-compile-resources"),
                    {QStringLiteral("--sourcedir=") + dataDir, QStringLiteral("--target=") + resource,
                     dataDir + QStringLiteral("/stand-in.gresource.xml")},
                    said))
        << said.toStdString();
    QFile extension(work.filePath(QStringLiteral("extension.js")));
    ASSERT_TRUE(extension.open(QIODevice::WriteOnly));
    extension.write(GnomeShellExtension::script(45));
    extension.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GI_TYPELIB_PATH"), shellTypelibPath());
    EXPECT_TRUE(run(QStringLiteral("gjs"),
                    {QStringLiteral("-m"), dataDir + QStringLiteral("/load-module.js"), resource, extension.fileName()},
                    said, environment))
        << said.toStdString();
    EXPECT_EQ(said, QStringLiteral("loaded"));
}
