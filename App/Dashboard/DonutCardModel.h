#pragma once

#include "App/Dashboard/DashboardListModel.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * What the time by category card shows of a snapshot: the ordered buckets with their colour,
 * symbol, duration and share, the ring's slices and the tracked total. Whether the list shows all
 * buckets is the card's own state; it asks here how many rows that shows. Notifies only on a change.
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
    Q_PROPERTY(quillmark::DashboardListModel *slices READ slices CONSTANT FINAL)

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

    /** How many of `total` rows the list shows (QML passes slices.count, so a new list redraws). */
    Q_INVOKABLE [[nodiscard]] int visibleRows(int total, bool showingAll) const;
    /** The toggle's text for `total` rows; empty when there is none. */
    Q_INVOKABLE [[nodiscard]] QString toggleText(int total, bool showingAll) const;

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
};

} // namespace quillmark
