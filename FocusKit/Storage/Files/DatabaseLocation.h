#pragma once

#include <QString>

#include <optional>

namespace focuskit {

/** Where a database lives. Only `production` is opened by the application; the others give a
    separate database: a named throw-away file, a development copy, or one that lives in memory only. */
class DatabaseLocation
{
public:
    enum class Kind { temporary, production, development, inMemory };

    /** "quillmark-<name>.sqlite" in QDir::tempPath(). The name must be one path component: a name that
        contains "/" or is "." or ".." is refused when the location is resolved. */
    static DatabaseLocation temporary(const QString &name) { return DatabaseLocation(Kind::temporary, name); }
    /** "quillmark.sqlite" in the support folder. */
    static DatabaseLocation production() { return DatabaseLocation(Kind::production); }
    /** "quillmark-dev.sqlite" in the support folder. */
    static DatabaseLocation development() { return DatabaseLocation(Kind::development); }
    /** A private in-memory database, no file. */
    static DatabaseLocation inMemory() { return DatabaseLocation(Kind::inMemory); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString name() const { return m_name; }

    /** The absolute path of the database file, or none for `inMemory`. Resolving `production` or
        `development` creates the support folder when it is missing. Nothing else is created.
        Throws DatabaseLocationError. */
    [[nodiscard]] std::optional<QString> path() const;

    /** "$XDG_DATA_HOME/Quillmark" ("~/.local/share/Quillmark" when the variable is unset or not an
        absolute path), created with its missing parents with mode 0700 when missing; an existing one
        that the user owns is tightened to 0700. The one place that makes the data folder. Throws
        DatabaseLocationError, with a sentence that says why and what to do, when it cannot be
        created, when another user owns it (also through a link), or when it stays open to others. */
    static QString supportFolder();

    bool operator==(const DatabaseLocation &) const = default;

private:
    explicit DatabaseLocation(Kind kind, QString name = {})
        : m_kind(kind)
        , m_name(std::move(name))
    {
    }

    Kind m_kind;
    QString m_name;
};

} // namespace focuskit
