#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quillmark {

/** The tab the work picker shows; its raw value is the tab's name. */
enum class WorkPickerTab { apps, sites };

namespace WorkPickerTabs {

/** The tab bar's order. */
inline constexpr std::array<WorkPickerTab, 2> all{WorkPickerTab::apps, WorkPickerTab::sites};

/** "Apps" or "Websites". */
[[nodiscard]] QString rawValue(WorkPickerTab tab);

/** The tab of that raw value (exact text); none for any other text. */
[[nodiscard]] std::optional<WorkPickerTab> fromRawValue(const QString &text);

} // namespace WorkPickerTabs
} // namespace quillmark
