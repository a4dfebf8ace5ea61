#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What the symbols and the website icons log: "quillmark.shared.icons". */
Q_DECLARE_LOGGING_CATEGORY(lcIcons)

} // namespace quillmark
