#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace quillmark {

/**
 * A list model whose rows are replaced as a whole, with their number for QML (`count`). Its
 * rowCount() must give the number of rows for the root.
 */
class CountedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();

protected:
    /** Puts `next` in place of `rows` in one reset, only when they differ; countChanged when their
        number changed. */
    template<typename Rows>
    void replaceRows(Rows &rows, Rows next)
    {
        if (next == rows)
            return;
        const int before = count();
        beginResetModel();
        rows = std::move(next);
        endResetModel();
        if (count() != before)
            Q_EMIT countChanged();
    }
};

} // namespace quillmark
