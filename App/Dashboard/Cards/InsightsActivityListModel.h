#pragma once

#include "App/Dashboard/Cards/InsightsActivity.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/**
 * The apps and websites card: the visible entries as rows, and the card's texts. `query`, `filter`
 * and `sortByDrift` are the card's own state: they live as long as the model (its window), so a new
 * snapshot's list is filtered and sorted by them at once. Each change of them filters once.
 */
class InsightsActivityListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the apps and websites list")
    Q_PROPERTY(bool compact READ compact CONSTANT FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    /** "All", "Apps" or "Websites"; other text is ignored. */
    Q_PROPERTY(QString filter READ filterText WRITE setFilterText NOTIFY filterChanged FINAL)
    Q_PROPERTY(QStringList filters READ filters CONSTANT FINAL)
    Q_PROPERTY(bool sortByDrift READ sortByDrift WRITE setSortByDrift NOTIFY sortByDriftChanged FINAL)
    Q_PROPERTY(QString sortText READ sortText NOTIFY sortByDriftChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY rangeChanged FINAL)
    Q_PROPERTY(QString usedText READ usedText NOTIFY activitiesChanged FINAL)
    Q_PROPERTY(QString shownText READ shownText NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY visibleChanged FINAL)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY activitiesChanged FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY activitiesChanged FINAL)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY activitiesChanged FINAL)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY visibleChanged FINAL)
    Q_PROPERTY(double searchFieldWidth READ searchFieldWidth CONSTANT FINAL)

public:
    using Activity = focuskit::DashboardSnapshot::Activity;
    using Range = focuskit::DashboardSnapshot::Range;

    enum Role {
        ActivityIdRole = Qt::UserRole,
        LabelRole,
        BundleIdRole,
        HostRole,
        CaptionRole,
        FocusedTextRole,
        DriftTextRole,
        DriftColorRole,
        TotalTextRole,
        BarWidthRole,
        ToolTipRole,
    };

    explicit InsightsActivityListModel(bool compact, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Takes a snapshot's entries and range; equal ones leave the model untouched. */
    void setActivities(std::vector<Activity> activities, Range range);

    [[nodiscard]] bool compact() const { return m_compact; }
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] InsightsActivity::Filter filter() const { return m_filter; }
    void setFilter(InsightsActivity::Filter filter);
    [[nodiscard]] QString filterText() const { return InsightsActivity::filterText(m_filter); }
    void setFilterText(const QString &text);
    [[nodiscard]] static QStringList filters();
    [[nodiscard]] bool sortByDrift() const { return m_sortByDrift; }
    void setSortByDrift(bool sortByDrift);
    [[nodiscard]] QString sortText() const;
    [[nodiscard]] QString subtitle() const { return InsightsActivity::subtitle(m_range); }
    [[nodiscard]] QString usedText() const;
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] bool isEmpty() const { return m_visible.empty(); }
    [[nodiscard]] QString emptySymbol() const { return InsightsActivity::emptyState(!m_activities.empty()).symbol; }
    [[nodiscard]] QString emptyTitle() const { return InsightsActivity::emptyState(!m_activities.empty()).title; }
    [[nodiscard]] QString emptyHint() const { return InsightsActivity::emptyState(!m_activities.empty()).hint; }
    [[nodiscard]] double listHeight() const;
    [[nodiscard]] double searchFieldWidth() const { return InsightsActivity::searchFieldWidth(m_compact); }

    /** The visible entries' ids, in row order. */
    [[nodiscard]] QStringList visibleIds() const;

Q_SIGNALS:
    void queryChanged();
    void filterChanged();
    void sortByDriftChanged();
    void rangeChanged();
    void activitiesChanged();
    void visibleChanged();

private:
    /** Filters and sorts again; resets the rows only when the visible list differs. */
    void refilter(bool activitiesReplaced);

    const bool m_compact;
    std::vector<Activity> m_activities;
    std::vector<QString> m_composedIds;
    Range m_range = Range::month;
    qint64 m_maximum = 1;
    std::vector<qsizetype> m_visible;
    QString m_query;
    InsightsActivity::Filter m_filter = InsightsActivity::Filter::all;
    bool m_sortByDrift = false;
};

} // namespace quillmark
