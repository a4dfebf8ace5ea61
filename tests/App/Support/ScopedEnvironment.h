#pragma once

#include <QByteArray>
#include <QList>

namespace quillmark::testsupport {

/** Sets or removes environment variables of the test process and puts every old value back when
    it goes out of scope (in reverse order, so one name set twice ends as it began). */
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

    void set(const char *name, const QByteArray &value);
    void unset(const char *name);

private:
    struct Saved {
        QByteArray name;
        bool wasSet;
        QByteArray value;
    };
    void save(const char *name);
    QList<Saved> m_saved;
};

} // namespace quillmark::testsupport
