#pragma once

#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/InstalledBrowsers.h"

#include <QMetaType>

namespace quillmark {

/** One installed browser with its permission as read at the last refresh of the permissions
    model (PermissionsModel::BrowserPermission). Identified by entry.bundleID. */
struct BrowserPermission {
    Q_GADGET
    Q_PROPERTY(quillmark::InstalledBrowsers::Entry entry MEMBER entry FINAL)
    Q_PROPERTY(quillmark::AutomationPermission::Status status MEMBER status FINAL)
    Q_PROPERTY(bool launchFailed MEMBER launchFailed FINAL)

public:
    InstalledBrowsers::Entry entry;
    AutomationPermission::Status status = AutomationPermission::Status::unknown;
    /** Quillmark could not start it when asked to (its entry cannot run), and it is not running. */
    bool launchFailed = false;

    bool operator==(const BrowserPermission &) const = default;
};

} // namespace quillmark

Q_DECLARE_METATYPE(quillmark::BrowserPermission)
