#include "App/Dashboard/Cards/ScoreCardModel.h"

#include "App/Dashboard/Cards/ScoreCard.h"

#include <QVariantMap>

namespace quillmark {

ScoreCardModel::ScoreCardModel(QObject *parent)
    : QObject(parent)
    , m_scoreText(ScoreCard::scoreText(std::nullopt))
    , m_changeColor(ScoreCard::changeColor(std::nullopt))
{
}

void ScoreCardModel::setSnapshot(const focuskit::DashboardSnapshot &snapshot)
{
    const std::optional<double> change = snapshot.scoreChange();
    QString scoreText = ScoreCard::scoreText(snapshot.latestScore());
    QString changeText = ScoreCard::changeText(change, snapshot.range);
    const QColor changeColor = ScoreCard::changeColor(change);
    QList<double> values;
    values.reserve(qsizetype(snapshot.scores.size()));
    for (const focuskit::ScoreDay &day : snapshot.scores)
        values.append(day.score);
    QVariantList terms;
    if (snapshot.todayBreakdown) {
        for (const ScoreCard::Term &term : ScoreCard::breakdownTerms(*snapshot.todayBreakdown))
            terms.append(QVariantMap{{QStringLiteral("label"), term.label},
                                     {QStringLiteral("value"), term.value},
                                     {QStringLiteral("caption"), term.caption}});
    }
    if (scoreText == m_scoreText && changeText == m_changeText && changeColor == m_changeColor
        && values == m_values && terms == m_terms)
        return;
    m_scoreText = std::move(scoreText);
    m_changeText = std::move(changeText);
    m_changeColor = changeColor;
    m_values = std::move(values);
    m_terms = std::move(terms);
    Q_EMIT contentChanged();
}

void ScoreCardModel::setShowingCalculation(bool showing)
{
    if (showing == m_showingCalculation)
        return;
    m_showingCalculation = showing;
    Q_EMIT showingCalculationChanged();
}

} // namespace quillmark
