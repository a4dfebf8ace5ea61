#pragma once

#include <QLoggingCategory>

namespace focuskit {

/** What the data file's storage logs (its failures' technical text among it): "quillmark.storage". */
Q_DECLARE_LOGGING_CATEGORY(lcStorage)

} // namespace focuskit
