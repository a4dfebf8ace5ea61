#pragma once

#include "App/Dashboard/DashboardListModel.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** What the focus patterns card shows of a snapshot's behaviour block; notifies only on a change. */
class BehaviourCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates its card models")
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(bool hasHold READ hasHold NOTIFY changed FINAL)
    Q_PROPERTY(QString holdValue READ holdValue NOTIFY changed FINAL)
    Q_PROPERTY(QString holdDetail READ holdDetail NOTIFY changed FINAL)
    Q_PROPERTY(QString survivalText READ survivalText NOTIFY changed FINAL)
    Q_PROPERTY(quillmark::DashboardListModel *thieves READ thieves CONSTANT FINAL)
    Q_PROPERTY(quillmark::DashboardListModel *advice READ advice CONSTANT FINAL)

public:
    static const QList<QByteArray> thiefRoles;
    static const QList<QByteArray> adviceRoles;

    explicit BehaviourCardModel(QObject *parent = nullptr);

    void show(const focuskit::DashboardSnapshot &snapshot);

    [[nodiscard]] const QString &subtitle() const { return m_texts.subtitle; }
    [[nodiscard]] bool hasHold() const { return m_texts.hasHold; }
    [[nodiscard]] const QString &holdValue() const { return m_texts.holdValue; }
    [[nodiscard]] const QString &holdDetail() const { return m_texts.holdDetail; }
    /** Empty when the survival line is not shown. */
    [[nodiscard]] const QString &survivalText() const { return m_texts.survivalText; }
    [[nodiscard]] DashboardListModel *thieves() { return &m_thieves; }
    [[nodiscard]] DashboardListModel *advice() { return &m_advice; }

Q_SIGNALS:
    void changed();

private:
    struct Texts {
        QString subtitle;
        bool hasHold = false;
        QString holdValue;
        QString holdDetail;
        QString survivalText;

        bool operator==(const Texts &) const = default;
    };

    Texts m_texts;
    DashboardListModel m_thieves{thiefRoles};
    DashboardListModel m_advice{adviceRoles};
};

} // namespace quillmark
