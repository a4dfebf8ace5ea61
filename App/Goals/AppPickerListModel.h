#pragma once

#include "App/Shared/Models/AppCatalog.h"

#include <QAbstractListModel>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quillmark {

/**
 * The add sheet's list of installed apps, filtered by `search` (GoalInput::filteredApps), with
 * one selected app that stays selected while a search hides it. Apps the work list already holds
 * are listed as added and cannot be selected. Empty until load().
 */
class AppPickerListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The add sheet creates its app list")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(QString selectedAppId READ selectedAppId NOTIFY selectedAppIdChanged FINAL)

public:
    using AppLister = std::function<QList<InstalledApp>()>;

    enum Role {
        AppIdRole = Qt::UserRole,
        NameRole,
        IsSelectedRole,
        IsAddedRole,
    };

    explicit AppPickerListModel(AppLister listApps, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QString &search() const { return m_search; }
    void setSearch(const QString &search);
    /** Empty while no app is selected. */
    [[nodiscard]] const QString &selectedAppId() const { return m_selected; }

    /** The apps already in the work list. */
    void setAdded(const QSet<QString> &bundleIds);

    /** Lists the installed apps again (each time the picker comes on screen). */
    Q_INVOKABLE void load();
    /** Selects the listed row's app unless it is added; there is no way to clear the selection. */
    Q_INVOKABLE void select(int row);

Q_SIGNALS:
    void searchChanged();
    void selectedAppIdChanged();

private:
    void refilter();

    AppLister m_listApps;
    QList<InstalledApp> m_apps;
    QList<InstalledApp> m_listed;
    QString m_search;
    QString m_selected;
    QSet<QString> m_added;
};

} // namespace quillmark
