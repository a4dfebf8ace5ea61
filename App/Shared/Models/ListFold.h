#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quillmark {

/**
 * A list folded to its first `limit` rows until the user asks for all ("Show all 8 …" / "Show
 * less"): the rows of a source list model, of which it lists all while `showingAll` or while there
 * are no more than `limit`, else the first `limit`. Folding and unfolding insert and remove rows at
 * the end; the source's own inserts, removals and changes pass through as such (only a move or a
 * layout change resets), so delegates keep their state across reloads. `showingAll` outlives any
 * change of the source: a list that shrinks to the limit keeps it for when it grows again.
 * A source destroyed before the fold leaves it empty.
 */
class ListFold : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The model that holds the rows creates their fold")
    Q_PROPERTY(bool showingAll READ showingAll WRITE setShowingAll NOTIFY showingAllChanged FINAL)
    /** Every row of the source, listed or not. */
    Q_PROPERTY(int total READ total NOTIFY shownChanged FINAL)
    /** The rows listed. */
    Q_PROPERTY(int count READ count NOTIFY shownChanged FINAL)
    /** Whether there is anything to fold: more rows than the limit. */
    Q_PROPERTY(bool foldable READ foldable NOTIFY shownChanged FINAL)
    /** "Show less" while showing all, else the owner's text for the total; empty unless foldable. */
    Q_PROPERTY(QString toggleText READ toggleText NOTIFY shownChanged FINAL)

public:
    /** The rows a list shows folded, unless its view needs fewer. */
    static constexpr int defaultLimit = 5;

    /** The unfolding toggle's text for a total: "Show all 7 apps & websites". */
    using ShowAllText = std::function<QString(int total)>;

    ListFold(QAbstractItemModel *source, ShowAllText showAllText, int limit = defaultLimit,
             QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool showingAll() const { return m_showingAll; }
    void setShowingAll(bool showingAll);
    [[nodiscard]] int total() const;
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] bool foldable() const { return total() > m_limit; }
    [[nodiscard]] QString toggleText() const;

    Q_INVOKABLE void toggle() { setShowingAll(!m_showingAll); }

Q_SIGNALS:
    void showingAllChanged();
    void shownChanged();

private:
    /** What the properties read, to notify only on a change. */
    struct Shown {
        int total = 0;
        int count = 0;
        QString toggleText;

        bool operator==(const Shown &) const = default;
    };

    [[nodiscard]] int countFor(int total) const;
    [[nodiscard]] Shown shown() const { return {total(), m_count, toggleText()}; }
    void connectSource();
    void sourceRowsAboutToBeInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsInserted(const QModelIndex &parent);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void beginSourceReset();
    void endSourceReset();
    /** Inserts or removes rows at the end until the listed count is the one the rules give. */
    void settle();
    void notifyIfChanged(const Shown &before);

    QPointer<QAbstractItemModel> m_source;
    ShowAllText m_showAllText;
    int m_limit;
    bool m_showingAll = false;
    /** The rows listed now; lags the source while its change is under way. */
    int m_count = 0;
    /** Rows of a source insert or removal that this fold passes on when the source is done. */
    int m_pendingRows = 0;
    Shown m_shownBeforeChange;
};

} // namespace quillmark
