#include "App/Goals/WorkTargetText.h"

#include <QStringList>

namespace quillmark::WorkTargetText {

std::optional<QString> displayName(const focuskit::WorkTarget &target, const AppNameLookup &appName)
{
    if (target.kind == focuskit::TargetKind::site) {
        if (!target.host)
            return std::nullopt;
        return *target.host + target.pathPrefix.value_or(QString());
    }
    if (!target.bundleId)
        return std::nullopt;
    if (appName) {
        if (std::optional<QString> name = appName(*target.bundleId))
            return name;
    }
    return target.bundleId;
}

QString monogram(const std::optional<QString> &name)
{
    if (!name || name->isEmpty())
        return QStringLiteral("?");
    // a letter outside the BMP is two UTF-16 units; never split it
    const qsizetype length = name->at(0).isHighSurrogate() && name->size() > 1 ? 2 : 1;
    return name->left(length).toUpper();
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
    return kind == focuskit::TargetKind::site ? QStringLiteral("Website") : QStringLiteral("App");
}

} // namespace quillmark::WorkTargetText
