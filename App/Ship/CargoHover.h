#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark {

/** Which session cube is under the pointer. Pointer events may arrive out of order when the
    pointer moves from one cube onto its neighbour, so an exit only counts for the cube that is
    still hovered. Every change reports true so the caller can tell its view. */
class CargoHover
{
public:
    [[nodiscard]] const std::optional<QString> &hoveredId() const { return m_hoveredId; }

    bool enter(const QString &sessionId);
    /** An exit that arrives after another cube was entered changes nothing. */
    bool exit(const QString &sessionId);
    /** Clears the hover when the ids of the day's sessions (all of them, in order) differ from the
        last list; the first list and a reload with the same ids keep it. */
    bool setSessionIds(const QStringList &sessionIds);

private:
    bool setHoveredId(std::optional<QString> id);

    std::optional<QString> m_hoveredId;
    std::optional<QStringList> m_sessionIds;
};

} // namespace quillmark
