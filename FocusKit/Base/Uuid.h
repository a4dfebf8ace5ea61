#pragma once

#include <QString>
#include <QUuid>

namespace focuskit::Uuid {

/** A new random UUID in its canonical form: 36 characters, upper case. */
inline QString newText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace focuskit::Uuid
