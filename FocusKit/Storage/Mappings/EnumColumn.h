#pragma once

#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Storage/Sqlite/Row.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace focuskit {

/** Stored form of enumeration fields: the case name as TEXT, NULL for an absent optional.
    Decoding is strict: a text that names no case throws DecodingError. */
namespace EnumColumn {

template<typename E>
QVariant encode(E value)
{
    return toString(value);
}

template<typename E>
QVariant encode(const std::optional<E> &value)
{
    return value ? encode(*value) : QVariant();
}

template<typename E>
E decode(const Row &row, const QString &column)
{
    return row.enumeration<E>(column, &parseEnum<E>);
}

template<typename E>
std::optional<E> decodeOptional(const Row &row, const QString &column)
{
    return row.optionalEnumeration<E>(column, &parseEnum<E>);
}

} // namespace EnumColumn
} // namespace focuskit
