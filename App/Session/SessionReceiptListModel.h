#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QAbstractListModel>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/**
 * The activity receipt: one entry per segment, in timeline order, and no rows at all while
 * collapsed. A segment too short to be a visit (focuskit::Visit) gets no entry. Texts are made when a row is asked for, so a long session costs only the rows a view
 * builds.
 */
class SessionReceiptListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report model creates its receipt")
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged FINAL)
    Q_PROPERTY(QString countText READ countText CONSTANT FINAL)

public:
    enum Role {
        NameRole = Qt::UserRole,
        TimesTextRole,
        BadgeTextRole,
        BadgeColorRole,
        BadgeFillColorRole,
        LengthTextRole,
        LengthColorRole,
        LengthHelpRole,
        BundleIdRole, // then HostRole and IsIdleRole, in this order (SegmentSubject)
        HostRole,
        IsIdleRole,
        ShowsSeparatorRole,
    };

    SessionReceiptListModel(std::vector<focuskit::Segment> segments, QTimeZone zone, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    /** "12 entries", the same word for every count. */
    [[nodiscard]] QString countText() const;

Q_SIGNALS:
    void expandedChanged();

private:
    std::vector<focuskit::Segment> m_segments;
    QTimeZone m_zone;
    bool m_expanded = false;
};

} // namespace quillmark
