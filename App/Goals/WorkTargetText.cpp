#include "App/Goals/WorkTargetText.h"

#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>
#include <QStringList>

namespace quillmark::WorkTargetText {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("WorkTargetText", text);
}

} // namespace

std::optional<QString> displayName(const focuskit::WorkTarget &target, const AppNameLookup &appName)
{
    if (target.kind == focuskit::TargetKind::site) {
        if (!target.host)
            return std::nullopt;
        return shownName(*target.host + target.pathPrefix.value_or(QString()));
    }
    if (!target.bundleId)
        return std::nullopt;
    if (appName) {
        if (std::optional<QString> name = appName(*target.bundleId))
            return shownName(*name);
    }
    return shownName(*target.bundleId);
}

QString monogram(const std::optional<QString> &name)
{
    // a right-to-left name starts with its isolate mark, which shows nothing
    const QStringView text = name ? QStringView(*name) : QStringView();
    const QStringView letters = text.startsWith(QChar(0x2068)) ? text.sliced(1) : text;
    if (letters.isEmpty() || letters.front() == QChar(0x2069))
        return QStringLiteral("?");
    // a letter outside the BMP is two UTF-16 units; never split it
    const qsizetype length = letters.front().isHighSurrogate() && letters.size() > 1 ? 2 : 1;
    return letters.left(length).toString().toUpper();
}

QString namesLine(std::span<const focuskit::WorkTarget> targets, const AppNameLookup &appName)
{
    QStringList parts;
    for (const focuskit::WorkTarget &target : targets) {
        if (std::optional<QString> name = displayName(target, appName))
            parts.append(*name);
    }
    return parts.join(QStringLiteral(" · "));
}

QString kindCaption(focuskit::TargetKind kind)
{
    return kind == focuskit::TargetKind::site ? translated("Website") : translated("App");
}

} // namespace quillmark::WorkTargetText
