#include "App/Settings/SettingsRows.h"

#include <QVariantMap>

namespace quillmark {

SettingsRows::SettingsRows(QVariantList rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(std::move(rows))
{
    if (m_rows.isEmpty())
        return;
    int role = Qt::UserRole;
    const QVariantMap first = m_rows.constFirst().toMap();
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        m_roles.insert(role++, it.key().toUtf8());
}

int SettingsRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SettingsRows::data(const QModelIndex &index, int role) const
{
    const auto name = m_roles.constFind(role);
    if (!index.isValid() || index.row() >= m_rows.size() || name == m_roles.cend())
        return {};
    return m_rows.at(index.row()).toMap().value(QString::fromUtf8(*name));
}

QHash<int, QByteArray> SettingsRows::roleNames() const
{
    return m_roles;
}

} // namespace quillmark
