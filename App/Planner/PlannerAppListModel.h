#pragma once

#include "App/Shared/Models/AppCatalog.h"
#include "App/Shared/Models/CountedListModel.h"

#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quillmark {

/**
 * The work picker's app rows: the offered apps that pass the search and the "Selected only"
 * filter, in the order offered, each marked when selected.
 */
class PlannerAppListModel : public quillmark::CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The work picker makes its app list")

public:
    using BrowserTest = std::function<bool(const QString &bundleId)>;

    enum Role {
        BundleIdRole = Qt::UserRole,
        NameRole,
        SelectedRole,
        IsBrowserRole,
    };

    explicit PlannerAppListModel(BrowserTest isBrowser, QObject *parent = nullptr);

    /**
     * The apps that pass: the name contains the query (trimmed at both ends, compared case-folded;
     * the ID is never searched), and with selectedOnly, the ID is selected. Order kept.
     */
    [[nodiscard]] static QList<InstalledApp> filtered(const QList<InstalledApp> &apps, const QString &search,
                                                      bool selectedOnly, const QSet<QString> &selected);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<InstalledApp> &rows() const { return m_rows; }

    void setApps(const QList<InstalledApp> &apps);
    void setSearch(const QString &search);
    void setSelectedOnly(bool selectedOnly);
    void setSelected(const QSet<QString> &selected);

private:
    void refilter();

    BrowserTest m_isBrowser;
    QList<InstalledApp> m_apps;
    QString m_search;
    bool m_selectedOnly = false;
    QSet<QString> m_selected;
    QList<InstalledApp> m_rows;
};

} // namespace quillmark
