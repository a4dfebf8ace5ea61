#pragma once

#include <QString>

#include <optional>

/**
 * The app ID of an application that has no desktop entry (started from a terminal, an AppImage, a
 * tool without an entry), made from what X tells about its window, so that tracking, work targets
 * and reports tell such applications apart as they do installed ones.
 *
 * Every such ID holds a "/", which a desktop-file ID never does (the file's path inside the
 * applications folder becomes its ID with each "/" turned into "-"), so the two can never collide.
 * Inside each part "%" and "/" are percent-encoded, so an ID reads back to the parts it was made of.
 */
namespace quillmark::UnlistedAppId {

/** "wm-class/<instance>/<class>" from the window's WM_CLASS; none when both parts are empty. */
[[nodiscard]] std::optional<QString> fromWmClass(const QString &instance, const QString &windowClass);

/** "executable/<name>" for a window without WM_CLASS; none when name is empty. */
[[nodiscard]] std::optional<QString> fromExecutable(const QString &name);

/** The name to show for such an ID: the WM_CLASS class (its instance when the class is empty) or
    the executable's name. None for a desktop-file ID or text that is not such an ID. */
[[nodiscard]] std::optional<QString> displayName(const QString &id);

} // namespace quillmark::UnlistedAppId
