#pragma once

#include "App/Platform/AppIdentity.h"

#include <ostream>

namespace quillmark {

/** GoogleTest prints an AppIdentity as "bundle ID | name | pid", "-" for what is none. */
inline void PrintTo(const AppIdentity &app, std::ostream *out)
{
    *out << app.bundleId.value_or(QStringLiteral("-")).toStdString() << " | "
         << app.name.value_or(QStringLiteral("-")).toStdString() << " | "
         << (app.pid ? std::to_string(*app.pid) : std::string("-"));
}

} // namespace quillmark
