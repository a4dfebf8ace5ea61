#include "App/Platform/Gnome/GnomeShellExtension.h"

#include "App/Platform/RegularFile.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace quillmark::GnomeShellExtension {

namespace {

QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/ShellExtension/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::optional<QString> writeFile(const QString &path, const QByteArray &content)
{
    const std::optional<QString> error = RegularFile::replace(path, content);
    if (!error)
        return std::nullopt;
    return QCoreApplication::translate("GnomeShellExtension", "Could not write %1: %2")
        .arg(QDir::toNativeSeparators(path), *error);
}

} // namespace

std::optional<Format> formatFor(int shellMajorVersion)
{
    if (shellMajorVersion < 43)
        return std::nullopt;
    // GNOME 45 loads extensions as ES modules and no longer runs the older scripts.
    return shellMajorVersion < 45 ? Format::legacy : Format::module;
}

void readRunningShellMajorVersion(QDBusConnection sessionBus, int timeoutMs, QObject *context,
                                  std::function<void(std::optional<int>)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << QStringLiteral("org.gnome.Shell") << QStringLiteral("ShellVersion");
    call.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(sessionBus.asyncCall(call, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, done = std::move(done)] {
                         watcher->deleteLater();
                         const QDBusPendingReply<QDBusVariant> reply = *watcher;
                         if (!reply.isValid()) {
                             done(std::nullopt);
                             return;
                         }
                         const QString version = reply.value().variant().toString();
                         bool ok = false;
                         const int major = version.section(u'.', 0, 0).toInt(&ok);
                         done(ok ? std::optional<int>(major) : std::nullopt);
                     });
}

QString installFolder()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("gnome-shell/extensions/") + QString::fromLatin1(uuid));
}

bool isInstalled(int shellMajorVersion)
{
    QFile file(QDir(installFolder()).filePath(QStringLiteral("metadata.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonArray versions = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("shell-version")).toArray();
    return versions.contains(QString::number(shellMajorVersion));
}

QByteArray metadata(int shellMajorVersion)
{
    const std::optional<Format> format = formatFor(shellMajorVersion);
    if (!format)
        return {};
    // GNOME loads an extension only when its metadata lists the running major version. The
    // module variant uses only what every Shell since 45 has, so it also lists the Shell it is
    // installed for when that one is newer than the ones it was tried with.
    const int first = *format == Format::legacy ? 43 : 45;
    const int last = *format == Format::legacy ? 44 : std::max(48, shellMajorVersion);
    QJsonArray versions;
    for (int version = first; version <= last; ++version)
        versions.append(QString::number(version));
    const QJsonObject object{
        {QStringLiteral("uuid"), QString::fromLatin1(uuid)},
        {QStringLiteral("name"), QStringLiteral("Quillmark focus reporter")},
        {QStringLiteral("description"),
         QStringLiteral("Tells Quillmark which app is in front, so that it can track a Wayland session. "
                        "Sends the focused window's app and process to Quillmark only, never its title.")},
        {QStringLiteral("shell-version"), versions},
    };
    return QJsonDocument(object).toJson();
}

QByteArray script(int shellMajorVersion)
{
    const std::optional<Format> format = formatFor(shellMajorVersion);
    if (!format)
        return {};
    QByteArray frame = resource(*format == Format::legacy ? QStringLiteral("legacy.js") : QStringLiteral("module.js"));
    return frame.replace("/* REPORTER */\n", resource(QStringLiteral("reporter.js")));
}

std::optional<QString> writeFiles(int shellMajorVersion)
{
    if (!formatFor(shellMajorVersion)) {
        return QCoreApplication::translate("GnomeShellExtension",
                                           "Quillmark\u2019s GNOME Shell extension needs GNOME 43 or later.");
    }
    const QString folder = installFolder();
    // The folder is ours: a link in its place is taken away, not written through.
    if (QFileInfo(folder).isSymLink() && !QFile::remove(folder)) {
        return QCoreApplication::translate("GnomeShellExtension", "Could not replace the link %1.")
            .arg(QDir::toNativeSeparators(folder));
    }
    if (std::optional<QString> error =
            writeFile(QDir(folder).filePath(QStringLiteral("extension.js")), script(shellMajorVersion)))
        return error;
    // metadata.json last: its presence says the extension is installed
    return writeFile(QDir(folder).filePath(QStringLiteral("metadata.json")), metadata(shellMajorVersion));
}

void enable(QObject *context, std::function<void(std::optional<QString> error)> done)
{
    auto *process = new QProcess(context);
    QObject::connect(process, &QProcess::finished, context, [process, done](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status == QProcess::NormalExit && exitCode == 0) {
            done(std::nullopt);
            return;
        }
        const QString said = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        done(QCoreApplication::translate("GnomeShellExtension",
                                         "GNOME did not turn the extension on (%1). Turn on \u201cQuillmark focus "
                                         "reporter\u201d in the Extensions app.")
                 .arg(said.isEmpty() ? QStringLiteral("gnome-extensions failed") : said));
    });
    QObject::connect(process, &QProcess::errorOccurred, context, [process, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        done(QCoreApplication::translate("GnomeShellExtension",
                                         "gnome-extensions is missing, so the extension could not be turned on. Turn "
                                         "on \u201cQuillmark focus reporter\u201d in the Extensions app."));
    });
    process->start(QStringLiteral("gnome-extensions"), {QStringLiteral("enable"), QString::fromLatin1(uuid)});
}

} // namespace quillmark::GnomeShellExtension
