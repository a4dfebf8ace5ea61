#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>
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

/** The same for the UTF-8 bytes of a text. The names are ASCII, so their UTF-8 is their Latin-1. */
template<typename E>
std::optional<E> parseEnumUtf8(std::string_view text)
{
    static constexpr auto names = [] {
        std::array<std::string_view, EnumCases<E>::cases.size()> result{};
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = EnumCases<E>::cases[i].second;
        return result;
    }();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text)
            return EnumCases<E>::cases[i].first;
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
