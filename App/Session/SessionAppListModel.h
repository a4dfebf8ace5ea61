#pragma once

#include "App/Session/SessionAppRows.h"
#include "App/Shared/Models/ListFold.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** The apps and websites of a session report, every row; the report lists them through `shown`, the
    first five until the user asks for all. */
class SessionAppListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report model creates its app list")
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT FINAL)
    Q_PROPERTY(QString countText READ countText CONSTANT FINAL)
    Q_PROPERTY(quillmark::ListFold *shown READ shown CONSTANT FINAL)

public:
    enum Role {
        LabelRole = Qt::UserRole,
        DetailTextRole,
        TotalTextRole,
        FocusedFractionRole,
        HoverTextRole,
        BundleIdRole,
        HostRole,
        ShowsDividerRole,
    };

    explicit SessionAppListModel(std::vector<SessionAppRow> rows, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool isEmpty() const { return m_rows.empty(); }
    /** "7 used": every row, listed or not. */
    [[nodiscard]] QString countText() const;
    [[nodiscard]] ListFold *shown() { return &m_shown; }

private:
    std::vector<SessionAppRow> m_rows;
    ListFold m_shown{this, SessionAppRows::showAllText};
};

} // namespace quillmark
