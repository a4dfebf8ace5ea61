#pragma once

#include "App/Goals/AppPickerListModel.h"
#include "FocusKit/Records/Goal.h"

#include <QCoreApplication>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

class FocusModel;

/**
 * The add sheet of a goal's work list: an installed app picked from a list, or a website typed as
 * a host with an optional path. Both halves keep their input while the user switches between
 * them. add() hands the entry to FocusModel, which stores it and reloads (a failure lands in its
 * lastError), and asks to close; it does nothing while canAdd is false. Apps already in the goal's
 * list are marked and cannot be picked; a website that cannot be stored, or that the list already
 * holds with the same path, keeps "Add" disabled and says why in websiteProblem.
 */
class AddWorkTargetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The goal editor creates its add sheet")
    Q_PROPERTY(bool website READ website WRITE setWebsite NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix NOTIFY inputChanged FINAL)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString websiteProblem READ websiteProblem NOTIFY inputChanged FINAL)
    Q_PROPERTY(AppPickerListModel *apps READ apps CONSTANT FINAL)

public:
    AddWorkTargetModel(FocusModel &focus, focuskit::Goal goal, AppPickerListModel::AppLister listApps,
                       QObject *parent = nullptr);

    [[nodiscard]] bool website() const { return m_website; }
    void setWebsite(bool website);
    [[nodiscard]] const QString &host() const { return m_host; }
    void setHost(const QString &host);
    [[nodiscard]] const QString &pathPrefix() const { return m_pathPrefix; }
    void setPathPrefix(const QString &pathPrefix);
    [[nodiscard]] AppPickerListModel *apps() const { return m_apps; }

    /** A website whose host would be stored (websiteHostFromInput) and is new to the list, or a
        selected app. */
    [[nodiscard]] bool canAdd() const;
    /** Why the typed website cannot be added, as a fixed sentence; empty while the field is blank
        or the website can be added. */
    [[nodiscard]] QString websiteProblem() const;

    static QString alreadyListedMessage()
    {
        return QCoreApplication::translate("AddWorkTargetModel", "This website is already in the list.");
    }

    Q_INVOKABLE void add();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void inputChanged();
    void closeRequested();

private:
    [[nodiscard]] bool isListed(const QString &host) const;

    FocusModel &m_focus;
    focuskit::Goal m_goal;
    AppPickerListModel *m_apps;
    bool m_website = false;
    QString m_host;
    QString m_pathPrefix;
};

} // namespace quillmark
