#include "tests/App/Support/ScopedEnvironment.h"

#include <QtGlobal>

namespace quillmark::testsupport {

ScopedEnvironment::~ScopedEnvironment()
{
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->wasSet)
            qputenv(it->name.constData(), it->value);
        else
            qunsetenv(it->name.constData());
    }
}

void ScopedEnvironment::save(const char *name)
{
    m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
}

void ScopedEnvironment::set(const char *name, const QByteArray &value)
{
    save(name);
    qputenv(name, value);
}

void ScopedEnvironment::unset(const char *name)
{
    save(name);
    qunsetenv(name);
}

} // namespace quillmark::testsupport
