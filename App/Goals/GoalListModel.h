#pragma once

#include "App/Goals/WorkTargetText.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

class FocusModel;

/** The goals window's rows: FocusModel's active goals in stored order, with their work lists.
    `namesLine` is the row's line of what counts as work, or says that nothing does yet;
    `details` is what the row shows after the name, as one text for a screen reader. */
class GoalListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The goals window model creates its list")

public:
    enum Role {
        NameRole = Qt::UserRole,
        ColorHexRole,
        SymbolRole,
        TargetTextRole,
        HasTargetsRole,
        NamesLineRole,
        DetailsRole,
    };

    GoalListModel(FocusModel &focus, WorkTargetText::AppNameLookup appName, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    FocusModel &m_focus;
    WorkTargetText::AppNameLookup m_appName;
};

} // namespace quillmark
