#pragma once

#include "App/Planner/IslandWorkPickerModel.h"

#include <QString>

#include <functional>
#include <optional>

namespace quillmark::test {

inline const QString editor = QStringLiteral("org.example.Editor");
inline const QString chat = QStringLiteral("org.example.Chat");

/** What the work picker reads in tests: three installed apps (Chat, Editor and the browser
    Firefox, "firefox-esr"), of which the catalog names only Editor; the time comes from `now`. */
inline WorkPickerSources workPickerSources(std::function<double()> now)
{
    return {[] { return QList<InstalledApp>{{chat, "Chat"}, {editor, "Editor"}, {"firefox-esr", "Firefox"}}; },
            [](const QString &id) -> std::optional<QString> {
                if (id == editor)
                    return QStringLiteral("Editor");
                return std::nullopt;
            },
            [](const QString &id) { return id == "firefox-esr"; }, std::move(now)};
}

} // namespace quillmark::test
