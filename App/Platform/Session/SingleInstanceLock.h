#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/**
 * One tracker per user: an exclusive flock() on a lock file in the data folder
 * ($XDG_DATA_HOME/Quillmark/quillmark.lock), held while this object lives. The kernel lets go when
 * the process ends in any way, so a crash or kill -9 never leaves a stale lock behind. The folder
 * must exist: the data folder is made, private to the user, by DatabaseLocation::supportFolder().
 */
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(QString filePath);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    /** Takes the lock, creating the file (mode 0600) as needed. False when another process holds
        it or the file cannot be used; errorString() then says which, for the user. */
    bool tryLock();
    [[nodiscard]] bool isLocked() const { return m_fd >= 0; }
    [[nodiscard]] QString errorString() const { return m_error; }
    /** The process that holds the lock, as it wrote itself into the file; none when unknown. */
    [[nodiscard]] std::optional<qint64> holderPid() const { return m_holderPid; }
    [[nodiscard]] QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
    int m_fd = -1;
    QString m_error;
    std::optional<qint64> m_holderPid;
};

} // namespace quillmark
