#include "App/Dashboard/BehaviourCardModel.h"

#include "App/Dashboard/BehaviourText.h"
#include "App/Shared/Text/ShownName.h"

namespace quillmark {

const QList<QByteArray> BehaviourCardModel::thiefRoles{"identity", "label",      "bundleId",
                                                       "host",     "visitText",  "breaksText",
                                                       "breaksHelp"};
const QList<QByteArray> BehaviourCardModel::adviceRoles{"headline", "evidence", "solid"};

BehaviourCardModel::BehaviourCardModel(QObject *parent)
    : QObject(parent)
{
}

void BehaviourCardModel::show(const focuskit::DashboardSnapshot &snapshot)
{
    const focuskit::DashboardSnapshot::Behaviour &behaviour = snapshot.behaviour;
    QList<DashboardListModel::Row> thieves;
    for (const auto &thief : behaviour.thieves)
        thieves.append({thief.identity, shownName(thief.label), thief.bundleId.value_or(QString()), thief.host.value_or(QString()),
                        BehaviourText::averageVisitText(thief), BehaviourText::breaksText(thief, behaviour.totalBreaks),
                        BehaviourText::breaksHelp(thief, behaviour.totalBreaks)});
    m_thieves.setRows(thieves);
    QList<DashboardListModel::Row> advice;
    for (const auto &entry : behaviour.advice)
        advice.append({shownLine(entry.headline), shownLine(entry.evidence), entry.confidence == focuskit::Advice::Confidence::solid});
    m_advice.setRows(advice);

    Texts texts;
    texts.subtitle = BehaviourText::subtitle(snapshot.range);
    if (behaviour.hold) {
        texts.hasHold = true;
        texts.holdValue = BehaviourText::holdValue(*behaviour.hold);
        texts.holdDetail = BehaviourText::holdDetail(*behaviour.hold);
    }
    texts.survivalText = BehaviourText::survivalText(behaviour);
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    Q_EMIT changed();
}

} // namespace quillmark
