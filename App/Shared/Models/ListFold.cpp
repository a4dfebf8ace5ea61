#include "App/Shared/Models/ListFold.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace quillmark {

ListFold::ListFold(QAbstractItemModel *source, ShowAllText showAllText, int limit, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(source)
    , m_showAllText(std::move(showAllText))
    , m_limit(limit)
{
    Q_ASSERT(m_source && m_showAllText && m_limit > 0);
    connectSource();
    m_count = countFor(total());
}

void ListFold::connectSource()
{
    QAbstractItemModel *source = m_source.data();
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, &ListFold::sourceRowsAboutToBeInserted);
    connect(source, &QAbstractItemModel::rowsInserted, this, &ListFold::sourceRowsInserted);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ListFold::sourceRowsAboutToBeRemoved);
    connect(source, &QAbstractItemModel::rowsRemoved, this, &ListFold::sourceRowsRemoved);
    connect(source, &QAbstractItemModel::dataChanged, this, &ListFold::sourceDataChanged);
    // Where each row goes is not worth following for a short list: start again from the source.
    connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, &ListFold::beginSourceReset);
    connect(source, &QAbstractItemModel::rowsMoved, this, &ListFold::endSourceReset);
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &ListFold::beginSourceReset);
    connect(source, &QAbstractItemModel::layoutChanged, this, &ListFold::endSourceReset);
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &ListFold::beginSourceReset);
    connect(source, &QAbstractItemModel::modelReset, this, &ListFold::endSourceReset);
    connect(source, &QObject::destroyed, this, [this] {
        beginSourceReset();
        endSourceReset();
    });
}

int ListFold::countFor(int total) const
{
    return m_showingAll ? total : std::min(total, m_limit);
}

int ListFold::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant ListFold::data(const QModelIndex &index, int role) const
{
    if (!m_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_source->data(m_source->index(index.row(), 0), role);
}

QHash<int, QByteArray> ListFold::roleNames() const
{
    return m_source ? m_source->roleNames() : QHash<int, QByteArray>();
}

int ListFold::total() const
{
    return m_source ? m_source->rowCount() : 0;
}

QString ListFold::toggleText() const
{
    if (!foldable())
        return {};
    return m_showingAll ? QCoreApplication::translate("ListFold", "Show less") : m_showAllText(total());
}

void ListFold::setShowingAll(bool showingAll)
{
    if (showingAll == m_showingAll)
        return;
    const Shown before = shown();
    m_showingAll = showingAll;
    settle();
    Q_EMIT showingAllChanged();
    notifyIfChanged(before);
}

void ListFold::settle()
{
    const int wanted = countFor(total());
    if (wanted > m_count) {
        beginInsertRows({}, m_count, wanted - 1);
        m_count = wanted;
        endInsertRows();
    } else if (wanted < m_count) {
        beginRemoveRows({}, wanted, m_count - 1);
        m_count = wanted;
        endRemoveRows();
    }
}

void ListFold::sourceRowsAboutToBeInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    m_shownBeforeChange = shown();
    const int added = last - first + 1;
    const int wanted = countFor(total() + added);
    // Listed rows the insert pushes past the fold leave first, while the source is still as it was.
    const int kept = std::min(m_count, std::max(first, wanted - added));
    if (kept < m_count) {
        beginRemoveRows({}, kept, m_count - 1);
        m_count = kept;
        endRemoveRows();
    }
    m_pendingRows = first < wanted ? std::min(added, wanted - first) : 0;
    if (m_pendingRows > 0)
        beginInsertRows({}, first, first + m_pendingRows - 1);
}

void ListFold::sourceRowsInserted(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    if (m_pendingRows > 0) {
        m_count += std::exchange(m_pendingRows, 0);
        endInsertRows();
    }
    settle();
    notifyIfChanged(m_shownBeforeChange);
}

void ListFold::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    m_shownBeforeChange = shown();
    const int lastListed = std::min(last, m_count - 1);
    m_pendingRows = std::max(lastListed - first + 1, 0);
    if (m_pendingRows > 0)
        beginRemoveRows({}, first, lastListed);
}

void ListFold::sourceRowsRemoved(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    if (m_pendingRows > 0) {
        m_count -= std::exchange(m_pendingRows, 0);
        endRemoveRows();
    }
    // rows below the fold move up into the rows left free
    settle();
    notifyIfChanged(m_shownBeforeChange);
}

void ListFold::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (topLeft.parent().isValid() || topLeft.row() >= m_count)
        return;
    Q_EMIT dataChanged(index(topLeft.row()), index(std::min(bottomRight.row(), m_count - 1)), roles);
}

void ListFold::beginSourceReset()
{
    m_shownBeforeChange = shown();
    beginResetModel();
}

void ListFold::endSourceReset()
{
    m_count = countFor(total());
    endResetModel();
    notifyIfChanged(m_shownBeforeChange);
}

void ListFold::notifyIfChanged(const Shown &before)
{
    if (shown() != before)
        Q_EMIT shownChanged();
}

} // namespace quillmark
