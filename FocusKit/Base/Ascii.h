#pragma once

#include <QChar>
#include <QStringView>

#include <algorithm>

/** ASCII's own character classes, as names, numbers and protocols define them: QChar's classes
    would also take other scripts' digits and letters. */
namespace focuskit::Ascii {

[[nodiscard]] inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

[[nodiscard]] inline bool isLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}

[[nodiscard]] inline bool isLetter(QChar c)
{
    return isLower(c) || (c >= u'A' && c <= u'Z');
}

/** True for the empty text too. */
[[nodiscard]] inline bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

} // namespace focuskit::Ascii
