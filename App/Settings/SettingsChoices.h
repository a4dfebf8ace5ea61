#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace quillmark {

/** What the settings panes compute: the grace rows, the retention options, the version text and
    the product links. */
namespace SettingsChoices {

/** One row of "Forgive a quick glance". */
struct GraceRow {
    double seconds = 0;
    QString title;
    QString subtitle;

    bool operator==(const GraceRow &) const = default;
};

/** One row per grace preset, in preset order. */
[[nodiscard]] std::vector<GraceRow> graceRows();
/** Whether the stored "graceSeconds" selects the row: exact equality only, so 7, 300, a negative
    number or NaN select none. */
[[nodiscard]] bool isGraceSelected(double stored, double preset);

/** One option of "Keep raw activity for". */
struct RetentionOption {
    QString text;
    int days = 0;

    bool operator==(const RetentionOption &) const = default;
};

/** 30 days, 90 days, 1 year, Forever (0). */
[[nodiscard]] const std::vector<RetentionOption> &retentionOptions();
/** The picker's entries while `stored` is stored: the options, and after them a stored number of
    days that none of them stores ("45 days"), so the picker shows what the maintenance keeps. A
    negative number keeps everything, as 0 does: it is shown as Forever and adds no entry. */
[[nodiscard]] std::vector<RetentionOption> retentionChoices(int stored);
/** The entry of retentionChoices(stored) that shows it. */
[[nodiscard]] int retentionIndex(int stored);

/** "2.1 (57)": the version, else "1.0", and the build number, else "1". Blank counts as missing. */
[[nodiscard]] QString versionText(const std::optional<QString> &version, const std::optional<QString> &build);

/** One row of "Links". */
struct Link {
    QString title;
    QUrl url;

    bool operator==(const Link &) const = default;
};

/** Website, What's New, Privacy Policy, Terms of Service, Contact, on https://`siteHost`. A host
    that is empty or not a plain host name (a scheme, a path, a port, user info) gives no links,
    so none can lead anywhere but the product's own site over HTTPS, and none is shown dead. */
[[nodiscard]] std::vector<Link> links(const QString &siteHost);

} // namespace SettingsChoices
} // namespace quillmark
