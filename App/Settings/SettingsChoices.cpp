#include "App/Settings/SettingsChoices.h"

#include "App/Shared/Text/CountText.h"
#include "FocusKit/Focus/FocusGrace.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillmark::SettingsChoices {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SettingsChoices", text);
}

QString graceSubtitle(double preset)
{
    if (preset == 0)
        return translated("No grace at all. The island reacts the moment you leave.");
    if (preset == 5)
        return translated("The default. Long enough to dismiss a notification.");
    if (preset == 12)
        return translated("A short reply or a quick look at a message.");
    if (preset == 30)
        return translated("Forgiving. Half a minute away still counts as focus.");
    return translated("Very forgiving. A minute away still counts as focus.");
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
        const QString title = preset == 0 ? translated("Count every switch")
                                          : countText("SettingsChoices", "%n second", "%n seconds", qint64(preset));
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
        {countText("SettingsChoices", "%n day", "%n days", 30), 30},
        {countText("SettingsChoices", "%n day", "%n days", 90), 90},
        {countText("SettingsChoices", "%n year", "%n years", 1), 365},
        {translated("Forever"), 0},
    };
    return options;
}

std::vector<RetentionOption> retentionChoices(int stored)
{
    std::vector<RetentionOption> choices = retentionOptions();
    if (stored > 0 && std::none_of(choices.begin(), choices.end(), [stored](const RetentionOption &option) {
            return option.days == stored;
        }))
        choices.push_back({countText("SettingsChoices", "%n day", "%n days", stored), stored});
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
        {translated("Website"), at("")},
        {translated("What's New"), at("/updates")},
        {translated("Privacy Policy"), at("/privacy")},
        {translated("Terms of Service"), at("/terms")},
        {translated("Contact"), at("/contact")},
    };
}

} // namespace quillmark::SettingsChoices
