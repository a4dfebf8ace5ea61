#pragma once

#include "App/Session/SessionAppRows.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** The apps and websites of a session report: the first five rows until showingAll, then every row. */
class SessionAppListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report model creates its app list")
    Q_PROPERTY(bool showingAll READ showingAll WRITE setShowingAll NOTIFY showingAllChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT FINAL)
    Q_PROPERTY(QString countText READ countText CONSTANT FINAL)
    Q_PROPERTY(QString toggleText READ toggleText NOTIFY showingAllChanged FINAL)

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

    [[nodiscard]] bool showingAll() const { return m_showingAll; }
    void setShowingAll(bool showingAll);
    [[nodiscard]] bool isEmpty() const { return m_rows.empty(); }
    /** "7 used": every row, listed or not. */
    [[nodiscard]] QString countText() const;
    /** Empty when there is no toggle (fewer than 6 rows). */
    [[nodiscard]] QString toggleText() const;

Q_SIGNALS:
    void showingAllChanged();

private:
    [[nodiscard]] int listedCount(bool showingAll) const;

    std::vector<SessionAppRow> m_rows;
    bool m_showingAll = false;
};

} // namespace quillmark
