#include "App/Planner/WorkPickerTab.h"

namespace quillmark::WorkPickerTabs {

QString rawValue(WorkPickerTab tab)
{
    switch (tab) {
    case WorkPickerTab::apps:
        return QStringLiteral("Apps");
    case WorkPickerTab::sites:
        return QStringLiteral("Websites");
    }
    return {};
}

std::optional<WorkPickerTab> fromRawValue(const QString &text)
{
    for (WorkPickerTab tab : all) {
        if (rawValue(tab) == text)
            return tab;
    }
    return std::nullopt;
}

} // namespace quillmark::WorkPickerTabs
