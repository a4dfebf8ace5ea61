#pragma once

#include "App/Platform/NotificationPermission.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Makes NotificationPermission's Status known to QML (and its linter), where the permissions
    model hands it out; QML only reads it. */
namespace NotificationPermissionForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(quillmark::NotificationPermission)
QML_NAMED_ELEMENT(NotificationPermission)
} // namespace NotificationPermissionForeign

} // namespace quillmark
