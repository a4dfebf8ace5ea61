#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/**
 * The bars of the report's track as the view places its icons, labels and tooltips over the
 * painted fills: one row per bar at least one point wide at the current trackWidth (a thinner bar
 * is painted but cannot be pointed at). Rows are rebuilt when the width changes.
 */
class SessionBarListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report model creates its bars")
    Q_PROPERTY(double trackWidth READ trackWidth WRITE setTrackWidth NOTIFY trackWidthChanged FINAL)

public:
    enum Role {
        BarXRole = Qt::UserRole,
        BarWidthRole,
        ShowsIconRole,
        ShowsLabelRole,
        LabelRole,
        LabelColorRole,
        HoverTextRole,
        BundleIdRole, // then HostRole and IsIdleRole, in this order (SegmentSubject)
        HostRole,
        IsIdleRole,
    };

    explicit SessionBarListModel(std::vector<focuskit::Segment> segments, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] double trackWidth() const { return m_trackWidth; }
    void setTrackWidth(double width);

Q_SIGNALS:
    void trackWidthChanged();

private:
    struct Bar {
        size_t segment;
        double x;
        double width;
    };

    std::vector<focuskit::Segment> m_segments;
    std::vector<Bar> m_bars;
    double m_trackWidth = 0;
};

} // namespace quillmark
