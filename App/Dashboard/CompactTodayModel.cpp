#include "App/Dashboard/CompactTodayModel.h"

#include "App/Dashboard/CompactText.h"
#include "App/Shared/Text/DurationFormat.h"

namespace quillmark {

CompactTodayModel::CompactTodayModel(QObject *parent)
    : QObject(parent)
{
}

void CompactTodayModel::show(const focuskit::DashboardSnapshot &snapshot, const QTimeZone &zone)
{
    const focuskit::RangeQuery::Totals &today = snapshot.today;
    Texts texts;
    texts.dateText = CompactText::todayDate(snapshot.generatedAt, zone);
    texts.focusedText = formatCompactDuration(double(today.focused));
    texts.qualityText = CompactText::qualityText(today);
    texts.sessionsText = QString::number(today.sessions);
    texts.hasLogged = today.logged > 0;
    texts.focusedShare = CompactText::focusedShare(today);
    texts.loggedText = CompactText::loggedText(today);
    texts.driftText = CompactText::driftText(today);
    texts.showsRunning = snapshot.running.has_value();
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    Q_EMIT changed();
}

} // namespace quillmark
