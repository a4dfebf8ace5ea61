#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * The expand state of a card's list that another model holds the rows of (the goals glance): of
 * `total` rows, how many show, and the link's text. A card creates one for its place, so
 * `showingAll` survives new snapshots and waits while fewer than 5 rows are listed.
 */
class CollapsedListState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged FINAL)
    Q_PROPERTY(bool showingAll READ showingAll WRITE setShowingAll NOTIFY showingAllChanged FINAL)
    /** The link's text while collapsed, "%1" standing for the total: "Show all %1 goals". */
    Q_PROPERTY(QString collapsedPattern READ collapsedPattern WRITE setCollapsedPattern NOTIFY collapsedPatternChanged FINAL)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged FINAL)
    /** Empty while there is no link (fewer than 5 rows). */
    Q_PROPERTY(QString toggleText READ toggleText NOTIFY shownChanged FINAL)

public:
    explicit CollapsedListState(QObject *parent = nullptr);

    [[nodiscard]] int total() const { return m_total; }
    void setTotal(int total);
    [[nodiscard]] bool showingAll() const { return m_showingAll; }
    void setShowingAll(bool showingAll);
    [[nodiscard]] QString collapsedPattern() const { return m_collapsedPattern; }
    void setCollapsedPattern(const QString &pattern);
    [[nodiscard]] int shownCount() const;
    [[nodiscard]] QString toggleText() const;

    Q_INVOKABLE void toggle() { setShowingAll(!m_showingAll); }

Q_SIGNALS:
    void totalChanged();
    void showingAllChanged();
    void collapsedPatternChanged();
    void shownChanged();

private:
    int m_total = 0;
    bool m_showingAll = false;
    QString m_collapsedPattern;
};

} // namespace quillmark
