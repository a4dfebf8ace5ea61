#include "App/Settings/SettingsChoices.h"

#include "App/Shared/CountText.h"
#include "FocusKit/Focus/FocusGrace.h"

#include <algorithm>

namespace quillmark::SettingsChoices {

namespace {

QString graceSubtitle(double preset)
{
    if (preset == 0)
        return QStringLiteral("No grace at all. The island reacts the moment you leave.");
    if (preset == 5)
        return QStringLiteral("The default. Long enough to dismiss a notification.");
    if (preset == 12)
        return QStringLiteral("A short reply or a quick look at a message.");
    if (preset == 30)
        return QStringLiteral("Forgiving. Half a minute away still counts as focus.");
    return QStringLiteral("Very forgiving. A minute away still counts as focus.");
}

QString siteOrigin(const QString &host)
{
    if (host.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host, QUrl::StrictMode);
    // setHost refuses what is not a host name; a host with a port or path never survives that.
    if (!url.isValid() || url.host() != host.toLower())
        return {};
    return url.toString();
}

} // namespace

std::vector<GraceRow> graceRows()
{
    std::vector<GraceRow> rows;
    for (double preset : focuskit::FocusGrace::presets()) {
        const QString title = preset == 0 ? QStringLiteral("Count every switch")
                                          : QStringLiteral("%1 seconds").arg(qint64(preset));
        rows.push_back({preset, title, graceSubtitle(preset)});
    }
    return rows;
}

bool isGraceSelected(double stored, double preset)
{
    return stored == preset;
}

const std::vector<RetentionOption> &retentionOptions()
{
    static const std::vector<RetentionOption> options{
        {QStringLiteral("30 days"), 30},
        {QStringLiteral("90 days"), 90},
        {QStringLiteral("1 year"), 365},
        {QStringLiteral("Forever"), 0},
    };
    return options;
}

std::vector<RetentionOption> retentionChoices(int stored)
{
    std::vector<RetentionOption> choices = retentionOptions();
    if (stored > 0 && std::none_of(choices.begin(), choices.end(), [stored](const RetentionOption &option) {
            return option.days == stored;
        }))
        choices.push_back({formatCount(stored, QStringLiteral("day"), QStringLiteral("days")), stored});
    return choices;
}

int retentionIndex(int stored)
{
    const int shown = std::max(stored, 0);
    const std::vector<RetentionOption> choices = retentionChoices(shown);
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [shown](const RetentionOption &option) { return option.days == shown; });
    return int(found - choices.begin());
}

QString versionText(const std::optional<QString> &version, const std::optional<QString> &build)
{
    const QString shown = version && !version->trimmed().isEmpty() ? *version : QStringLiteral("1.0");
    const QString number = build && !build->trimmed().isEmpty() ? *build : QStringLiteral("1");
    return shown + QStringLiteral(" (") + number + QStringLiteral(")");
}

std::vector<Link> links(const QString &siteHost)
{
    const QString origin = siteOrigin(siteHost);
    if (origin.isEmpty())
        return {};
    const auto at = [&](const char *path) { return QUrl(origin + QLatin1String(path)); };
    return {
        {QStringLiteral("Website"), at("")},
        {QStringLiteral("What's New"), at("/updates")},
        {QStringLiteral("Privacy Policy"), at("/privacy")},
        {QStringLiteral("Terms of Service"), at("/terms")},
        {QStringLiteral("Contact"), at("/contact")},
    };
}

} // namespace quillmark::SettingsChoices
