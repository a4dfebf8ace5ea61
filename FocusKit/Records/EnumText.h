#pragma once

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace focuskit {

/** The stored texts of an enumeration. Specialise with its cases in order:

      template<> struct EnumCases<GoalState> {
          static constexpr std::array cases{std::pair{GoalState::active, "active"}, ...};
      }; */
template<typename E>
struct EnumCases;

/** The stored text of a case: its name exactly, inner capitals kept ("setAside"). */
template<typename E>
QString toString(E value)
{
    for (const auto &[item, text] : EnumCases<E>::cases)
        if (item == value)
            return QString::fromLatin1(text);
    return {};
}

/** The case whose stored text equals `text` exactly (case-sensitive, no trimming), or none. */
template<typename E>
std::optional<E> parseEnum(const QString &text)
{
    for (const auto &[item, name] : EnumCases<E>::cases)
        if (text == QLatin1String(name))
            return item;
    return std::nullopt;
}

/** Every case, in declaration order. */
template<typename E>
std::vector<E> allCases()
{
    std::vector<E> result;
    for (const auto &entry : EnumCases<E>::cases)
        result.push_back(entry.first);
    return result;
}

} // namespace focuskit
