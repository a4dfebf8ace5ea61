#pragma once

#include "App/Goals/WorkTargetText.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

class FocusModel;

/**
 * A stored goal's work list as FocusModel holds it, oldest first, followed at each reload. Removing
 * a target stores at once; a failure leaves the row and its text in FocusModel's lastError.
 */
class WorkTargetListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The goal editor creates its work list")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged FINAL)

public:
    enum Role {
        NameRole = Qt::UserRole,
        MonogramRole,
        CaptionRole,
        AppIdRole,
        ShowsDividerRole,
    };

    WorkTargetListModel(FocusModel &focus, QString goalId, WorkTargetText::AppNameLookup appName,
                        QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool isEmpty() const { return m_targets.empty(); }

    /** Deletes the row's target, then reloads FocusModel. */
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void countChanged();

private:
    void reload();

    FocusModel &m_focus;
    QString m_goalId;
    WorkTargetText::AppNameLookup m_appName;
    std::vector<focuskit::WorkTarget> m_targets;
};

} // namespace quillmark
