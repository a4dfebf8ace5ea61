#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** What the performance score card shows of a snapshot. `showingCalculation` is the card's own
    state: it lives as long as the model (the card's place), whatever the snapshots. */
class ScoreCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the score card's model")
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString changeText READ changeText NOTIFY contentChanged FINAL)
    Q_PROPERTY(QColor changeColor READ changeColor NOTIFY contentChanged FINAL)
    Q_PROPERTY(QList<double> values READ values NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool hasBreakdown READ hasBreakdown NOTIFY contentChanged FINAL)
    /** Maps with "label", "value" and "caption"; empty without a breakdown. */
    Q_PROPERTY(QVariantList terms READ terms NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool showingCalculation READ showingCalculation WRITE setShowingCalculation NOTIFY showingCalculationChanged FINAL)

public:
    explicit ScoreCardModel(QObject *parent = nullptr);

    /** Takes the snapshot's score figures; notifies once, and only when a shown value differs. */
    void setSnapshot(const focuskit::DashboardSnapshot &snapshot);

    [[nodiscard]] QString scoreText() const { return m_scoreText; }
    [[nodiscard]] QString changeText() const { return m_changeText; }
    [[nodiscard]] QColor changeColor() const { return m_changeColor; }
    [[nodiscard]] QList<double> values() const { return m_values; }
    [[nodiscard]] bool hasBreakdown() const { return !m_terms.isEmpty(); }
    [[nodiscard]] QVariantList terms() const { return m_terms; }
    [[nodiscard]] bool showingCalculation() const { return m_showingCalculation; }
    void setShowingCalculation(bool showing);

Q_SIGNALS:
    void contentChanged();
    void showingCalculationChanged();

private:
    QString m_scoreText;
    QString m_changeText;
    QColor m_changeColor;
    QList<double> m_values;
    QVariantList m_terms;
    bool m_showingCalculation = false;
};

} // namespace quillmark
