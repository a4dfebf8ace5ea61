#pragma once

// GoogleTest printers so that failures show text instead of bytes. Include after the types.

#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <ostream>
#include <type_traits>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate &date, std::ostream *os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("QDate(invalid)"));
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    if (value.isNull())
        *os << "NULL";
    else if (value.typeId() == QMetaType::QString)
        PrintTo(value.toString(), os);
    else
        *os << value.toString().toStdString();
}

namespace focuskit {

/** Enumerations print their stored text. */
template<typename E>
    requires std::is_enum_v<E> && requires { EnumCases<E>::cases; }
void PrintTo(const E &value, std::ostream *os)
{
    *os << toString(value).toStdString();
}

/** Records print as table{column=value, ...} in their stored form. */
template<typename T>
    requires requires { RecordMapping<T>::table; }
void PrintTo(const T &record, std::ostream *os)
{
    const QStringList columns = RecordMapping<T>::columns();
    const QVariantList values = RecordMapping<T>::encode(record);
    *os << RecordMapping<T>::table << '{';
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i) {
        *os << (i ? ", " : "") << columns[i].toStdString() << '=';
        ::PrintTo(values[i], os);
    }
    *os << '}';
}

} // namespace focuskit
