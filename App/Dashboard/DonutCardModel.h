#pragma once

#include "App/Dashboard/DashboardListModel.h"
#include "App/Dashboard/DonutRules.h"
#include "App/Shared/Models/ListFold.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * What the time by category card shows of a snapshot: the ordered buckets with their colour,
 * symbol, duration and share, the ring's slices and the tracked total; the list shows the first
 * five buckets until the user asks for all, across snapshots. Notifies only on a change.
 */
class DonutCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates its card models")
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTime READ hasTime NOTIFY changed FINAL)
    Q_PROPERTY(QString trackedText READ trackedText NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList chartSlices READ chartSlices NOTIFY changed FINAL)
    Q_PROPERTY(quillmark::ListFold *shownSlices READ shownSlices CONSTANT FINAL)

public:
    static const QList<QByteArray> sliceRoles;

    explicit DonutCardModel(QObject *parent = nullptr);

    void show(const focuskit::DashboardSnapshot &snapshot);

    [[nodiscard]] const QString &subtitle() const { return m_texts.subtitle; }
    /** False when nothing was tracked in the range: the card shows one line instead. */
    [[nodiscard]] bool hasTime() const { return m_texts.hasTime; }
    [[nodiscard]] const QString &trackedText() const { return m_texts.trackedText; }
    /** The ring's slices in order, as DonutChart takes them. */
    [[nodiscard]] const QVariantList &chartSlices() const { return m_texts.chartSlices; }
    [[nodiscard]] DashboardListModel *slices() { return &m_slices; }
    [[nodiscard]] ListFold *shownSlices() { return &m_shownSlices; }

Q_SIGNALS:
    void changed();

private:
    struct Texts {
        QString subtitle;
        bool hasTime = false;
        QString trackedText;
        QVariantList chartSlices;

        bool operator==(const Texts &) const = default;
    };

    Texts m_texts;
    DashboardListModel m_slices{sliceRoles};
    ListFold m_shownSlices{&m_slices, DonutRules::showAllText};
};

} // namespace quillmark
