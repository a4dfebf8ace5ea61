#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * A fixed list of rows (each a map of the same names) as a list model with a role per name, so a
 * repeated row takes its fields as required properties: compiled ahead, where reading a list of
 * maps through modelData leaves every field of every row to the interpreter and its compiler.
 */
class SettingsRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings model creates its rows")

public:
    /** The roles are the first row's names. */
    explicit SettingsRows(QVariantList rows, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QVariantList m_rows;
    QHash<int, QByteArray> m_roles;
};

} // namespace quillmark
