#include "App/Goals/GoalInput.h"

namespace quillmark::GoalInput {

namespace {

bool isSpaceOrTab(QChar character)
{
    return character == QLatin1Char('\t') || character.category() == QChar::Separator_Space;
}

} // namespace

QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text.at(begin)))
        ++begin;
    while (end > begin && isSpaceOrTab(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isSavableName(const QString &name)
{
    return !trimmedSpacesAndTabs(name).isEmpty();
}

std::optional<QString> pathPrefix(const QString &typed)
{
    const QString trimmed = trimmedSpacesAndTabs(typed);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.startsWith(QLatin1Char('/')) ? trimmed : QLatin1Char('/') + trimmed;
}

QList<InstalledApp> filteredApps(const QList<InstalledApp> &apps, const QString &search)
{
    const QString query = trimmedSpacesAndTabs(search);
    if (query.isEmpty())
        return apps;
    QList<InstalledApp> kept;
    for (const InstalledApp &app : apps) {
        if (app.name.contains(query, Qt::CaseInsensitive))
            kept.append(app);
    }
    return kept;
}

} // namespace quillmark::GoalInput
