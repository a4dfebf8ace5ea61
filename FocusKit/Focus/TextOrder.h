#pragma once

#include <QString>
#include <QStringView>

namespace focuskit {

/** Ordinary text order: canonically composed (NFC) text compared by Unicode scalar values.
    Plain UTF-16 order differs from it for characters above U+FFFF, which sort after U+E000..U+FFFF
    here, and canonically equivalent texts ("é" precomposed or with a combining accent) are equal. */
namespace TextOrder {

/** The NFC form of a text; returns the text itself (shared, no copy) when it is already composed. */
QString composed(const QString &text);

/** Compares two texts that are already composed: negative, 0 or positive. */
int compareComposed(QStringView lhs, QStringView rhs) noexcept;

/** Compares two texts by ordinary text order: negative, 0 or positive. */
int compare(const QString &lhs, const QString &rhs);

/** True when the two texts are canonically equivalent. */
bool isEqual(const QString &lhs, const QString &rhs);

} // namespace TextOrder
} // namespace focuskit
