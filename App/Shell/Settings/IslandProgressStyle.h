#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/**
 * How the island would draw a running session's progress, stored by its case name under
 * "islandProgressStyle". No view draws by it yet: the island shows the rim while collapsed and the
 * line while expanded.
 */
enum class IslandProgressStyle { line, rim };

namespace IslandProgressStyles {

[[nodiscard]] inline QString toString(IslandProgressStyle style)
{
    return style == IslandProgressStyle::rim ? QStringLiteral("rim") : QStringLiteral("line");
}

/** "line" or "rim" exactly; any other text (other case, extra letters) is none. */
[[nodiscard]] inline std::optional<IslandProgressStyle> parse(const QString &text)
{
    if (text == QLatin1String("line"))
        return IslandProgressStyle::line;
    if (text == QLatin1String("rim"))
        return IslandProgressStyle::rim;
    return std::nullopt;
}

} // namespace IslandProgressStyles
} // namespace quillmark
